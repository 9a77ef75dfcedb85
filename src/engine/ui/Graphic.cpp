#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Describe(TypeBuilder<Graphic>& c) {
    c.FIELD(color).FIELD(raycastTarget);
}

}  // namespace engine
