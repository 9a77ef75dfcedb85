/*
 * Turns collider descriptions into Bullet shapes and keeps them alive for the caller, who gets
 * plain pointers. Make is the entry point: it takes the absolute scale, builds boxes, spheres and
 * capsules on the spot and passes meshes and hulls on to their own builders. Finished shapes end
 * up in shapes_, while the triangle data of meshes goes to meshes_, since Bullet refers to that
 * data instead of copying it. The pointers stay valid until Clear or the end of the factory, so
 * bodies must let go of their shapes before then.
 */
#include "engine/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Floor for half sizes and radii, so a zero size or scale still gives a shape with some volume.
constexpr float kMinExtent = 0.001f;
constexpr float kDefaultMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

// The returned pointer survives later growth of the vector, because that moves the unique_ptr and
// not the shape it owns.
btCollisionShape* ShapeFactory::Keep(std::unique_ptr<btCollisionShape> s) {
    shapes_.push_back(std::move(s));
    return shapes_.back().get();
}

// Stores the compound itself because Keep would hand back the base type. Bullet's compound does
// not delete its children, so they need an owner too, such as this factory.
btCompoundShape* ShapeFactory::MakeCompound() {
    auto c = std::make_unique<btCompoundShape>(true);
    btCompoundShape* raw = c.get();
    shapes_.push_back(std::move(c));
    return raw;
}

// Shapes go first because mesh shapes point into the triangle data released after them.
void ShapeFactory::Clear() {
    shapes_.clear();
    meshes_.clear();
}

btCollisionShape* ShapeFactory::Make(const ColliderShape& spec, Vector3 scale, std::string& error) {
    // Sign is dropped once here, so the code below can treat the scale as plain sizes and compare
    // axes with max.
    scale = Abs(scale);
    switch (spec.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Vector3::Max(Abs(Vector3::Scale(spec.size, scale)) * 0.5f,
                                        {kMinExtent, kMinExtent, kMinExtent});
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // Bullet keeps the margin inside the box; thin boxes need a thinner one.
            float smallest = std::min({half.x, half.y, half.z});
            // A box 0.02 thick has a half extent of 0.01 and gets a margin of 0.005 instead of
            // 0.04.
            box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
            return Keep(std::move(box));
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::fabs(spec.radius) * std::max({scale.x, scale.y, scale.z});
            return Keep(std::make_unique<btSphereShape>(std::max(r, kMinExtent)));
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(spec.direction, 0, 2);
            float along = scale[axis];
            // The remainder picks the two other axes: for axis 1 these are 2 and 0. The larger one
            // wins, which keeps the cross-section round.
            float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            float r = std::max(std::fabs(spec.radius) * across, kMinExtent);
            // The collider's height includes both caps but Bullet's does not. Height 2 with radius
            // 0.5 leaves a cylinder of 1; height 0.8 would give -0.2, so it becomes 0 and the
            // capsule is a sphere.
            float cylinder = std::max(std::fabs(spec.height) * along - 2 * r, 0.0f);
            if (axis == 0) return Keep(std::make_unique<btCapsuleShapeX>(r, cylinder));
            if (axis == 2) return Keep(std::make_unique<btCapsuleShapeZ>(r, cylinder));
            return Keep(std::make_unique<btCapsuleShape>(r, cylinder));
        }
        case ColliderShape::Kind::Mesh:
            return MakeMesh(spec, scale, error);
        case ColliderShape::Kind::ConvexMesh:
            return MakeHull(spec, scale, error);
        case ColliderShape::Kind::None:
            break;
    }
    // Kind None also ends here, with error left as it was, so null alone does not mean a failure.
    return nullptr;
}

btCollisionShape* ShapeFactory::MakeMesh(const ColliderShape& spec, Vector3 scale,
                                         std::string& error) {
    const auto* v = spec.vertices;
    const auto* t = spec.triangles;
    if (!v || !t || t->empty() || t->size() % 3 != 0) {
        error = "a mesh needs triangles as a multiple of three vertex indices";
        return nullptr;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    const int32_t n = static_cast<int32_t>(v->size());
    for (size_t i = 0; i < t->size(); i += 3) {
        int32_t a = (*t)[i], b = (*t)[i + 1], c = (*t)[i + 2];
        // Checked before the vertices are read. On a bad index the local mesh is freed and nothing
        // has been stored yet; an index failing at i = 6 is reported as triangle 2.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            error = "triangle " + std::to_string(i / 3) + " names a vertex that does not exist";
            return nullptr;
        }
        mesh->addTriangle(Bt(Vector3::Scale((*v)[a], scale)), Bt(Vector3::Scale((*v)[b], scale)),
                          Bt(Vector3::Scale((*v)[c], scale)));
    }
    // The shape keeps the raw mesh pointer, which stays good when the unique_ptr moves into
    // meshes_.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    meshes_.push_back(std::move(mesh));
    return Keep(std::move(shape));
}

btCollisionShape* ShapeFactory::MakeHull(const ColliderShape& spec, Vector3 scale,
                                         std::string& error) {
    if (!spec.vertices || spec.vertices->size() < 4) {
        error = "a convex mesh needs at least four vertices";
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounding box update, which would otherwise run again for each
    // point.
    for (Vector3 p : *spec.vertices) hull->addPoint(Bt(Vector3::Scale(p, scale)), false);
    // The margin lies outside the points: keep it thin so a hull rests where its vertices are.
    hull->setMargin(kHullMargin);
    // Has to follow both the points and the margin, as the cached box is computed from them.
    hull->recalcLocalAabb();
    return Keep(std::move(hull));
}

}  // namespace engine
