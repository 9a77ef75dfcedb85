#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/race/RaceEnums.h"
#include "game/race/RaceRewards.h"

namespace engine {
class Random;
class SettingsStore;
}  // namespace engine

/// The race manager's rules without the scene: configuration from the store,
/// clamps, grid slot, rewards, cash and unlocks, knockout texts and selection.
namespace game::RaceRules {

inline constexpr int32_t kMaxLaps = 1000;

/// The race manager fields that the stored race type decides.
struct RaceSetup {
    RaceType raceType = RaceType::Circuit;
    TimerType timerType = TimerType::CountUp;
    int32_t totalLaps = 3;
    int32_t totalRacers = 4;
    bool enableReplay = true;
    bool showStartingGrid = false;
    float eliminationTime = 30.0f;
    float eliminationCounter = 0;
    bool timeLimit = false;
};

/// What the race type asks of the scene beyond the fields.
struct RaceSetupEffects {
    /// Show (true) or hide (false) the checkpoint markers; nullopt leaves them.
    std::optional<bool> checkpointsShown;
    /// A "before the countdown" music start moves to after it (time trials).
    bool musicAfterCountdown = false;
};

/// Applies a stored "RaceTypeDb" (0 circuit, 1 checkpoints, 2 lap knockout; any
/// other value keeps the current race type and applies its own rules).
RaceSetupEffects ApplyStoredRaceType(int32_t storedRaceType, RaceSetup& setup);

/// "DifficultyDb" 0, 1, 2 -> Easy, Meduim, Hard; any other value keeps the scene's.
std::optional<AiDifficulty> StoredDifficulty(int32_t storedDifficulty);

/// Racers 1..spawn points, the player's slot 1..racers, laps 1..1000, in that order.
void ClampSettings(int32_t spawnPointCount, int32_t& totalRacers, int32_t& playerStartRank,
                   int32_t& totalLaps);

/// A random grid slot from 1 up to but excluding `totalRacers`; 1 for one racer.
int32_t RandomPlayerSlot(engine::Random& random, int32_t totalRacers);

/// The reward record of a position (1 = first), or null when there is none.
const RaceRewards* RewardFor(const std::vector<RaceRewards>& rewards, int32_t pos);

/// a + b, held at the int32 limits instead of wrapping.
int32_t AddSaturated(int32_t a, int32_t b);

/// The cash a first place pays: 1000 easy, 2000 medium, 3000 for any other difficulty.
int32_t WinCash(int32_t storedDifficulty);

/// The cash panel text of a first place: "1000+", "2000+" or "3000+".
std::string WinCashLabel(int32_t storedDifficulty);

/// Books a first place in the store: "NosOff" once all 30 unlock keys are set,
/// the cash (saturating), "LvlCompleteAdCallDB", the next level's unlock key
/// and "Next". Returns the cash panel text.
std::string BookWin(engine::SettingsStore& store, int buildIndex);

/// Books a lower finish: "LvlFailedAdCallDB" 1 and "Next" 0.
void BookLoss(engine::SettingsStore& store);

/// The fail screen title and reason and the race message suffix of a knockout.
struct KnockoutTexts {
    std::string title;
    std::string reason;
    std::string suffix;
};

/// The knockout texts of a race type (Elimination, LapKnockout, else timed out).
KnockoutTexts KnockoutTextsFor(RaceType raceType, bool chinese);

/// "GO!" or "去!".
std::string GoText(bool chinese);

/// "RACE COMPLETED" or its Chinese form.
std::string FinishedText(bool chinese);

/// Index of the last active racer in the rank list, or nullopt when there is none.
std::optional<size_t> LastPlaceIndex(int32_t currentRacers, size_t rankCount);

/// Appends line k (from 1) of `text` while the list holds fewer than k names.
void AppendNameLines(const std::string& text, std::vector<std::string>& names);

/// The name with every "(Clone)" removed.
std::string StripClone(std::string name);

}  // namespace game::RaceRules
