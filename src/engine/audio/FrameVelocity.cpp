/*
 * Estimates velocity from successive positions, blending each measurement into the last estimate
 * by elapsed time rather than by frame count.
 */
#include "engine/audio/FrameVelocity.h"

#include <cmath>

#include "engine/audio/SpatialAudio.h"

namespace engine {

Vector3 FrameVelocity::Track(Vector3 position, float dt) {
    const bool finite =
        std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
    // A single NaN let in here would stay in the estimate through the blend.
    if (!finite) return velocity_;
    if (!known_) {
        Reset(position);
        return velocity_;
    }
    if (!(dt > 0)) return velocity_;  // the same instant: nothing new to learn
    const Vector3 moved = position - last_;
    last_ = position;
    const Vector3 measured = moved / dt;
    if (measured.magnitude() >= SpatialAudio::kSpeedOfSound) {
        velocity_ = Vector3::zero();
        return velocity_;
    }
    // At dt 0.02 this is about 0.905, so roughly a tenth of the gap to the measured velocity
    // closes.
    const float keep = std::exp(-dt / kSmoothing);
    velocity_ = measured + (velocity_ - measured) * keep;
    return velocity_;
}

void FrameVelocity::Reset(Vector3 position) {
    known_ = true;
    last_ = position;
    velocity_ = Vector3::zero();
}

}  // namespace engine
