#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

/// The level-progress rules of the circuit races: which key a
/// win writes, the lock test, and the everything-unlocked tests.
namespace game::LevelUnlocks {

/// Difficulty letters in the order the game tests them: easy, medium, hard.
inline constexpr std::array<char, 3> kLetters{'E', 'M', 'H'};
/// The levels the everything-unlocked tests count; level 8 is not among them.
inline constexpr std::array<int, 10> kCountedLevels{2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 12;

/// "DifficultyDb" 0, 1, 2 -> 'E', 'M', 'H'; any other value has no letter.
std::optional<char> DifficultyLetter(int32_t difficulty);

/// The level a win on the race scene of build index L opens: L + 1 for 1..6
/// and 9..11, 9 for 7 (level 8 is skipped); none for 8, 12 and any other.
std::optional<int> LevelOpenedByWin(int buildIndex);

/// The unlock key a first place writes (set to 1), e.g. "MUnlockedLevel4"
/// after level 3 on medium; none when difficulty or index give none.
std::optional<std::string> UnlockKeyForWin(int32_t difficulty, int buildIndex);

/// The lock test on a stored value: level 1 is always unlocked, levels 2 to
/// 12 only when their key holds exactly 1, other numbers are no level.
bool IsUnlockedValue(int level, int32_t storedValue);

/// The lock test on the store, for one difficulty letter.
bool IsLevelUnlocked(const engine::SettingsStore& store, char letter, int level);

/// All ten counted keys of one difficulty hold 1 (the achievements panel's test).
bool AllLevelsUnlocked(const engine::SettingsStore& store, char letter);

/// All thirty counted keys hold 1, tested easy, medium, hard and stopping at
/// the first that does not (the race rewards' "NosOff" test).
bool AllLevelsUnlocked(const engine::SettingsStore& store);

}  // namespace game::LevelUnlocks
