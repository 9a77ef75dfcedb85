#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Euler angles are degrees applied in the order Z, X, Y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    /// Rotation by z about forward, then x about right, then y about up (degrees).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    /// Euler() from a vector of degrees.
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    /// `degrees` about `axis`, clockwise as seen from the axis tip; identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Inverse of a unit rotation (its conjugate).
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation along the shorter arc for any t.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// `from` turned toward `to` by at most `maxDegrees`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Angle in degrees between two rotations (0..180).
    static float Angle(Quaternion a, Quaternion b);
    /// Four-component dot product.
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// `q` scaled to unit length; identity for a zero quaternion.
    static Quaternion Normalize(Quaternion q);

    /// Euler angles in degrees, each in 0..360; at the gimbal pole z is 0.
    Vector3 eulerAngles() const;
    /// This rotation scaled to unit length.
    Quaternion normalized() const { return Normalize(*this); }
    /// Angle (0..360 degrees) and unit axis; identity gives 0 about the right axis.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    /// Composition: (a * b) applies b first, then a.
    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    /// `v` rotated by this rotation.
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(q×v) + 2 q×(q×v)
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
