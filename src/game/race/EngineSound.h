#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class AudioSource;
}
namespace kit {
class VehicleController;
}

namespace game {

/// The craft's engine hum: a looped clip whose pitch rises with the craft's
/// speed, from `minPitch` at rest to `maxPitch` at its top speed; silent while
/// the stored "Sound Status" is "False" and, with `playerOnly`, on other craft.
class EngineSound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> engineClip;  // audio/engine_hum when left empty
    float minPitch = 0.7f;
    float maxPitch = 1.8f;
    float volume = 0.5f;
    /// Hum only on the player's craft (its root tagged "Player"), so opponents sharing the
    /// template stay quiet.
    bool playerOnly = true;
    /// The craft's controller; found on this object or above it when left empty.
    engine::Ptr<kit::VehicleController> vehicle;
    engine::Ptr<engine::AudioSource> source;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The pitch for a speed: finite and within minPitch..maxPitch whatever the inputs.
    static float PitchFor(float speed, float maxSpeed, float minPitch, float maxPitch);

    static void Describe(engine::TypeBuilder<EngineSound>& c);
};

}  // namespace game
