/*
 * Turns Bullet's contact manifolds into ContactSample records for the tracker. Both bodies of a
 * manifold lead to proxies, each contact point's child indices pick the two colliders, and points
 * of the same collider pair are gathered before being reported. Body 0 supplies side a and body 1
 * side b throughout.
 */
#include "engine/physics/ManifoldReader.h"

#include <algorithm>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {

namespace {
Vector3 Wr(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
}  // namespace

void ManifoldReader::Report(const btCollisionDispatcher& dispatcher, const VelocityOf& velocity,
                            ContactTracker& out) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsProxy* p0 = ProxyOf(m->getBody0());
        const PhysicsProxy* p1 = ProxyOf(m->getBody1());
        if (!p0 || !p1) continue;
        // One manifold can cover several collider pairs, because a body is a compound of its
        // colliders, so points are grouped per pair here.
        std::vector<ContactSample> samples;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = p0->ColliderAt(pt.m_index0);
            Collider* c1 = p1->ColliderAt(pt.m_index1);
            if (!c0 || !c1) continue;
            bool trigger = c0->isTrigger || c1->isTrigger;
            // A trigger point with a positive distance is a gap, not an overlap, so it is dropped.
            if (trigger ? pt.getDistance() > 0 : !(p0->dynamic() || p1->dynamic())) continue;
            auto s = std::find_if(samples.begin(), samples.end(),
                                  [&](const ContactSample& x) { return x.a == c0 && x.b == c1; });
            if (s == samples.end()) {
                samples.push_back({c0, c1, trigger, {}, {}, velocity(*p1) - velocity(*p0)});
                s = samples.end() - 1;
            }
            Vector3 normal = Wr(pt.m_normalWorldOnB);  // from body 1 toward body 0
            Vector3 mid = (Wr(pt.getPositionWorldOnA()) + Wr(pt.getPositionWorldOnB())) * 0.5f;
            s->points.push_back({mid, normal, pt.getDistance(), c0, c1});
            // Sums over the pair's points: impulses 3 and 5 along (0, 1, 0) give (0, 8, 0).
            s->impulse += normal * pt.getAppliedImpulse();
        }
        for (ContactSample& s : samples) out.Report(std::move(s));
    }
}

}  // namespace engine
