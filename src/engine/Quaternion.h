/*
 * Holds a rotation as four floats, with the constructors, interpolation and products needed to
 * work with it. Products chain rotations, and a product with a vector turns that vector. The
 * formulas written out here count on unit length and do not normalize their results.
 */
#pragma once
#include "engine/Vector3.h"

namespace engine {

/// A rotation. Euler angles are degrees applied in the order Z, X, Y.
struct Quaternion {
    // The defaults make the identity, so an unset rotation turns nothing.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // This is the conjugate, which is the inverse only at unit length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Angle in degrees between two rotations (0..180).
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Normalize(Quaternion q);

    /// Euler angles in degrees, each in 0..360.
    Vector3 eulerAngles() const;

    // The right-hand rotation acts first: (a * b) * v equals a * (b * v). Swapping the factors
    // gives a different rotation in general.
    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // Needs unit length, or the vector is distorted. For 90 degrees about z, q is (0, 0, 0.707)
    // and w 0.707: v = (1, 0, 0) gives t = (0, 1.414, 0), and the sum is (0, 1, 0).
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(q×v) + 2 q×(q×v)
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Compares the components exactly, so q and -q differ here although they are the same
    // rotation.
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
