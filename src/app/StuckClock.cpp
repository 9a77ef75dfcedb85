/*
 * Adds up frame time until progress reaches the mark plus kGain, recording the longest stretch as
 * it grows.
 */
#include "app/StuckClock.h"

namespace app {

void StuckClock::Step(float progress, float seconds) {
    // With the mark at 100, 109.9 keeps counting and 110 restarts.
    if (!started_ || progress >= mark_ + kGain) {
        started_ = true;
        mark_ = progress;
        current_ = 0;
        return;
    }
    current_ += seconds;
    if (current_ > longest_) {
        longest_ = current_;
        longestFrom_ = mark_;
    }
}

}  // namespace app
