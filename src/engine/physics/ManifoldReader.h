#pragma once
#include <btBulletDynamicsCommon.h>

#include <functional>

#include "engine/math/Vector3.h"

namespace engine {

class ContactTracker;
struct PhysicsProxy;

/// Reads the touching collider pairs out of Bullet's contact manifolds after a step.
class ManifoldReader {
  public:
    using VelocityOf = std::function<Vector3(const PhysicsProxy&)>;

    /// Reports each pair once per manifold: triggers only while overlapping,
    /// solid pairs only when one side is a moving body.
    static void Report(const btCollisionDispatcher& dispatcher, const VelocityOf& velocity,
                       ContactTracker& out);
};

}  // namespace engine
