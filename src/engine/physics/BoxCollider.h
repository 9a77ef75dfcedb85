#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`.
class BoxCollider : public Collider {
  public:
    Vector3 size = Vector3::one();

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<BoxCollider>& c);
};

}  // namespace engine
