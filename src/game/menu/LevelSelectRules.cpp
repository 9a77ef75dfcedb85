/*
 * Answers two questions from the same unlock keys: whether a level may start under the chosen
 * difficulty, and whether its lock is drawn.
 */
#include "game/menu/LevelSelectRules.h"

#include "engine/store/SettingsStore.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/StoreKeys.h"

namespace game::LevelSelectRules {

bool IsPlayable(const engine::SettingsStore& store, int level, int32_t difficultyCounter) {
    if (level == LevelUnlocks::kFirstLevel) return true;
    if (level < LevelUnlocks::kFirstLevel || level > LevelUnlocks::kLastLevel) return false;
    // Paired by position with kLetters, so both must keep the same order. Level 5 with counter 2
    // needs the second letter's key to be 1; counter 0 matches none.
    const int32_t chosen[] = {kEasy, kMedium, kHard};
    for (size_t i = 0; i < LevelUnlocks::kLetters.size(); ++i) {
        const int32_t value = store.GetInt(StoreKeys::UnlockKey(LevelUnlocks::kLetters[i], level));
        if (value == 1 && difficultyCounter == chosen[i]) return true;
    }
    return false;
}

bool LockShown(const engine::SettingsStore& store, char letter, int level) {
    return store.GetInt(StoreKeys::UnlockKey(letter, level)) != 1;
}

}  // namespace game::LevelSelectRules
