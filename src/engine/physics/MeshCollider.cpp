#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> v, std::vector<int32_t> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    ++meshVersion_;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh;
    s.center = center;
    s.vertices = &vertices;
    s.triangles = &triangles;
    // Sizes too, so a mesh edited field by field is rebuilt as well.
    s.size = {static_cast<float>(vertices.size()), static_cast<float>(triangles.size()), 0};
    s.meshVersion = meshVersion_;
    return s;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& c) {
    c.base<Collider>().FIELD(convex).FIELD(vertices).FIELD(triangles);
}

}  // namespace engine
