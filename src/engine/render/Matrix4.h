#pragma once
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A 4 × 4 matrix in column-major order (as GL takes it), for transforms and
/// projections in the engine's left-handed space (x right, y up, z forward).
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }
    /// Translation, then rotation, then scale applied to a point (scale first).
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// A perspective projection looking along +z; depth maps near..far to -1..1.
    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    /// The view matrix of a camera at `position` turned by `rotation` (no scale).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    /// An orthographic projection of the box left..right, bottom..top, near..far.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane,
                         float farPlane);
    /// The inverse, or the identity when the matrix is singular.
    static Matrix4 Inverse(const Matrix4& a);

    /// Element at a row and column.
    constexpr float& at(int row, int col) { return m[col * 4 + row]; }
    constexpr float at(int row, int col) const { return m[col * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const;
    /// A point through the full matrix, divided by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// A point through the affine part (no projection).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// A direction through the upper 3 × 3 part.
    Vector3 MultiplyVector(Vector3 v) const;
    /// The w a point gets (its depth in front of a perspective camera).
    float W(Vector3 p) const;
};

}  // namespace engine
