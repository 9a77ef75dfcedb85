#include "game/race/WaypointCircuit.h"

namespace game {

void WaypointList::Describe(engine::TypeBuilder<WaypointList>& c) {
    c.FIELD(circuit).FIELD(items);
}

void WaypointCircuit::Awake() {}
RoutePoint WaypointCircuit::GetRoutePoint(float) { return {}; }
engine::Vector3 WaypointCircuit::GetRoutePosition(float) { return {}; }
void WaypointCircuit::AddWaypointsFromChildren() {}
void WaypointCircuit::CachePositionsAndDistances() {}
float WaypointCircuit::RouteLength() { return Length; }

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
        .METHOD(AddWaypointsFromChildren);
}

}  // namespace game
