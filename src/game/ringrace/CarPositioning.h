#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Text;
}

namespace game {

/// A craft's position in a ring race: counts the position gates it passes
/// and owns the label above it, shown 22 s into the level.
class CarPositioning : public engine::Component {
  public:
    engine::Ptr<engine::Text> postionText;
    int32_t i = 0;
    engine::Ptr<engine::GameObject> PosCanvas;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Delayed (22 s): shows the label's canvas.
    void CanvasShoww();

    static void Describe(engine::TypeBuilder<CarPositioning>& c);
};

}  // namespace game
