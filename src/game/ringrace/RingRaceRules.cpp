/*
 * Works on plain values only: each result depends on the arguments alone, so the functions share
 * no state. Clock parts and scores pass through Truncate, which keeps the float casts defined.
 * RankOf yields the number that RankText words, and LastReachedIndex takes its upper bound from
 * TargetIndex.
 */
#include "game/ringrace/RingRaceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Format.h"

namespace game::RingRaceRules {

int32_t Truncate(float value) {
    // NaN must go first: clamp would hand it through, and casting it to an int is undefined.
    if (std::isnan(value)) return 0;
    constexpr float kLow = static_cast<float>(std::numeric_limits<int32_t>::min());
    // The largest float below 2^31, so the cast below stays defined.
    constexpr float kHigh = 2147483520.0f;
    return static_cast<int32_t>(std::clamp(value, kLow, kHigh));
}

ClockParts ClockPartsOf(float timer) {
    // 65.25 gives whole 65, so 1 minute and 5 seconds, and 6525 % 100 leaves 25 hundredths; -1.5
    // gives 0, -1 and -50.
    const int32_t whole = Truncate(timer);
    // The hundredths come from the float product, as the clock has always shown them.
    const float hundredths = timer * 100.0f;
    return {whole / 60, whole % 60, Truncate(hundredths) % 100};
}

std::string ClockText(const ClockParts& p) {
    using engine::Format;
    return Format::Pad(p.minutes, 2) + ":" + Format::Pad(p.seconds, 2) + ":" +
           Format::Pad(p.fraction, 2);
}

float StepClock(float timer, float dt) { return timer - dt; }

std::optional<std::string> FinishTitle(int32_t count) {
    switch (count) {
        case 1:
            return "You Are 1st";
        case 2:
            return "You Are 2nd";
        case 3:
            return "You Are 3rd";
        default:
            return std::nullopt;
    }
}

std::optional<int32_t> ProgressAfterWin(int32_t currentLevel, int32_t stored) {
    // Only a win at the furthest open level moves progress: level 3 with 3 stored gives 4, while
    // replaying level 2 gives nothing. The int maximum is left out because adding 1 would
    // overflow.
    if (currentLevel != std::max(stored, 1) || currentLevel == std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return currentLevel + 1;
}

// The list must include the craft's own count, or the leader would get rank 0. Counts 4, 2 and 2
// rank 1, 3 and 3.
int32_t RankOf(int32_t gates, const std::vector<int32_t>& allGates) {
    auto rank = static_cast<int32_t>(allGates.size());
    for (int32_t other : allGates)
        if (gates > other) --rank;
    return rank;
}

std::string RankText(int32_t rank) {
    const char* ending = rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
    return std::to_string(rank) + ending;
}

std::optional<size_t> TargetIndex(int32_t counter, size_t routeSize) {
    if (counter < 0 || static_cast<size_t>(counter) >= routeSize) return std::nullopt;
    return static_cast<size_t>(counter);
}

std::optional<size_t> LastReachedIndex(int32_t counter, size_t routeSize) {
    // Also keeps the subtraction below from overflowing at the int minimum. With 4 points, counter
    // 4 still yields index 3, though TargetIndex gives nothing for it.
    if (counter < 1) return std::nullopt;
    return TargetIndex(counter - 1, routeSize);
}

bool ReachesNextPoint(float distance, float reach, int32_t counter, size_t routeSize) {
    // Adding 1 to the counter, not taking 1 from routeSize, avoids unsigned wrap on an empty
    // route. With 4 points, counter 2 may move on and counter 3 may not.
    return distance <= reach && counter >= 0 && static_cast<size_t>(counter) + 1 < routeSize;
}

}  // namespace game::RingRaceRules
