/*
 * Keeps the currency balance in step between memory and the settings store, and records unlocks
 * there.
 */
#include "game/race/PlayerData.h"

#include <string>

#include "engine/store/SettingsStore.h"
#include "game/race/RaceRules.h"
#include "game/state/StoreKeys.h"

namespace game {

void PlayerData::AddCurrency(engine::SettingsStore& store, int32_t amount) {
    const int32_t held =
        store.HasKey(StoreKeys::Currency) ? store.GetInt(StoreKeys::Currency) : currency;
    // With 2147483600 held, adding 100 stops at 2147483647 instead of wrapping to a negative
    // balance.
    currency = RaceRules::AddSaturated(held, amount);
    SaveCurrency(store);
}

void PlayerData::SaveCurrency(engine::SettingsStore& store) {
    store.SetInt(StoreKeys::Currency, currency);
}

void PlayerData::Unlock(engine::SettingsStore& store, std::string_view name) {
    store.SetInt(std::string(name), 1);
}

}  // namespace game
