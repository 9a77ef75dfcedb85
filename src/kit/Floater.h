#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Rigidbody;
}

namespace kit {

/// Keeps the rigid body on its object afloat: below `waterLevel` it is lifted
/// in proportion to its depth, so that it rests `floatDepth` deep, and its
/// vertical motion is damped. A plain helper for test scenes and benchmarks;
/// its object should be on a layer that does not collide with the water surface.
class Floater : public engine::Component {
  public:
    float waterLevel = 0;
    float floatDepth = 0.3f;  // metres below the surface where lift equals weight
    float bounceDamping = 3;  // per second, on vertical speed while in the water

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<Floater>& c);

  private:
    engine::Ptr<engine::Rigidbody> body_;
};

}  // namespace kit
