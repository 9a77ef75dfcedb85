/*
 * Holds no state of its own: callers keep the path, the counter and the target and pass them in.
 * The counter is the index of the point being headed for, so Follow raises it on arrival and
 * PutBack looks one place before it.
 */
#include "game/ringrace/CheckpointRoute.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ringrace/RingRaceRules.h"

namespace game::CheckpointRoute {

std::vector<Object> PointsUnder(engine::GameObject* group) {
    std::vector<Object> out;
    if (!group) return out;
    group->ForEachInHierarchy([&](engine::GameObject& o) {
        // Objects at any depth count as points. Inactive ones get no index, so a point switched
        // off before the route is read moves the later ones down by one.
        if (&o != group && o.activeInHierarchy()) out.emplace_back(&o);
    });
    return out;
}

Object PointAt(const std::vector<Object>& path, int32_t counter) {
    auto index = RingRaceRules::TargetIndex(counter, path.size());
    return index ? path[*index] : nullptr;
}

void Follow(const engine::GameObject& self, const std::vector<Object>& path, int32_t& counter,
            Object& target, float reach) {
    // A route that is empty, or a counter the designer set past its end, has no target.
    if (!target) return;
    const float distance =
        (self.transform().position() - target->transform().position()).magnitude();
    if (!RingRaceRules::ReachesNextPoint(distance, reach, counter, path.size())) return;
    ++counter;
    target = PointAt(path, counter);
}

engine::GameObject& CraftRoot(engine::GameObject& object) {
    auto* body = object.GetComponentInParent<engine::Rigidbody>();
    return body ? body->gameObject() : object;
}

engine::GameObject& CraftOf(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

// With a counter of 3 the craft goes to path[2]; with 0 no point has been reached and it stays
// where it is.
void PutBack(engine::GameObject& craft, const std::vector<Object>& path, int32_t counter) {
    auto index = RingRaceRules::LastReachedIndex(counter, path.size());
    if (!index || !path[*index]) return;
    // Only the position: rotation and motion are left to the physics.
    craft.transform().SetPosition(path[*index]->transform().position());
}

}  // namespace game::CheckpointRoute
