/*
 * Pure decisions on craft numbers, cash and stored keys; a purchase is only described here, and
 * the caller has to apply it.
 */
#include "game/menu/GarageRules.h"

#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game::GarageRules {

std::optional<Purchase> Buy(int32_t shownCraft, int32_t cash) {
    // Exactly 15000 is enough; 14999 yields no purchase.
    if (shownCraft == 2 && cash >= kCraft2Price)
        return Purchase{2, kCraft2Price, StoreKeys::BoatTwoPurcahsed};
    if (shownCraft == 3 && cash >= kCraft3Price)
        return Purchase{3, kCraft3Price, StoreKeys::BoatThreePurcahsed};
    return std::nullopt;
}

const char* OwnershipKey(int32_t craft) {
    if (craft == 2) return StoreKeys::BoatTwoPurcahsed;
    if (craft == 3) return StoreKeys::BoatThreePurcahsed;
    return nullptr;
}

bool IsOwned(const engine::SettingsStore& store, int32_t craft) {
    // Craft 1 has no key, so it is answered before the lookup.
    if (craft == 1) return true;
    const char* key = OwnershipKey(craft);
    return key && store.GetInt(key) == 1;
}

}  // namespace game::GarageRules
