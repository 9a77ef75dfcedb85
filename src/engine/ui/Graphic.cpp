/*
 * Mixes an element's own colour with its state tint, channel by channel, alpha included.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// Pure virtual, yet derived destructors call it, so it needs a body.
Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::drawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a};
}

void Graphic::Describe(TypeBuilder<Graphic>& c) {
    c.FIELD(color).FIELD(raycastTarget);
}

}  // namespace engine
