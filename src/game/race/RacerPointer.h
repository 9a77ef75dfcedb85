#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A floating marker over a racer: follows it after every frame's movement,
/// bobbing gently, and removes itself once the racer is gone.
class RacerPointer : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> target;
    engine::Vector3 offset{0, 4, 0};
    float bobHeight = 0.25f;
    float bobSpeed = 2;    // cycles per second
    float spinSpeed = 90;  // degrees per second

    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<RacerPointer>& c);

  private:
    bool hadTarget_ = false;
    float spin_ = 0;
};

}  // namespace game
