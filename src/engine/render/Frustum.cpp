#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& m) {
    // Each plane is the last row plus or minus one of the others (clip space -w..w).
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        Vector3 n{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
                  m.at(3, 2) + sign * m.at(row, 2)};
        float d = m.at(3, 3) + sign * m.at(row, 3);
        float len = n.magnitude();
        planes_[i] = len > 0 ? Plane{n / len, d / len} : Plane{n, d};
    }
}

bool Frustum::MaySee(Vector3 c, float r) const {
    for (const Plane& p : planes_)
        if (Vector3::Dot(p.n, c) + p.d < -r) return false;
    return true;
}

}  // namespace engine
