#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

/// Keeps a four-wheeled craft steady off the water: from 5.5 s after start,
/// its rotation is frozen while no wheel touches anything, and after 2 s in
/// the air its drag goes up to soften the landing.
class CarStablizerInAir : public engine::Component {
  public:
    engine::Ptr<engine::WheelCollider> FrontLeftWheelObj;
    engine::Ptr<engine::WheelCollider> FrontRightWheelObj;
    engine::Ptr<engine::WheelCollider> RearLeftWheelObj;
    engine::Ptr<engine::WheelCollider> RearRightWheelObj;
    bool StartBool = false;
    engine::Ptr<engine::Rigidbody> Player;
    bool SmoothLandingBool = false;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    /// Delayed: the stabiliser starts working.
    void DelayCallBool();
    /// Delayed: the craft has been in the air long enough for a soft landing.
    void DelaySmoothLandCall();

    static void Describe(engine::TypeBuilder<CarStablizerInAir>& c);

  private:
    /// Whether any wheel touches the ground; nothing when a wheel is missing.
    std::optional<bool> AnyWheelGrounded() const;
};

}  // namespace game
