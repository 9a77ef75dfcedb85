#pragma once
#include <chrono>

namespace engine {

/// Keeps a windowed game at a steady rate where the display's sync does not:
/// each frame waits out what is left of its slot, and reports the real time
/// since the last frame for the engine's step.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond = 60);
    /// Waits until the next frame is due; returns the seconds since the last one.
    float Next();
    /// The wait before the next frame when the current one ended at `now` (no sleeping).
    Clock::duration WaitBefore(Clock::time_point now) const;

  private:
    Clock::duration slot_;
    Clock::time_point last_;
    Clock::time_point due_;
};

}  // namespace engine
