/*
 * Builds, blends and takes apart rotations held as quaternions, with degrees at the interface and
 * radians inside. Euler goes through AngleAxis, while LookRotation makes three axes and hands them
 * to FromBasis. Since q and -q are the same rotation, the blends and Angle first settle the sign
 * to stay on the shorter arc. Degenerate input mostly falls back to identity.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative such as -1e-9 rounds
// to exactly 360 after the addition, which the second test brings back to 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r + 0.0f;  // -0 would print as "-0"
}

// Expects perpendicular unit axes, taken as matrix columns. Each branch divides by four times a
// component known to be large, which keeps s away from zero; for identity the trace is 3, s is 4
// and w is 1.
Quaternion FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
    float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}
}  // namespace

// eulerAngles inverts exactly this Y * X * Z order, so the two must change together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return identity();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0) return identity();
    Vector3 xAxis = Vector3::Cross(up, z);
    if (xAxis.sqrMagnitude() < 1e-10f) {
        // Looking straight along "up": any perpendicular will do.
        return FromToRotation(Vector3::forward(), z);
    }
    xAxis = xAxis.normalized();
    // Recomputed rather than taken from `up`, which need not be perpendicular to `forward`; the
    // view direction itself is kept.
    Vector3 yAxis = Vector3::Cross(z, xAxis);
    return FromBasis(xAxis, yAxis, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite vectors have no cross product to turn about, so any perpendicular axis serves; up
    // replaces right when `a` lies along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion scaled by 2 * cos(angle / 2); normalizing removes that factor without
    // trigonometry.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(theta) nears zero here and would spoil the division below, so a normalized straight
    // blend stands in.
    if (d > 0.9995f) {
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product of unit quaternions just above 1, where acos gives NaN.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. A negative maxDegrees gives a negative
    // t and turns away from `to`.
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Half-angle sums: for q = Y*X*Z, w+x and y-z carry (y-z)/2, w-x and y+z carry (y+z)/2,
    // which stays well conditioned up to the gimbal pole (reading the matrix with asin does not).
    Quaternion q = Normalize(*this);
    float a = std::hypot(q.w + q.x, q.y - q.z);
    float b = std::hypot(q.w - q.x, q.y + q.z);
    // a * b is the cosine of the pitch and never negative, so pitch stays within -90..90 before
    // wrapping; -30 comes out as 330.
    float ex = std::atan2(2 * (q.w * q.x - q.y * q.z), a * b);
    float halfSum = std::atan2(q.y + q.z, q.w - q.x);
    float halfDiff = std::atan2(q.y - q.z, q.w + q.x);
    // At the pole only one of the two is defined: put the whole turn into yaw.
    if (b < 1e-6f) {
        halfSum = halfDiff;
    } else if (a < 1e-6f) {
        halfDiff = halfSum;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360((halfSum + halfDiff) * kRad2Deg),
            Wrap360((halfSum - halfDiff) * kRad2Deg)};
}

// The angle comes out in 0..360, above 180 when w is negative. With almost no turn the axis is
// undefined, so right is returned to keep it a unit vector.
void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (s < 1e-7f) {
        degrees = 0;
        axis = Vector3::right();
        return;
    }
    degrees = 2.0f * std::atan2(s, q.w) * kRad2Deg;
    axis = Vector3{q.x, q.y, q.z} / s;
}

}  // namespace engine
