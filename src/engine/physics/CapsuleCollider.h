#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule of total `height` along `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;
    int32_t direction = 1;

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<CapsuleCollider>& c);
};

}  // namespace engine
