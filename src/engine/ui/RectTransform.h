#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"

namespace engine {

/// Places a UI element inside its parent's rectangle: anchors as fractions of
/// the parent, the pivot's offset from the anchors, the size beyond the
/// anchors' span, and the pivot it is placed, scaled and turned around. The
/// object's Transform contributes its local scale and rotation (seen flat on
/// the screen), not its position; children inherit both.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
    }
    /// Moves the lower-left corner, keeping the upper-right one where it is.
    void SetOffsetMin(Vector2 value);
    /// Moves the upper-right corner, keeping the lower-left one where it is.
    void SetOffsetMax(Vector2 value);

    /// The rectangle in canvas units, relative to the pivot.
    Rect rect() const;
    /// The rectangle in screen pixels, origin bottom left (its bounding box when turned).
    Rect screenRect() const;
    /// Whether a screen point lies on the rectangle, turned as it is drawn.
    bool ContainsScreenPoint(Vector2 screen) const;
    /// The rectangle in the root canvas's units, origin at the canvas's bottom left.
    Rect canvasRect() const;
    /// This element's frame inside its parent's frame.
    UiFrame PlaceIn(const UiFrame& parent) const;

    /// The frame of any object: a root canvas covers the screen, an object
    /// without a RectTransform passes its parent's frame on.
    static UiFrame FrameOf(const GameObject& object);
    /// Screen pixels per canvas unit for the object's root canvas (the
    /// reference scaling when the object is under none).
    static float CanvasScaleOf(const GameObject& object);

    static void Describe(TypeBuilder<RectTransform>& c);
};

}  // namespace engine
