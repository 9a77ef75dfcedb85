#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsProxy;

/// The nearest hit along a ray, filtered by layer mask, triggers and an
/// ignored body; boxes are tested exactly rather than by Bullet's convex cast.
class RayQuery : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayQuery(const btVector3& from, const btVector3& to, int32_t m, bool t, const Rigidbody* i)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t), ignore(i) {}
    bool needsCollision(btBroadphaseProxy* bp) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override;

    Collider* collider = nullptr;  // what was hit

  private:
    // An exact slab test of a static box; keeps the hit when it is the nearest so far.
    void HitBox(PhysicsProxy& p);

    int32_t mask;
    bool triggers;
    const Rigidbody* ignore;
};

}  // namespace engine
