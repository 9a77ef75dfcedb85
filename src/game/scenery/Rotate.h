#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Turns its object about the world vertical at 100 degrees a second, keeping
/// the x and z angles it started with.
class Rotate : public engine::Component {
  public:
    engine::Vector3 angle;  // the object's world Euler angles, degrees

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<Rotate>& c);
};

}  // namespace game
