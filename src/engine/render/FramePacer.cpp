#include "engine/render/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double fps)
    : slot_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))),
      last_(Clock::now()),
      due_(last_ + slot_) {}

FramePacer::Clock::duration FramePacer::WaitBefore(Clock::time_point now) const {
    return now < due_ ? due_ - now : Clock::duration::zero();
}

float FramePacer::Next() {
    std::this_thread::sleep_for(WaitBefore(Clock::now()));
    Clock::time_point now = Clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // A late frame starts a new rhythm rather than rushing to catch up.
    due_ = now - due_ > slot_ ? now + slot_ : due_ + slot_;
    return dt;
}

}  // namespace engine
