#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Turns its object about its own up axis at 20 degrees a second.
class RotationScript : public engine::Component {
  public:
    void Update() override;

    static void Describe(engine::TypeBuilder<RotationScript>& c);
};

}  // namespace game
