#pragma once
#include <cstdint>

/// The plus and minus rule of the menu's counters (laps, racers, shown craft):
/// they stop at their bounds instead of wrapping round.
namespace game::MenuCounters {

/// Plus: a value above `max` - 1 becomes `max`, any other grows by one.
inline int32_t Plus(int32_t value, int32_t max) {
    return value > max - 1 ? max : value + 1;
}

/// Minus: a value below 2 becomes 1, any other shrinks by one.
inline int32_t Minus(int32_t value) {
    return value < 2 ? 1 : value - 1;
}

}  // namespace game::MenuCounters
