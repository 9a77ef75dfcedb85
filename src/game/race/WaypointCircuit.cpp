/*
 * Builds a table of route points and distances from the waypoints' positions, then answers
 * distance queries from it through RouteRules. The table is a snapshot: a waypoint moved later
 * counts only after CachePositionsAndDistances runs again, as it does in Awake and
 * AddWaypointsFromChildren. Position queries also overwrite the lookup members, so those describe
 * the latest query only.
 */
#include "game/race/WaypointCircuit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Log.h"
#include "game/race/RouteRules.h"

namespace game {

void WaypointList::Describe(engine::TypeBuilder<WaypointList>& c) {
    c.FIELD(circuit).FIELD(items);
}

void WaypointCircuit::Awake() {
    if (!waypointList.circuit) waypointList.circuit = this;
    CachePositionsAndDistances();
}

void WaypointCircuit::CachePositionsAndDistances() {
    std::vector<engine::Vector3> positions;
    for (const auto& item : waypointList.items)
        if (item) positions.push_back(item->transform().position());
    if (positions.size() != waypointList.items.size())
        log().Warning("WaypointCircuit " + gameObject().path() +
                      ": missing waypoints are left out of the route");
    RouteRules::Geometry g = RouteRules::BuildGeometry(positions);
    // An empty geometry sets the count to 0 even if some positions were read, so the count agrees
    // with the tables.
    numPoints = g.points.empty() ? 0 : static_cast<int32_t>(positions.size());
    points = std::move(g.points);
    distances = std::move(g.distances);
    Length = 0;  // filled again on first use
    if (numPoints < 2)
        log().Warning("WaypointCircuit " + gameObject().path() +
                      ": a route needs at least 2 waypoints; progress stays at 0");
}

float WaypointCircuit::RouteLength() {
    // The table has one entry more than there are waypoints: with 4 of them, distances[4] is the
    // whole loop. A Length of 0 means not measured yet, and the size check keeps the index inside
    // the table.
    if (Length == 0 && numPoints >= 2 && distances.size() == static_cast<size_t>(numPoints) + 1)
        Length = distances[static_cast<size_t>(numPoints)];
    return Length;
}

engine::Vector3 WaypointCircuit::GetRoutePosition(float distance) {
    const RouteRules::Lookup r = RouteRules::PositionAt(points, distances, RouteLength(), distance);
    p0n = r.p0;
    p1n = r.p1;
    p2n = r.p2;
    p3n = r.p3;
    i = r.t;
    P0 = r.P0;
    P1 = r.P1;
    P2 = r.P2;
    P3 = r.P3;
    return r.position;
}

RoutePoint WaypointCircuit::GetRoutePoint(float distance) {
    RoutePoint p;
    p.position = GetRoutePosition(distance);
    // The direction is the chord to a point 0.1 further along. This second lookup leaves the
    // lookup members at distance + 0.1, not at distance.
    p.direction = (GetRoutePosition(distance + 0.1f) - p.position).normalized();
    return p;
}

void WaypointCircuit::AddWaypointsFromChildren() {
    std::vector<engine::GameObject*> children;
    for (const auto& child : gameObject().children()) children.push_back(child.get());
    // The sort is stable, so children whose names compare equal keep their hierarchy order.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::GameObject* a, const engine::GameObject* b) {
                         return RouteRules::WaypointNameLess(a->name(), b->name());
                     });
    waypointList.items.assign(children.begin(), children.end());
    waypointList.circuit = this;
    CachePositionsAndDistances();
}

void WaypointCircuit::Describe(engine::TypeBuilder<WaypointCircuit>& c) {
    c.FIELD(waypointList)
        .FIELD(distances)
        .FIELD(numPoints)
        .FIELD(points)
        .FIELD(Length)
        .FIELD(p0n)
        .FIELD(p1n)
        .FIELD(p2n)
        .FIELD(p3n)
        .FIELD(i)
        .FIELD(P0)
        .FIELD(P1)
        .FIELD(P2)
        .FIELD(P3)
        .FIELD(showPath)
        .FIELD(pathSmoothness)
        .FIELD(pathColor)
        .METHOD(GetRoutePosition)
        .METHOD(AddWaypointsFromChildren)
        .METHOD(CachePositionsAndDistances);
}

}  // namespace game
