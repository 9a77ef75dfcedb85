#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/RoutePoint.h"

namespace game {

class WaypointCircuit;

/// The waypoints of a route in route order, with a reference back to the route.
struct WaypointList {
    engine::Ptr<WaypointCircuit> circuit;
    std::vector<engine::Ptr<engine::GameObject>> items;

    static void Describe(engine::TypeBuilder<WaypointList>& c);
};

/// The closed race route: a smooth curve through its waypoints, measured in
/// distance along the route. Sits on the race manager's path container.
class WaypointCircuit : public engine::Component {
  public:
    WaypointList waypointList;
    std::vector<float> distances;

  private:
    int32_t numPoints = 0;

  public:
    std::vector<engine::Vector3> points;

  private:
    float Length = 0;
    int32_t p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    engine::Vector3 P0, P1, P2, P3;

  public:
    bool showPath = true;
    float pathSmoothness = 100;
    engine::Color pathColor{1, 0.92f, 0.016f, 1};

    void Awake() override;

    /// The route point (position and direction) at a route distance.
    RoutePoint GetRoutePoint(float distance);
    /// The position on the route at a distance along it, wrapped round the loop.
    engine::Vector3 GetRoutePosition(float distance);
    /// The waypoints in route order.
    const std::vector<engine::Ptr<engine::GameObject>>& Waypoints() const {
        return waypointList.items;
    }
    /// Design tool: the direct children, sorted by name, become the waypoints.
    void AddWaypointsFromChildren();
    /// Reads the waypoints again and rebuilds the distance table.
    void CachePositionsAndDistances();

    /// The loop length; 0 for a route that cannot be measured.
    float RouteLength();
    /// The number of waypoints in the cached geometry.
    int32_t pointCount() const { return numPoints; }

    static void Describe(engine::TypeBuilder<WaypointCircuit>& c);
};

}  // namespace game
