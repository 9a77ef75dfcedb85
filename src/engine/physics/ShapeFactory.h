#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Builds Bullet shapes from collider shapes at a given scale and owns them,
/// with the triangle data they point into.
class ShapeFactory {
  public:
    /// The shape, or null with the reason in `error` (bad mesh, empty hull).
    btCollisionShape* Make(const ColliderShape& spec, Vector3 scale, std::string& error);
    btCompoundShape* MakeCompound();
    void Clear();

  private:
    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> s);
    btCollisionShape* MakeMesh(const ColliderShape& spec, Vector3 scale, std::string& error);
    btCollisionShape* MakeHull(const ColliderShape& spec, Vector3 scale, std::string& error);

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
};

}  // namespace engine
