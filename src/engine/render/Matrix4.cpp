/*
 * Builds and applies the matrices that carry points from an object's space to the world, the
 * camera and the projection. Points are columns on the right, so in a product the right-hand
 * matrix acts first: projection * view * object. Translation sits in the fourth column, and the
 * fourth row gives w, which MultiplyPoint divides by and the two lighter multiplications leave
 * out. Since a new Matrix4 is the identity, builders set only the elements that differ, or clear
 * it first.
 */
#include "engine/render/Matrix4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4 Matrix4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Each column of the upper part is where a scaled unit axis lands after the turn; scaling
    // before rotating keeps the scale on the object's own axes.
    Vector3 x = q * Vector3{s.x, 0, 0};
    Vector3 y = q * Vector3{0, s.y, 0};
    Vector3 z = q * Vector3{0, 0, s.z};
    Matrix4 r;
    // Every group of four is a column, not a row, so the position fills the fourth column.
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
    return r;
}

Matrix4 Matrix4::Perspective(float fovY, float aspect, float n, float f) {
    // The cotangent of half the angle: 90 degrees gives 1, so a point as high as it is deep lands
    // on the top edge.
    float t = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    Matrix4 r;
    // Clears the identity's ones; a 1 left at (3, 3) would be added to the depth in w.
    r.m.fill(0);
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    // With near 1 and far 3 these two elements are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1.
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2 * f * n / (f - n);
    r.at(3, 2) = 1;  // w = view-space z: the camera looks along +z
    return r;
}

Matrix4 Matrix4::View(Vector3 p, Quaternion q) {
    // Inverse of a rigid transform: the transposed rotation, then the negated position.
    Quaternion inv = Quaternion::Inverse(q.normalized());
    Matrix4 r = TRS({}, inv, Vector3::one());
    // The position is turned as well, because the rotation acts before this translation is added.
    // An unturned camera at z = -5 gives +5, which puts the world's origin 5 in front of it.
    Vector3 t = inv * (-p);
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4 o;
    // The last row stays that of the identity, so w is 1 and size does not depend on depth.
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = 2 / (f - n);
    // Moves the middle of the box to 0: for 0..10 the scale is 0.2 and the offset -1, so 0 maps to
    // -1 and 10 to 1.
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Row of this matrix by column of the other, so the result applies `o` first.
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    Vector3 a = MultiplyPoint3x4(p);
    float w = W(p);
    // A w near zero would blow the point up, so it comes back undivided. A negative w, behind a
    // perspective camera, still divides and mirrors the point.
    return std::fabs(w) > 1e-12f ? a / w : a;
}

Vector3 Matrix4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    // Leaves out the fourth column, so moving an object does not change its directions; scale
    // still changes their length.
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

float Matrix4::W(Vector3 p) const {
    return at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
}

Matrix4 Matrix4::Inverse(const Matrix4& a) {
    // Cofactor expansion (as in the well-known MESA gluInvertMatrix).
    const auto& s = a.m;
    // Collects the transposed cofactors; they become the inverse only after the division by the
    // determinant below.
    std::array<float, 16> inv{};
    inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] +
             s[9] * s[7] * s[14] + s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
    inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] -
             s[8] * s[7] * s[14] - s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
    inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] +
             s[8] * s[7] * s[13] + s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
    inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] -
              s[8] * s[6] * s[13] - s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
    inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] -
             s[9] * s[3] * s[14] - s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
    inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] +
             s[8] * s[3] * s[14] + s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
    inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] -
             s[8] * s[3] * s[13] - s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
    inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] +
              s[8] * s[2] * s[13] + s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
    inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
             s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
    inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] -
             s[4] * s[3] * s[14] - s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
    inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] +
              s[4] * s[3] * s[13] + s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
    inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] -
              s[4] * s[2] * s[13] - s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
    inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] -
             s[5] * s[3] * s[10] - s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
    inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
             s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
    inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
              s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
    inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
              s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
    // Expands the determinant along the first column, reusing four cofactors already computed.
    float det = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
    // The limit is absolute: a zero scale on one axis ends here, but so does an even scale of
    // 1e-11, whose determinant is 1e-33.
    if (std::fabs(det) < 1e-30f) return Identity();
    Matrix4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace engine
