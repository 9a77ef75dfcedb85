#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// The player craft's air time and crashes: jump and roll ramps (by the
/// trigger's tag) raise the drag, freeze the rotation, ease the craft level or
/// roll it, play an air sound and hold back the water spray; 2.5 s later a
/// delayed reset gives the craft its normal physics back, and the spray 2 s
/// after that. Crates it hits break with sparks and a vibration.
class PLayerCol : public engine::Component {
  public:
    std::shared_ptr<engine::Template> Metal_effectPrefab;
    std::shared_ptr<engine::AudioClip> AirSound1;
    std::shared_ptr<engine::AudioClip> AirSound2;
    int32_t RndSoundPlay = 0;
    engine::Ptr<engine::Rigidbody> Player;
    bool InAirBool = false;
    engine::Ptr<engine::GameObject> PlayerObj;
    bool RightBool = false;
    bool LeftBool = false;
    bool InAirShortBool = false;
    bool WaterParticleDisableBool = false;

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& c) override;

    /// Delayed: normal physics after a jump; the spray follows 2 s later.
    void DelayBoolFalses();
    /// Delayed: normal physics after a short jump.
    void DelayInAirShortBoolFalses();
    /// Delayed: one step toward level, then normal physics after a right roll.
    void DelayRightBoolFalses();
    /// Delayed: the same after a left roll.
    void DelayLeftBoolFalses();
    /// Delayed: lets the water spray show again.
    void DelayWaterParticleActive();

    static void Describe(engine::TypeBuilder<PLayerCol>& c);

  private:
    /// Airborne physics: the drag given, rotation frozen, spray held back.
    void TakeOff(float drag);
    /// Normal physics again, and the spray back in 2 s.
    void Land();
    /// Eases this object toward no pitch with the craft's yaw (and roll, when kept).
    void EaseLevel(bool keepRoll);
    void PlayAirSound();
};

}  // namespace game
