#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Scrolls the main texture of its object's own material copy with the time
/// since the game started (water, flags, signs).
class ScrollingTextures : public engine::Component {
  public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void Awake() override;
    void FixedUpdate() override;

    /// Switches the scrolling off or on (the message the scene's triggers send).
    void DoActivateTrigger();

    static void Describe(engine::TypeBuilder<ScrollingTextures>& c);

  private:
    engine::Ptr<engine::MeshRenderer> renderer_;
};

}  // namespace game
