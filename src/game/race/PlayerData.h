#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

/// The reward currency that race rewards pay into, kept in memory and in the
/// store under "Currency".
class PlayerData {
  private:
    static inline int32_t startingCurrency = 100000;

  public:
    static inline int32_t currency = 0;

    /// Adds to the stored currency (the held one when none is stored), capped at the int maximum.
    static void AddCurrency(engine::SettingsStore& store, int32_t amount);
    /// Stores `currency` under "Currency".
    static void SaveCurrency(engine::SettingsStore& store);
    /// Stores 1 under the key `name`.
    static void Unlock(engine::SettingsStore& store, std::string_view name);
    /// The starting amount of the reward currency.
    static int32_t StartingCurrency() { return startingCurrency; }
};

}  // namespace game
