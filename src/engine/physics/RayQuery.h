#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "engine/physics/PhysicsProxy.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// The nearest hit along a ray, filtered by layer mask, triggers, an ignored
/// body and an ignored object (with everything below it); boxes are tested
/// exactly rather than by Bullet's convex cast.
class RayQuery : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayQuery(const btVector3& from, const btVector3& to, int32_t m, bool t, const Rigidbody* i,
             const GameObject* io = nullptr)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t), ignore(i), ignoreObject(io) {}
    bool needsCollision(btBroadphaseProxy* bp) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override;
    /// Whether the object can be left out without looking at it: it could
    /// never give a hit. Has no side effects, unlike needsCollision.
    bool Excludes(const PhysicsProxy* p) const {
        if (!p || (ignore && p->body == ignore)) return true;
        if (!triggers && p->role == PhysicsProxy::Role::Trigger) return true;
        if (ignoreObject && Ignored(p)) return true;
        // A lone collider on a masked-out layer could never be the hit.
        return p->role != PhysicsProxy::Role::Body && !(static_cast<uint32_t>(mask) & LayerBit(*p));
    }

    Collider* collider = nullptr;  // what was hit

  private:
    static uint32_t LayerBit(const PhysicsProxy& p);
    // Below the ignored object: the whole body when the body is, else the one collider.
    bool Ignored(const PhysicsProxy* p) const;
    bool Below(const Collider& c) const;
    // An exact slab test of a static box; keeps the hit when it is the nearest so far.
    void HitBox(PhysicsProxy& p);

    int32_t mask;
    bool triggers;
    const Rigidbody* ignore;
    const GameObject* ignoreObject;
};

}  // namespace engine
