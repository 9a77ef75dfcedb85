#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A velocity from where something is at each frame, for the Doppler shift of
/// what it sounds. Physics moves bodies in its own steps, so some frames see
/// two steps' motion and some none: the estimate is smoothed over about a
/// fifth of a second. The first position gives no motion, and a move faster
/// than sound (a respawn, a teleport) is a jump, not a speed.
class FrameVelocity {
  public:
    /// Seconds the estimate takes to come most of the way to a new speed.
    static constexpr float kSmoothing = 0.2f;

    /// Takes the position `dt` seconds after the last one; the estimate after it.
    Vector3 Track(Vector3 position, float dt);
    Vector3 velocity() const { return velocity_; }
    /// Starts again from `position` at rest.
    void Reset(Vector3 position);

  private:
    bool known_ = false;
    Vector3 last_;
    Vector3 velocity_;
};

}  // namespace engine
