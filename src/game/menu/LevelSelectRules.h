#pragma once
#include <cstdint>

namespace engine {
class SettingsStore;
}

/// Which level buttons of the main menu start their level and which lock
/// overlays show, from the stored unlock keys.
namespace game::LevelSelectRules {

/// Difficulty counter values: 0 none chosen, then easy, medium, hard.
inline constexpr int32_t kEasy = 1, kMedium = 2, kHard = 3;

/// Level 1 always starts; a level from 2 to 12 starts when the unlock key of
/// the chosen difficulty holds exactly 1 (keys read easy, medium, hard).
bool IsPlayable(const engine::SettingsStore& store, int level, int32_t difficultyCounter);

/// The lock overlay of a level (2 to 12) of a difficulty letter shows unless its key holds 1.
bool LockShown(const engine::SettingsStore& store, char letter, int level);

}  // namespace game::LevelSelectRules
