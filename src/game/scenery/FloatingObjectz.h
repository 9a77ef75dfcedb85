#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Keeps its rigid body afloat with a spring-like uplift at `waterLevel`,
/// switching at random between two float heights once a second so that the
/// object rises and settles irregularly.
class FloatingObjectz : public engine::Component {
  public:
    float waterLevel = 0;
    float floatHeight = 1;                 // used while RandVar is 0
    float floatHeight2 = 1.5f;             // used while RandVar is 1
    engine::Vector3 buoyancyCentreOffset;  // the uplift point, in the object's own axes
    float bounceDamp = 0.05f;
    int32_t RandVar = 0;  // the current height choice, drawn by the code

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Draws a new height choice, 0 or 1 (a repeating delayed call).
    void RandCall();

    static void Describe(engine::TypeBuilder<FloatingObjectz>& c);

  private:
    engine::Ptr<engine::Rigidbody> body_;
    bool randCallStarted_ = false;
};

}  // namespace game
