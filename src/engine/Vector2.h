/*
 * Component-wise float arithmetic on a pair of numbers, returning new values; the compound
 * operators and Lerp are built on the binary ones, so a change to + or - reaches them too.
 */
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

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares exactly, with no tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    // Every index other than 0 gives y, not just 1.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Holds t to 0..1, so 1.5 acts as 1 and never overshoots b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        // From (0, 0) to (10, 20), t = 0.25 gives (2.5, 5).
        return a + (b - a) * t;
    }
};

}  // namespace engine
