#pragma once
#include "engine/ui/Rect.h"

namespace engine {

/// A UI element's rectangle in its own units (relative to its pivot) and how
/// those units map onto screen pixels (origin bottom left).
struct UiFrame {
    Rect rect;
    Vector2 origin;       // screen position of the element's pivot
    Vector2 scale{1, 1};  // screen pixels per local unit

    /// A local point in screen pixels.
    constexpr Vector2 ToScreen(Vector2 local) const {
        return origin + Vector2::Scale(scale, local);
    }
    /// The rectangle in screen pixels.
    constexpr Rect screenRect() const {
        return Rect::MinMax(ToScreen(rect.min()), ToScreen(rect.max()));
    }
};

}  // namespace engine
