#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/race/Ranker.h"

/// The route's geometry (distance table, Catmull-Rom positions), race
/// completion and the order of the ranking.
namespace game::RouteRules {

/// The cached geometry of a closed route of n waypoints: n + 1 positions (the
/// last repeats the first) and n + 1 cumulative distances (the last is the loop length).
struct Geometry {
    std::vector<engine::Vector3> points;
    std::vector<float> distances;
};

/// The geometry of the closed polygon through the waypoints; empty for fewer than two.
Geometry BuildGeometry(const std::vector<engine::Vector3>& waypoints);

/// A position lookup with the values it used: the four point indices, the
/// interpolation factor, the four points and the result.
struct Lookup {
    int p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    float t = 0;
    engine::Vector3 P0, P1, P2, P3;
    engine::Vector3 position;
};

/// `distance` wrapped into [0, length); 0 for a non-positive length or a non-finite distance.
float WrapDistance(float distance, float length);

/// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                           engine::Vector3 p3, float t);

/// The route position at a distance along a route of that length; a route that
/// cannot be measured (fewer than two points, length 0) gives its first point or zero.
Lookup PositionAt(const std::vector<engine::Vector3>& points, const std::vector<float>& distances,
                  float length, float distance);

/// Completion in percent rounded to two decimals (halves to even); 0 when the
/// race length (route length × laps) is not positive.
float Completion(float progressDistance, float routeLength, int totalLaps);

/// A percentage rounded to two decimals, halves to the even neighbour.
float RoundCompletion(float percent);

/// Waypoint names in ordinary string order: "A1" < "A10" < "A2".
bool WaypointNameLess(const std::string& a, const std::string& b);

/// The record of `racer` in the ranking: its own, else an empty one claimed
/// for it, else a new one at the end.
Ranker& RecordFor(std::vector<Ranker>& ranks, engine::GameObject* racer);

/// Orders the ranking best first: active racers by completion (or speed
/// record), then racers out of the race, then empty records; equal entries
/// keep their previous order.
void Order(std::vector<Ranker>& ranks, const std::function<bool(const Ranker&)>& isActive,
           bool bySpeed);

/// The drift position of a score against the gold, silver and bronze thresholds (1 to 4).
int DriftRank(float points, float gold, float silver, float bronze);

}  // namespace game::RouteRules
