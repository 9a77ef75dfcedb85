#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// How a sound sits in the world: `blend` 0 plays it the same wherever the
/// listener is (interface, music), 1 places it fully at its object. Within
/// `minDistance` it is heard at full volume; further out its gain falls as
/// minDistance / distance, and stops falling at `maxDistance`.
/// `dopplerLevel` scales the pitch shift of motion (0: none).
struct SpatialSettings {
    float blend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
    bool operator==(const SpatialSettings&) const = default;
};

/// Where the listener is, which way it faces and how fast it moves.
struct ListenerPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 velocity;
};

/// What the listener hears of a placed sound: factors for its gain and its
/// pitch, and the direction it comes from in the listener's own space
/// (x right, y up, z ahead; a unit vector).
struct SpatialMix {
    float gain = 1;
    float pitch = 1;
    Vector3 direction = Vector3::forward();
};

/// The 3-D sound maths, apart from any sound device, so that it can be
/// checked by itself: fall-off with distance and the Doppler shift.
class SpatialAudio {
  public:
    /// Metres per second in air.
    static constexpr float kSpeedOfSound = 343;

    /// The gain at `distance`: 1 within `minDistance`, minDistance / distance
    /// beyond, held from `maxDistance` on. Bad limits fall back to the defaults
    /// (a minimum that is not above 0, a maximum below the minimum).
    static float Falloff(float distance, float minDistance, float maxDistance);
    /// The pitch factor of a sound `toSource` away from the listener, both
    /// moving: above 1 while they close in, below 1 while they part. Speeds
    /// along the line count up to half the speed of sound (so the factor stays
    /// within 1/3..3); `level` scales them.
    static float DopplerShift(Vector3 toSource, Vector3 listenerVelocity, Vector3 sourceVelocity,
                              float level);
    /// All of it for a sound at `position` moving at `velocity`, mixed with
    /// plain 2-D sound by the blend (0: gain 1, pitch 1, straight ahead).
    static SpatialMix Hear(const ListenerPose& listener, Vector3 position, Vector3 velocity,
                           const SpatialSettings& settings);
};

}  // namespace engine
