#include "game/menu/RingMenuRules.h"

#include <algorithm>
#include <limits>

#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace game::RingMenuRules {

int32_t LastOpenedEntry(int32_t storedProgress, size_t listLength) {
    // Signed 64-bit arithmetic makes an empty list give -1; an unsigned length of 0 minus 1 would
    // wrap to a huge index.
    const auto lastEntry = static_cast<int64_t>(listLength) - 1;
    return static_cast<int32_t>(std::min<int64_t>(storedProgress, lastEntry));
}

bool IsOwned(const engine::SettingsStore& store, int32_t craft) {
    return craft == 0 || store.GetInt(StoreKeys::CarKey(craft)) != 0;
}

std::optional<int32_t> ScoreAfterBuying(int32_t score, int32_t price) {
    if (score < price) return std::nullopt;
    // A negative price from the scene must not overflow the stored score.
    const int64_t left = static_cast<int64_t>(score) - price;
    // The largest score with a price of -1 gives 2147483648 here, which is cut back to 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

}  // namespace game::RingMenuRules
