#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "kit/SteeringWheel.h"

namespace engine {
class Animator;
}

namespace game {

/// The rider's poses: 0 idle, 1 accelerate (a tap on the gas), 2 lean left and 3 lean right
/// (the steering wheel turned), 4 brake (a tap on the brake). The pose is one value for
/// every rider; each physics step gives it to the animator as "AnimCounter", moves the
/// rider model to the pose's place and, for any pose but idle, asks for idle 2.5 s later.
class BoatRacerAnimationController : public engine::Component {
  public:
    engine::Ptr<engine::Animator> anim;
    engine::Ptr<engine::GameObject> RaceBtn;
    engine::Ptr<engine::GameObject> BrakeBtn;
    /// The shared pose: the kit's steering wheel writes the same value.
    static inline int32_t& counter = kit::SteeringWheel::riderPose;
    engine::Ptr<engine::GameObject> costumeleftpos;
    engine::Ptr<engine::GameObject> costumeRightpos;
    engine::Ptr<engine::GameObject> costumeorigpos;
    engine::Ptr<engine::GameObject> costume;

    void Start() override;
    void FixedUpdate() override;

    void AccelerateForward_Play() { counter = 1; }
    void Brake_Play() { counter = 4; }
    void Left_Play() { counter = 2; }
    void Right_Play() { counter = 3; }
    void Idle_Play() { counter = 0; }
    /// Wires the gas and brake buttons' clicks to the accelerate and brake poses.
    void ClickAssigning();

    static void Describe(engine::TypeBuilder<BoatRacerAnimationController>& c);

  private:
    void SetPose(int32_t value);
    /// Puts the rider model at the place's world position; false when either is missing.
    bool MoveCostumeTo(const engine::Ptr<engine::GameObject>& place);
};

}  // namespace game
