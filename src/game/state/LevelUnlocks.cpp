/*
 * Turns a race win into the settings key that records it, and reads such keys back for the lock
 * tests. UnlockKeyForWin joins the results of DifficultyLetter and LevelOpenedByWin but only
 * composes the key; storing the 1 is up to the caller. The readers build their keys with the same
 * StoreKeys::UnlockKey, so both sides agree on the spelling.
 */
#include "game/state/LevelUnlocks.h"

#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game::LevelUnlocks {

std::optional<char> DifficultyLetter(int32_t difficulty) {
    // The range test has to precede the cast: a negative difficulty turned into size_t would index
    // far past the array.
    if (difficulty < 0 || difficulty >= static_cast<int32_t>(kLetters.size())) return std::nullopt;
    return kLetters[static_cast<size_t>(difficulty)];
}

std::optional<int> LevelOpenedByWin(int buildIndex) {
    if ((buildIndex >= 1 && buildIndex <= 6) || (buildIndex >= 9 && buildIndex <= 11))
        return buildIndex + 1;
    if (buildIndex == 7) return 9;
    return std::nullopt;
}

std::optional<std::string> UnlockKeyForWin(int32_t difficulty, int buildIndex) {
    std::optional<char> letter = DifficultyLetter(difficulty);
    std::optional<int> level = LevelOpenedByWin(buildIndex);
    // Difficulty 1 and index 7 give 'M' and 9, hence "MUnlockedLevel9"; index 12 opens no level,
    // so there is no key.
    if (!letter || !level) return std::nullopt;
    return StoreKeys::UnlockKey(*letter, *level);
}

bool IsUnlockedValue(int level, int32_t storedValue) {
    if (level == kFirstLevel) return true;
    return level > kFirstLevel && level <= kLastLevel && storedValue == 1;
}

bool IsLevelUnlocked(const engine::SettingsStore& store, char letter, int level) {
    if (level == kFirstLevel) return true;  // level 1 has no key
    return IsUnlockedValue(level, store.GetInt(StoreKeys::UnlockKey(letter, level)));
}

bool AllLevelsUnlocked(const engine::SettingsStore& store, char letter) {
    // No win opens level 8, so counting it would leave this test out of reach for normal play.
    for (int level : kCountedLevels)
        if (store.GetInt(StoreKeys::UnlockKey(letter, level)) != 1) return false;
    return true;
}

bool AllLevelsUnlocked(const engine::SettingsStore& store) {
    for (char letter : kLetters)
        if (!AllLevelsUnlocked(store, letter)) return false;
    return true;
}

}  // namespace game::LevelUnlocks
