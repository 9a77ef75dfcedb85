#include "engine/audio/SpatialAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Nearer than this, a sound has no direction: it is heard straight ahead, unshifted.
constexpr float kTouching = 1e-4f;

float Clamped(float speed, float limit) {
    return std::isfinite(speed) ? std::clamp(speed, -limit, limit) : 0.0f;
}

}  // namespace

float SpatialAudio::Falloff(float distance, float minDistance, float maxDistance) {
    const SpatialSettings fallback;
    if (!(minDistance > 0) || !std::isfinite(minDistance)) minDistance = fallback.minDistance;
    if (std::isnan(maxDistance)) maxDistance = fallback.maxDistance;
    maxDistance = std::max(maxDistance, minDistance);
    if (!(distance > minDistance)) return 1;  // a NaN distance too: better heard than lost
    return minDistance / std::min(distance, maxDistance);
}

float SpatialAudio::DopplerShift(Vector3 toSource, Vector3 listenerVelocity, Vector3 sourceVelocity,
                                 float level) {
    const float distance = toSource.magnitude();
    if (!(level > 0) || !std::isfinite(level) || !(distance > kTouching)) return 1;
    const Vector3 along = toSource / distance;
    const float limit = kSpeedOfSound / 2;
    // Positive: the listener heads for the sound / the sound heads away.
    const float closing = Clamped(Vector3::Dot(listenerVelocity, along) * level, limit);
    const float receding = Clamped(Vector3::Dot(sourceVelocity, along) * level, limit);
    return (kSpeedOfSound + closing) / (kSpeedOfSound + receding);
}

SpatialMix SpatialAudio::Hear(const ListenerPose& listener, Vector3 position, Vector3 velocity,
                              const SpatialSettings& s) {
    const float blend = std::isfinite(s.blend) ? Mathf::Clamp01(s.blend) : 0.0f;
    SpatialMix mix;
    if (blend <= 0) return mix;
    const Vector3 toSource = position - listener.position;
    const float distance = toSource.magnitude();
    mix.gain = Mathf::Lerp(1, Falloff(distance, s.minDistance, s.maxDistance), blend);
    mix.pitch =
        Mathf::Lerp(1, DopplerShift(toSource, listener.velocity, velocity, s.dopplerLevel), blend);
    if (distance > kTouching && std::isfinite(distance)) {
        const Vector3 local = Quaternion::Inverse(listener.rotation) * (toSource / distance);
        // Part-way blends lean towards straight ahead; directly behind, half way, is ahead too.
        const Vector3 leaning = Vector3::LerpUnclamped(Vector3::forward(), local, blend);
        if (leaning.magnitude() > kTouching) mix.direction = leaning.normalized();
    }
    return mix;
}

}  // namespace engine
