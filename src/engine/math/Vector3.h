#pragma once
#include <cmath>

namespace engine {

/// A 3-D vector: Y up, Z forward, X right.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// Length.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length (no square root).
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; zero for (nearly) zero vectors.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product; in our left-handed frame Cross(up, forward) is right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Unit vector of `v`; zero for (nearly) zero vectors.
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    /// a + (b - a) * t with t clamped to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    /// a + (b - a) * t for any t.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    /// `current` moved toward `target` by at most `maxDelta`.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    /// Unsigned angle in degrees between two directions.
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0;
        float c = Dot(a, b) / denom;
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29577951308232f;
    }
    /// Signed angle about an axis, as seen along that axis (left-handed).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0 ? -a : a;
    }
    /// `v` mirrored off the plane with this (unit) normal.
    static constexpr Vector3 Reflect(Vector3 v, Vector3 normal) {
        return v - normal * (2.0f * Dot(normal, v));
    }
    /// Component of `v` along `onNormal`.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float s = onNormal.sqrMagnitude();
        return s < 1e-15f ? zero() : onNormal * (Dot(v, onNormal) / s);
    }
    /// Component of `v` in the plane with this normal.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        return v - Project(v, planeNormal);
    }
    /// `v` shortened to at most `maxLength`.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    /// Component-wise minimum.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    /// Component-wise maximum.
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    /// Critically damped approach to `target` (as Mathf::SmoothDamp, on the whole vector).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        if (!(deltaTime > 0)) return current;
        smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
        float omega = 2.0f / smoothTime;
        float k = omega * deltaTime;
        float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
        Vector3 originalTarget = target;
        Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
        target = current - change;
        Vector3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * decay;
        Vector3 output = target + (change + temp) * decay;
        // Never overshoot the original target.
        if (Dot(originalTarget - current, output - originalTarget) > 0) {
            output = originalTarget;
            velocity = zero();
        }
        return output;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
