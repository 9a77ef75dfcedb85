#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// An opponent craft's air time after a jump ramp: heavier drag and no
/// tumbling, levelled toward its heading, until a reset 3.5 s after take-off.
class AIStuntControl : public engine::Component {
  public:
    engine::Ptr<engine::Rigidbody> AIBoatRig;
    engine::Ptr<engine::GameObject> AiBoatObj;
    bool InAirBool = false;

    void FixedUpdate() override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Ends the air time: normal drag, free rotation.
    void DelayBoolFalses();

    static void Describe(engine::TypeBuilder<AIStuntControl>& c);
};

}  // namespace game
