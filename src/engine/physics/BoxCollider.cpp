/*
 * Turns a box's fields into the shape description BulletScene builds from.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    // Left unscaled: BulletScene passes the transform's lossyScale separately.
    s.size = size;
    return s;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& c) {
    c.base<Collider>().FIELD(size);
}

}  // namespace engine
