#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {
class SettingsStore;
}

/// The rules of the ring races' menu: which level entries the stored progress
/// opens, which craft are owned and what buying one leaves.
namespace game::RingMenuRules {

/// The first entry the stored progress opens; entries 0 and 1 stay as the scene has them.
inline constexpr int32_t kFirstOpenedEntry = 2;

/// The last entry of a level list of that length that the stored progress opens:
/// the progress itself, but never past the list's end (winning the last level
/// stores one past it). Below kFirstOpenedEntry nothing is opened.
int32_t LastOpenedEntry(int32_t storedProgress, size_t listLength);

/// Craft 0 is always owned; another when its "car" key is not 0.
bool IsOwned(const engine::SettingsStore& store, int32_t craft);

/// The score left after paying the price, or nothing when the score is below it.
/// Exactly the price is enough.
std::optional<int32_t> ScoreAfterBuying(int32_t score, int32_t price);

}  // namespace game::RingMenuRules
