/*
 * Builds the HUD's strings and its table of visible screens from values passed in, without reading
 * the scene or the store. RaceTypeLabels fills the labels that depend on the race type and shares
 * the last-lap and best-lap helpers with direct callers. An empty string in its result means that
 * the race type has nothing to show there. PanelsFor is independent of the texts and maps a race
 * state to one switch per screen.
 */
#include "game/race/HudRules.h"

#include "engine/math/Format.h"
#include "engine/math/Mathf.h"

namespace game::HudRules {
namespace {

// One label prefix in its English and Chinese forms.
struct Prefix {
    const char* english;
    const char* chinese;
    // Returns a std::string rather than a pointer, so that callers can append to it with +.
    std::string operator()(bool zh) const { return zh ? chinese : english; }
};

constexpr Prefix kPos{"Pos ", "位置 "};
constexpr Prefix kLapShort{"Lap ", "圈"};  // no space after the character in lap/total races
constexpr Prefix kLap{"Lap ", "圈 "};
constexpr Prefix kCheckpoint{"CP ", "检查点 "};
constexpr Prefix kCurrent{"Current ", "当前 "};
constexpr Prefix kTotal{"Total ", "总 "};
constexpr Prefix kTime{"Time : ", "时间 : "};
constexpr Prefix kLast{"Last ", "最后 "};
constexpr Prefix kBest{"Best ", "最好 "};
constexpr char kNoTime[] = "--:--:--";

std::string Count(int32_t value) {
    return std::to_string(value);
}

}  // namespace

std::string LastLapText(const std::string& prevLapTime, bool chinese) {
    // An empty time stands for no lap completed yet.
    return kLast(chinese) + (prevLapTime.empty() ? kNoTime : prevLapTime);
}

std::string BestLapText(const std::optional<std::string>& storedBestTime, bool chinese) {
    // Here it is the missing value, not an empty string, that brings up the placeholder.
    return kBest(chinese) + (storedBestTime ? *storedBestTime : kNoTime);
}

// Rank and best lap are filled first for all race types. Types that break out of the switch share
// the three clock lines at the end; those that return early have set their own clocks.
RaceTypeTexts RaceTypeLabels(const RaceFigures& f, bool zh) {
    RaceTypeTexts t;
    const std::string ofLaps = Count(f.lap) + "/" + Count(f.totalLaps);
    t.rank = kPos(zh) + Count(f.rank) + "/" + Count(f.racers);
    t.bestLapTime = BestLapText(f.storedBestTime, zh);
    switch (f.raceType) {
        case RaceType::Circuit:
        case RaceType::LapKnockout:
        case RaceType::SpeedTrap:
            t.lap = kLapShort(zh) + ofLaps;
            break;
        case RaceType::TimeTrial:
            // A time trial shows the lap number alone, without a total.
            t.lap = kLap(zh) + Count(f.lap);
            break;
        case RaceType::Checkpoints:
            // The total covers the whole race: 3 laps of 5 checkpoints show as "CP 7/15" at the
            // seventh.
            t.lap = kCheckpoint(zh) + Count(f.checkpoint) + "/" +
                    Count(f.totalLaps * f.checkpointCount);
            t.currentLapTime = kTime(zh) + f.currentLapTime;
            return t;  // no race clock and no last lap in a checkpoints race
        case RaceType::Elimination:
            t.lap = kLap(zh) + ofLaps;
            // The elimination counter takes the place of the current lap time in this label.
            t.currentLapTime = "Time : " + engine::Format::TimeText(f.eliminationCounter);
            t.totalTime = kTotal(zh) + f.totalRaceTime;
            t.previousLapTime = LastLapText(f.prevLapTime, zh);
            return t;
        case RaceType::Drift:
            // The rank was already written above the switch, so it has to be emptied again for
            // drift races.
            t.rank.clear();
            t.lap = "Lap " + ofLaps;
            t.currentLapTime = "Time " + f.currentLapTime;
            t.totalTime = "Total " + f.totalRaceTime;
            t.previousLapTime = LastLapText(f.prevLapTime, zh);
            return t;
    }
    t.currentLapTime = kCurrent(zh) + f.currentLapTime;
    t.totalTime = kTotal(zh) + f.totalRaceTime;
    t.previousLapTime = LastLapText(f.prevLapTime, zh);
    return t;
}

std::string WrongwayText(bool goingWrongway, bool chinese) {
    if (!goingWrongway) return "";
    return chinese ? "错 方式!" : "Wrong Way!";
}

std::string SpeedText(float speed, const std::string& unitName) {
    // Half to even means 86.5 gives 86, while 87.5 gives 88.
    return std::to_string(engine::Mathf::RoundToInt(speed)) + unitName;
}

float NeedleRotation(float speed, float minAngle, float maxAngle, float rotationMultiplier) {
    // A zero end angle would divide by zero: the needle then rests at its start.
    const float t = maxAngle != 0 ? speed / maxAngle * rotationMultiplier : 0.0f;
    // The clamp keeps the needle on the dial when the speed goes beyond its end.
    return engine::Mathf::Lerp(minAngle, maxAngle, engine::Mathf::Clamp01(t));
}

std::string RacerNameText(const std::string& racerName, RaceType raceType, float speedRecord,
                          const std::string& unitName) {
    if (raceType != RaceType::SpeedTrap) return racerName;
    return racerName + " [" + engine::Format::ShortestFloat(speedRecord) + " " + unitName;
}

std::string ResultTimeText(bool finishedRace, bool knockedOut, const std::string& totalRaceTime,
                           bool chinese) {
    // Tested before the finish, so a racer with both flags set shows as knocked out and not with a
    // time.
    if (knockedOut) return chinese ? "撞 了" : "Knocked Out";
    if (finishedRace) return totalRaceTime;
    return chinese ? "运行" : "Running...";
}

std::string ResultBestLapText(const std::string& bestLapTime) {
    return bestLapTime.empty() ? kNoTime : bestLapTime;
}

std::string RewardCurrencyText(const std::string& currency) {
    return "You won : " + currency + " Cr";
}

std::string RewardUnlockText(const std::string& unlocked) {
    return "You Unlocked : " + unlocked;
}

std::string DriftTotalText(float points) {
    return engine::Format::Thousands(points) + " Pts";
}

std::string DriftCurrentText(float points) {
    return "+ " + engine::Format::Thousands(points) + " Pts";
}

std::string DriftMultiplierText(float multiplier) {
    return "x " + engine::Format::ShortestFloat(multiplier);
}

std::string DriftTargetText(float points) {
    return engine::Format::Thousands(points);
}

// The values in each row are positional and follow the field order of PanelLayout: grid, race,
// controls, buttons, pause, failed, complete, replay. Reordering those fields would silently
// switch the wrong screens, since all have the same type.
PanelLayout PanelsFor(RaceState state) {
    constexpr Switch K = Switch::Keep, on = Switch::On, off = Switch::Off;
    switch (state) {
        case RaceState::StartingGrid:
            // The buttons screen is left as it was on the grid; racing then turns it on.
            return {on, off, off, K, off, off, off, off};
        case RaceState::Racing:
            return {off, on, on, on, off, off, off, off};
        case RaceState::Paused:
            return {off, off, off, off, on, off, off, off};
        case RaceState::Complete:
            return {off, off, off, off, off, off, on, off};
        case RaceState::KnockedOut:
            return {off, off, off, off, off, on, off, off};
        case RaceState::Replay:
            return {off, off, off, off, off, off, off, on};
    }
    // A state outside the table leaves every screen untouched.
    return {K, K, K, K, K, K, K, K};
}

}  // namespace game::HudRules
