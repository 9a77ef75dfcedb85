#pragma once
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine {

/// A UI element's rectangle in its own units (relative to its pivot) and how
/// those units map onto screen pixels (origin bottom left): the pivot's
/// screen position and where one local unit along x and along y goes, which
/// carries the scale and the rotation of the element and its parents.
struct UiFrame {
    Rect rect;
    Vector2 origin;       // screen position of the element's pivot
    Vector2 axisX{1, 0};  // screen pixels for one local unit along x
    Vector2 axisY{0, 1};  // and along y

    /// A local direction (no origin) in screen pixels.
    constexpr Vector2 Apply(Vector2 local) const { return axisX * local.x + axisY * local.y; }
    /// A local point in screen pixels.
    constexpr Vector2 ToScreen(Vector2 local) const { return origin + Apply(local); }
    /// Neither turned nor sheared: the rectangle stays upright on screen.
    constexpr bool upright() const { return axisX.y == 0 && axisY.x == 0; }
    /// The rectangle on screen, or its bounding box when turned.
    constexpr Rect screenRect() const {
        Rect r = Rect::MinMax(ToScreen(rect.min()), ToScreen(rect.max()));
        if (upright()) return r;
        Vector2 a = ToScreen({rect.x, rect.y + rect.height}),
                b = ToScreen({rect.x + rect.width, rect.y});
        Vector2 lo = r.min(), hi = r.max();
        for (Vector2 p : {a, b}) {
            lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y};
            hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y};
        }
        return Rect::MinMax(lo, hi);
    }
    /// Whether a screen point lies on the rectangle (border included); never
    /// for a rectangle flattened to a line.
    bool Contains(Vector2 screen) const {
        if (upright()) return screenRect().Contains(screen);
        const float det = axisX.x * axisY.y - axisY.x * axisX.y;
        if (std::fabs(det) < 1e-12f) return false;
        const Vector2 d = screen - origin;
        const Vector2 local{(d.x * axisY.y - d.y * axisY.x) / det,
                            (d.y * axisX.x - d.x * axisX.y) / det};
        return rect.Contains(local);
    }
};

}  // namespace engine
