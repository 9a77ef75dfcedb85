#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A triangle mesh (static or kinematic only) or, with `convex`, the hull of
/// its vertices (allowed on moving bodies).
class MeshCollider : public Collider {
  public:
    bool convex = false;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;  // three vertex indices per triangle

    /// Replaces the mesh; the world rebuilds the shape at its next step.
    void SetMesh(std::vector<Vector3> v, std::vector<int32_t> t);
    ColliderShape shape() const override;
    static void Describe(TypeBuilder<MeshCollider>& c);

  private:
    uint64_t meshVersion_ = 1;
};

}  // namespace engine
