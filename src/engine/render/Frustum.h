#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/render/Matrix4.h"

namespace engine {

/// The six planes of a view-projection, for skipping what a camera cannot see.
class Frustum {
  public:
    explicit Frustum(const Matrix4& viewProjection);
    /// False only when the sphere lies wholly outside.
    bool MaySee(Vector3 centre, float radius) const;

  private:
    struct Plane {
        Vector3 n;
        float d;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace engine
