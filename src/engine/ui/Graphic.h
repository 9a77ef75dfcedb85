#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class RectTransform;

/// Base of the drawn UI elements (image, text label): a tint, and whether the
/// pointer can hit it. A hit on a graphic goes to the nearest handler at or
/// above its object. A widget's state (pressed) tints it on top of `color`
/// without touching it, so code and scene data keep their own colour.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    ~Graphic() override = 0;
    /// The element's placement, or null when the object has none.
    RectTransform* rectTransform() const;

    /// The widget state's tint, multiplied into `color` where it is drawn.
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& tint) { stateTint_ = tint; }
    /// The colour it is drawn in: `color` times the state's tint.
    Color drawColor() const;

    static void Describe(TypeBuilder<Graphic>& c);

  private:
    Color stateTint_ = Color::white();
};

}  // namespace engine
