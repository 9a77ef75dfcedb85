#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

/// What the two route followers share: reading a route, heading for its
/// points one after the other, and putting a craft back at a reached point.
namespace game::CheckpointRoute {

using Object = engine::Ptr<engine::GameObject>;

/// The route under `group`: every active object below it, in hierarchy order.
std::vector<Object> PointsUnder(engine::GameObject* group);
/// The route point at `counter`, or empty past either end of the route.
Object PointAt(const std::vector<Object>& path, int32_t counter);
/// Moves on to the next point when `self` is within `reach` of the target;
/// the last point stays the target for good.
void Follow(const engine::GameObject& self, const std::vector<Object>& path, int32_t& counter,
            Object& target, float reach);
/// The object that carries the craft's rigid body (the object itself without one).
engine::GameObject& CraftRoot(engine::GameObject& object);
/// The craft a collider belongs to: its rigid body's object, or its own object.
engine::GameObject& CraftOf(engine::Collider& collider);
/// Puts the craft at the last route point reached (counter − 1); nothing before the first.
void PutBack(engine::GameObject& craft, const std::vector<Object>& path, int32_t counter);

}  // namespace game::CheckpointRoute
