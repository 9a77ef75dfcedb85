/*
 * Holds the race's decisions as free functions that work on the values passed in, apart from the
 * booking functions, which write to the settings store. ApplyStoredRaceType turns a race type into
 * a consistent setup, and ClampSettings bounds the counts. BookWin and BookLoss record the
 * outcome, with WinCash as the single source for both the amount paid and its label. The remaining
 * helpers pick texts, ranks and names.
 */
#include "game/race/RaceRules.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/race/LineReader.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/StoreKeys.h"

namespace game::RaceRules {
namespace {

RaceSetupEffects CircuitRules(RaceSetup& s) {
    s.raceType = RaceType::Circuit;
    s.timerType = TimerType::CountUp;
    return {.checkpointsShown = false};
}

RaceSetupEffects CheckpointRules(RaceSetup& s) {
    s.raceType = RaceType::Checkpoints;
    s.timerType = TimerType::CountDown;
    return {.checkpointsShown = true};
}

// The lap count follows from the racers and replaces any value set before: 5 racers give 4 laps,
// and 1 racer is raised to 2, giving 1 lap.
RaceSetupEffects LapKnockoutRules(RaceSetup& s) {
    s.raceType = RaceType::LapKnockout;
    s.timerType = TimerType::CountUp;
    if (s.totalRacers < 2) s.totalRacers = 2;
    // One racer drops out per lap until one is left.
    s.totalLaps = s.totalRacers - 1;
    return {.checkpointsShown = false};
}

}  // namespace

// A stored 0, 1 or 2 overrides the type already in the setup. Any other number falls through to
// the second switch, which applies the rules of the setup's own type; a stored 7 with Elimination
// therefore stays Elimination.
RaceSetupEffects ApplyStoredRaceType(int32_t storedRaceType, RaceSetup& s) {
    switch (storedRaceType) {
        case 0:
            return CircuitRules(s);
        case 1:
            return CheckpointRules(s);
        case 2:
            return LapKnockoutRules(s);
        default:
            break;
    }
    switch (s.raceType) {
        case RaceType::Circuit:
            return CircuitRules(s);
        case RaceType::LapKnockout:
            return LapKnockoutRules(s);
        case RaceType::Checkpoints:
            return CheckpointRules(s);
        case RaceType::TimeTrial:
            s.enableReplay = false;
            s.showStartingGrid = false;
            s.timerType = TimerType::CountUp;
            s.totalRacers = 1;
            return {.checkpointsShown = std::nullopt, .musicAfterCountdown = true};
        case RaceType::SpeedTrap:
            return {};
        case RaceType::Elimination:
            if (s.totalRacers < 2) s.totalRacers = 2;
            s.timerType = TimerType::CountDown;
            // Starts with a full interval; a counter left at 0 would make the first knockout due
            // at once.
            s.eliminationCounter = s.eliminationTime;
            return {.checkpointsShown = false};
        case RaceType::Drift:
            s.totalRacers = 1;
            s.showStartingGrid = false;
            s.timerType = s.timeLimit ? TimerType::CountDown : TimerType::CountUp;
            return {.checkpointsShown = false};
    }
    return {};
}

std::optional<AiDifficulty> StoredDifficulty(int32_t storedDifficulty) {
    switch (storedDifficulty) {
        case 0:
            return AiDifficulty::Easy;
        case 1:
            return AiDifficulty::Meduim;
        case 2:
            return AiDifficulty::Hard;
        default:
            return std::nullopt;
    }
}

// Racers are bounded first, because the start rank is then limited by the result. With 6 spawn
// points, 8 racers and start rank 8 both become 6.
void ClampSettings(int32_t spawnPointCount, int32_t& totalRacers, int32_t& playerStartRank,
                   int32_t& totalLaps) {
    if (totalRacers > spawnPointCount)
        totalRacers = spawnPointCount;
    else if (totalRacers < 1)
        totalRacers = 1;
    if (playerStartRank > totalRacers)
        playerStartRank = totalRacers;
    else if (playerStartRank < 1)
        playerStartRank = 1;
    if (totalLaps < 1) totalLaps = 1;
    if (totalLaps > kMaxLaps) totalLaps = kMaxLaps;
}

int32_t RandomPlayerSlot(engine::Random& random, int32_t totalRacers) {
    if (totalRacers <= 1) return 1;
    return random.Range(1, totalRacers);
}

// Positions count from 1 and the list from 0: position 1 gives element 0, and position 4 of 3
// rewards gives null. The pointer refers into the list, so it must not outlive a change to it.
const RaceRewards* RewardFor(const std::vector<RaceRewards>& rewards, int32_t pos) {
    if (pos < 1 || static_cast<size_t>(pos) > rewards.size()) return nullptr;
    return &rewards[static_cast<size_t>(pos - 1)];
}

// Adds in 64 bits so the sum cannot overflow before it is limited: 2147483000 + 1000 gives
// 2147483647.
int32_t AddSaturated(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

int32_t WinCash(int32_t storedDifficulty) {
    if (storedDifficulty == 0) return 1000;
    if (storedDifficulty == 1) return 2000;
    return 3000;
}

std::string WinCashLabel(int32_t storedDifficulty) {
    return std::to_string(WinCash(storedDifficulty)) + "+";
}

// AllLevelsUnlocked is asked before this win's own key is written, so that key can count from the
// next win at the earliest. The cash is added to the stored balance: 5000 at difficulty 1 becomes
// 7000.
std::string BookWin(engine::SettingsStore& store, int buildIndex) {
    if (LevelUnlocks::AllLevelsUnlocked(store)) store.SetInt(StoreKeys::NosOff, 1);
    const int32_t difficulty = store.GetInt(StoreKeys::DifficultyDb);
    store.SetInt(StoreKeys::CashDB,
                 AddSaturated(store.GetInt(StoreKeys::CashDB), WinCash(difficulty)));
    store.SetInt(StoreKeys::LvlCompleteAdCallDB, 1);
    if (auto key = LevelUnlocks::UnlockKeyForWin(store.GetInt(StoreKeys::DifficultyDb), buildIndex))
        store.SetInt(*key, 1);
    store.SetInt(StoreKeys::Next, 1);
    return WinCashLabel(difficulty);
}

void BookLoss(engine::SettingsStore& store) {
    store.SetInt(StoreKeys::LvlFailedAdCallDB, 1);
    store.SetInt(StoreKeys::Next, 0);
}

// Each suffix begins with a space because KnockoutRacer appends it directly to the racer's name.
KnockoutTexts KnockoutTextsFor(RaceType raceType, bool chinese) {
    switch (raceType) {
        case RaceType::Elimination:
            return chinese ? KnockoutTexts{"消除", "你从比赛中被淘汰.", " 消除."}
                           : KnockoutTexts{"ELIMINATED", "You were eliminated from the race.",
                                           " eliminated."};
        case RaceType::LapKnockout:
            return chinese ? KnockoutTexts{"撞 了", "你被淘汰出局.", " 淘汰."}
                           : KnockoutTexts{"KNOCKED OUT", "You were knocked out of the race.",
                                           " knocked out."};
        default:
            return chinese ? KnockoutTexts{"超时 了", "你用尽了时间.", " 超时."}
                           : KnockoutTexts{"TIMED OUT", "You ran out of time.", " timed out."};
    }
}

std::string GoText(bool chinese) {
    return chinese ? "去!" : "GO!";
}

std::string FinishedText(bool chinese) {
    return chinese ? "种族 完成" : "RACE COMPLETED";
}

// The lower bound is tested before the cast, since a negative count would turn into a huge
// unsigned one.
std::optional<size_t> LastPlaceIndex(int32_t currentRacers, size_t rankCount) {
    if (currentRacers < 1 || static_cast<size_t>(currentRacers) > rankCount) return std::nullopt;
    return static_cast<size_t>(currentRacers - 1);
}

void AppendNameLines(const std::string& text, std::vector<std::string>& names) {
    LineReader reader;
    std::string line;
    for (size_t k = 1; reader.ReadLine(text, line); ++k)
        if (names.size() < k) names.push_back(line);
}

// After an erase the rest of the text moves down to the same index, so the search resumes there:
// "Car(Clone)(Clone)" becomes "Car".
std::string StripClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}

}  // namespace game::RaceRules
