#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Turns its object about its own x axis by 20 degrees every frame, whatever
/// the frame's length or the time scale.
class RotatingTyres : public engine::Component {
  public:
    void Update() override;

    static void Describe(engine::TypeBuilder<RotatingTyres>& c);
};

}  // namespace game
