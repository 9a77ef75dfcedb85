/*
 * Passes the sphere's centre and radius on as a plain shape description and exposes the radius to
 * reflection.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& c) {
    c.base<Collider>().FIELD(radius);
}

}  // namespace engine
