#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/race/RaceEnums.h"

/// The race HUD's texts and panel table, as plain functions of the figures
/// they show. `chinese` is the stored language flag read as "LanguageSet" == 1.
namespace game::HudRules {

/// What the race-type labels are built from.
struct RaceFigures {
    RaceType raceType = RaceType::Circuit;
    int32_t rank = 0;
    int32_t racers = 0;  // the rank manager's current racers
    int32_t lap = 1;
    int32_t totalLaps = 0;
    int32_t checkpoint = 0;
    int32_t checkpointCount = 0;  // the player's checkpoints on one lap
    std::string currentLapTime;
    std::string totalRaceTime;
    std::string prevLapTime;
    std::optional<std::string> storedBestTime;  // absent when no best time is stored
    float eliminationCounter = 0;
};

/// The texts of the six race-type labels.
struct RaceTypeTexts {
    std::string rank, lap, currentLapTime, totalTime, previousLapTime, bestLapTime;
};

/// The race-type labels of one frame.
RaceTypeTexts RaceTypeLabels(const RaceFigures& f, bool chinese);
/// "Last " and the previous lap, or "Last --:--:--" before the first lap.
std::string LastLapText(const std::string& prevLapTime, bool chinese);
/// "Best " and the stored best time, or "Best --:--:--" when none is stored.
std::string BestLapText(const std::optional<std::string>& storedBestTime, bool chinese);
/// The wrong-way warning, or "" when the racer is going the right way.
std::string WrongwayText(bool goingWrongway, bool chinese);

/// The speed rounded half to even, followed at once by the unit name: 87.5 gives "88KMH".
std::string SpeedText(float speed, const std::string& unitName);
/// The needle's angle in degrees for a speed, between the two end angles.
float NeedleRotation(float speed, float minAngle, float maxAngle, float rotationMultiplier);

/// A racer's name in the standings and results; speed-trap races add " [" speed unit.
std::string RacerNameText(const std::string& racerName, RaceType raceType, float speedRecord,
                          const std::string& unitName);
/// The results' time column: the race time, "Knocked Out" or "Running...".
std::string ResultTimeText(bool finishedRace, bool knockedOut, const std::string& totalRaceTime,
                           bool chinese);
/// The results' best lap column: the best lap, or "--:--:--" without one.
std::string ResultBestLapText(const std::string& bestLapTime);

/// "You won : " amount " Cr".
std::string RewardCurrencyText(const std::string& currency);
/// "You Unlocked : " and the unlocked vehicle or track.
std::string RewardUnlockText(const std::string& unlocked);

/// Drift points followed by " Pts".
std::string DriftTotalText(float points);
/// The running drift: "+ ", its points and " Pts".
std::string DriftCurrentText(float points);
/// The drift multiplier after "x ".
std::string DriftMultiplierText(float multiplier);
/// A drift point target with thousands separators and no decimals.
std::string DriftTargetText(float points);

/// Whether a screen is shown, hidden or left as it is in a race state.
enum class Switch { Keep, On, Off };

/// Which screens a race state shows; the pause screen's ads are the component's part.
struct PanelLayout {
    Switch grid, race, controls, buttons, pause, failed, complete, replay;
};
/// The panel table of a race state.
PanelLayout PanelsFor(RaceState state);

}  // namespace game::HudRules
