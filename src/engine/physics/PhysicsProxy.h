#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

class WheelCollider;

/// The Bullet object behind a body (a compound of its solid colliders) or
/// behind one static collider or trigger, with what it was built from.
struct PhysicsProxy {
    enum class Role { Body, Static, Trigger };
    Role role = Role::Static;
    Rigidbody* body = nullptr;  // Body: itself; Trigger: the body it follows, if any
    Collider* collider = nullptr;
    std::vector<Collider*> children;  // Body: its solid colliders, ids ascending
    std::vector<Collider*> compound;  // compound child index to collider
    std::vector<uint64_t> childRel;
    std::vector<ColliderShape> childSpecs;
    std::vector<Vector3> childScales;
    std::vector<WheelCollider*> wheels;
    ShapeFactory shapes;
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigid = nullptr;
    uint64_t seenVersion = 0;
    int layer = 0;
    bool kinematic = false;
    bool inWorld = false;
    ColliderShape spec;
    Vector3 scale;
    float mass = -1;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 com;
    Vector3 preVelocity;
    float stillFor = 0;            // seconds the body has been still and unpushed
    bool asleep = false;           // out of Bullet's work until woken
    bool sleptWithGravity = true;  // a body floating at rest falls when gravity comes on

    bool dynamic() const { return role == Role::Body && !kinematic; }
    Collider* ColliderAt(int index) const {
        if (role != Role::Body) return collider;
        if (index >= 0 && index < static_cast<int>(compound.size())) return compound[index];
        return compound.size() == 1 ? compound[0] : nullptr;
    }
};

/// The proxy a Bullet object or broadphase entry stands for.
inline PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsProxy*>(o->getUserPointer()) : nullptr;
}
inline PhysicsProxy* ProxyOf(const btBroadphaseProxy* bp) {
    return ProxyOf(static_cast<const btCollisionObject*>(bp->m_clientObject));
}

}  // namespace engine
