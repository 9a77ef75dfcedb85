#include "engine/physics/RayQuery.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {

uint32_t RayQuery::LayerBit(const PhysicsProxy& p) {
    return 1u << (p.collider->gameObject().layer() & 31);
}

bool RayQuery::Below(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o == ignoreObject) return true;
    return false;
}

bool RayQuery::Ignored(const PhysicsProxy* p) const {
    if (p->role != PhysicsProxy::Role::Body) return p->collider && Below(*p->collider);
    // A body's colliders all sit at or below its object; some of them may still be
    // below the ignored object when the body's object is not (addSingleResult).
    if (!p->body) return false;
    for (const GameObject* o = &p->body->gameObject(); o; o = o->parent())
        if (o == ignoreObject) return true;
    return false;
}

bool RayQuery::needsCollision(btBroadphaseProxy* bp) const {
    PhysicsProxy* p = ProxyOf(bp);
    if (Excludes(p)) return false;
    if (p->role != PhysicsProxy::Role::Body && p->shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Bullet's convex ray cast loses about 1e-4 of a shape's size: on
        // a water box kilometres wide that is a bumpy surface. Boxes get an
        // exact slab test instead.
        const_cast<RayQuery*>(this)->HitBox(*p);
        return false;
    }
    return true;
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) {
    PhysicsProxy* p = ProxyOf(r.m_collisionObject);
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = p ? p->ColliderAt(index) : nullptr;
    // Rays starting inside a collider do not hit it.
    if (!c || r.m_hitFraction <= 0 || (c->isTrigger && !triggers) || (ignoreObject && Below(*c)) ||
        !(static_cast<uint32_t>(mask) & (1u << (c->gameObject().layer() & 31))))
        return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
}

void RayQuery::HitBox(PhysicsProxy& p) {
    const btTransform& t = p.object->getWorldTransform();
    btVector3 half = static_cast<btBoxShape*>(p.shape)->getHalfExtentsWithMargin();
    btVector3 from = t.invXform(m_rayFromWorld);
    btVector3 dir = t.getBasis().transpose() * (m_rayToWorld - m_rayFromWorld);
    float enter = 0, leave = 1;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (std::fabs(from[i]) > half[i]) return;
            continue;
        }
        float a = (-half[i] - from[i]) / dir[i];
        float b = (half[i] - from[i]) / dir[i];
        float s = -1;
        if (a > b) std::swap(a, b), s = 1;
        if (a > enter) enter = a, axis = i, sign = s;
        leave = std::min(leave, b);
        if (enter > leave) return;
    }
    // A ray starting inside the box does not hit it.
    if (axis < 0 || enter >= m_closestHitFraction) return;
    Collider* c = p.collider;
    if (!(static_cast<uint32_t>(mask) & (1u << (c->gameObject().layer() & 31)))) return;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    m_closestHitFraction = enter;
    m_collisionObject = p.object.get();
    m_hitNormalWorld = t.getBasis() * n;
    m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, enter);
    collider = c;
}

}  // namespace engine
