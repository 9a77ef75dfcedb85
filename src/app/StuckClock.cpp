#include "app/StuckClock.h"

#include <algorithm>

namespace app {

void StuckClock::Step(float progress, float seconds) {
    if (!started_ || progress >= mark_ + kGain) {
        started_ = true;
        mark_ = progress;
        current_ = 0;
        return;
    }
    current_ += seconds;
    longest_ = std::max(longest_, current_);
}

}  // namespace app
