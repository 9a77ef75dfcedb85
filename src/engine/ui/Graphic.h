#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class RectTransform;

/// Base of the drawn UI elements (image, text label): a tint, and whether the
/// pointer can hit it. A hit on a graphic goes to the nearest handler at or
/// above its object.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    ~Graphic() override = 0;
    /// The element's placement, or null when the object has none.
    RectTransform* rectTransform() const;

    static void Describe(TypeBuilder<Graphic>& c);
};

}  // namespace engine
