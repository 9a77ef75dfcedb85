#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A point on the route and the unit direction in which the route runs there.
struct RoutePoint {
    engine::Vector3 position;
    engine::Vector3 direction;

    static void Describe(engine::TypeBuilder<RoutePoint>& c) { c.FIELD(position).FIELD(direction); }
};

}  // namespace game
