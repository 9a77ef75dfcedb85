#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    /// The rectangle between two corners, in either order.
    static constexpr Rect MinMax(Vector2 a, Vector2 b) {
        float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
        float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when the point lies inside or on the border.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
