#pragma once
#include <cstdint>
#include <optional>

namespace engine {
class SettingsStore;
}

/// The garage's rules: prices, ownership and what the buy button does.
namespace game::GarageRules {

inline constexpr int32_t kCraftCount = 3;
inline constexpr int32_t kCraft2Price = 15000;
inline constexpr int32_t kCraft3Price = 30000;

/// A purchase the buy button makes: the craft, its price and its ownership key.
struct Purchase {
    int32_t craft;
    int32_t price;
    const char* ownershipKey;
};

/// What buying the shown craft with this cash does: craft 2 for 15000 or
/// craft 3 for 30000 when the cash reaches the price, else nothing (not enough cash).
std::optional<Purchase> Buy(int32_t shownCraft, int32_t cash);

/// The ownership key of craft 2 or 3; null for any other craft.
const char* OwnershipKey(int32_t craft);

/// Craft 2 and 3 are owned when their key holds exactly 1.
bool IsOwned(const engine::SettingsStore& store, int32_t craft);

}  // namespace game::GarageRules
