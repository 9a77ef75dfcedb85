#pragma once
#include <cmath>

namespace engine {

/// A 2-D vector (UI positions, sizes, anchors).
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector2&) const = default;
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    /// Length.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length (no square root).
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero for (nearly) zero vectors.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    /// Dot product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    /// a + (b - a) * t with t clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    /// a + (b - a) * t for any t.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return a + (b - a) * t;
    }
    /// `current` moved toward `target` by at most `maxDelta`.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
