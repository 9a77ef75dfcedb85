#include "game/scenery/ScrollingTextures.h"

#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace game {

void ScrollingTextures::Awake() {
    renderer_ = GetComponent<engine::MeshRenderer>();
}

void ScrollingTextures::FixedUpdate() {
    if (!scroll || !renderer_) return;
    // From the absolute time: the offset grows without bound and the texture wraps.
    const auto t = static_cast<float>(time().time());
    renderer_->OwnMaterial().textureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

void ScrollingTextures::DoActivateTrigger() {
    scroll = !scroll;
}

void ScrollingTextures::Describe(engine::TypeBuilder<ScrollingTextures>& c) {
    c.FIELD(horizontalScrollSpeed)
        .FIELD(verticalScrollSpeed)
        .FIELD(scroll)
        .METHOD(DoActivateTrigger);
}

}  // namespace game
