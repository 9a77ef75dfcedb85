/*
 * Holds stateless helpers for measuring a closed route and ranking its racers. BuildGeometry turns
 * waypoints into matching tables of points and cumulative distances, and PositionAt searches those
 * tables to place a distance on a smooth curve. The remaining functions turn progress into a
 * percentage, find or create a racer's record, sort the records and grade a drift score.
 */
#include "game/race/RouteRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace game::RouteRules {

using engine::Vector3;

Geometry BuildGeometry(const std::vector<Vector3>& waypoints) {
    Geometry g;
    const size_t n = waypoints.size();
    if (n < 2) return g;
    g.points.resize(n + 1);
    g.distances.resize(n + 1);
    float accumulated = 0;
    // The extra pass at i = n stores waypoint 0 again along with the full loop length. A square
    // with sides of 10 gives the distances 0, 10, 20, 30, 40.
    for (size_t i = 0; i <= n; ++i) {
        Vector3 a = waypoints[i % n];
        Vector3 b = waypoints[(i + 1) % n];
        g.points[i] = a;
        g.distances[i] = accumulated;
        accumulated += Vector3::Distance(a, b);
    }
    return g;
}

float WrapDistance(float distance, float length) {
    if (!(length > 0) || !std::isfinite(distance) || !std::isfinite(length)) return 0;
    // Flooring makes negative distances wrap from the end: with length 40, -5 becomes 35 and 45
    // becomes 5.
    return distance - std::floor(distance / length) * length;
}

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    // The slope at p1 is half of p2 - p0 and at p2 half of p3 - p1, so adjoining spans meet
    // without a kink.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Lookup PositionAt(const std::vector<Vector3>& points, const std::vector<float>& distances,
                  float length, float distance) {
    Lookup r;
    const int n = static_cast<int>(points.size()) - 1;
    // n is the number of waypoints, since the tables hold one entry more. Mismatched tables are
    // refused before they are indexed.
    if (n < 2 || static_cast<int>(distances.size()) != n + 1 || !(length > 0)) {
        if (!points.empty()) r.position = points[0];
        return r;
    }
    const float d = WrapDistance(distance, length);
    // The first entry not short of d (the distances grow along the route).
    const int k = static_cast<int>(
        std::lower_bound(distances.begin(), distances.begin() + n, d) - distances.begin());
    // The span runs from p1 to p2, with p0 and p3 as outer neighbours; adding n keeps the indices
    // from going negative. On the square, d = 15 gives k = 2, so p1 = 1, p2 = 2 and t = 0.5.
    r.p1 = (k - 1 + n) % n;
    r.p2 = k % n;
    r.p0 = (k - 2 + n) % n;
    r.p3 = (k + 1) % n;
    // The span ends at entry k itself: for k = n that is the loop length, not entry 0.
    const float span = distances[k] - distances[r.p1];
    // At d = 0, k is 0 and p1 is the last waypoint, so the numerator and the span are the same
    // negative number; t is 1 and the result is waypoint 0. Coinciding waypoints give a zero span,
    // which must not be divided by.
    r.t = span == 0 ? 0 : engine::Mathf::Clamp01((d - distances[r.p1]) / span);
    r.P0 = points[r.p0];
    r.P1 = points[r.p1];
    r.P2 = points[r.p2];
    r.P3 = points[r.p3];
    r.position = CatmullRom(r.P0, r.P1, r.P2, r.P3, r.t);
    return r;
}

float RoundCompletion(float percent) {
    return engine::Mathf::Round(percent * 100.0f) / 100.0f;
}

float Completion(float progressDistance, float routeLength, int totalLaps) {
    const float raceLength = routeLength * static_cast<float>(totalLaps);
    if (!(raceLength > 0)) return 0;
    return RoundCompletion(progressDistance / raceLength * 100.0f);
}

bool WaypointNameLess(const std::string& a, const std::string& b) {
    return a < b;
}

Ranker& RecordFor(std::vector<Ranker>& ranks, engine::GameObject* racer) {
    // The whole list is searched before an empty record is claimed, or a racer could end up with
    // two. The returned reference is valid only until the vector grows again.
    for (Ranker& r : ranks)
        if (r.racer.get() == racer) return r;
    for (Ranker& r : ranks)
        if (!r.racer) {
            r = Ranker{};
            r.racer = racer;
            return r;
        }
    ranks.push_back(Ranker{});
    ranks.back().racer = racer;
    return ranks.back();
}

void Order(std::vector<Ranker>& ranks, const std::function<bool(const Ranker&)>& isActive,
           bool bySpeed) {
    // 0 racing, 1 out of the race, 2 no racer: racers out stay behind the active ones.
    auto group = [&](const Ranker& r) { return !r.racer ? 2 : (isActive(r) ? 0 : 1); };
    std::vector<std::pair<int, Ranker>> keyed;
    keyed.reserve(ranks.size());
    // The groups are worked out once before sorting, so isActive runs once for each record with a
    // racer and its answer cannot change between comparisons.
    for (const Ranker& r : ranks) keyed.emplace_back(group(r), r);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        // Only the active group is re-ordered; the others keep their order.
        return a.first == 0 && Ranker::Less(b.second, a.second, bySpeed);
    });
    for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = keyed[i].second;
}

int DriftRank(float points, float gold, float silver, float bronze) {
    // Reaching a threshold is enough, and the tests expect gold >= silver >= bronze: with 1000,
    // 500 and 250, a score of 500 ranks 2.
    if (points >= gold) return 1;
    if (points >= silver) return 2;
    if (points >= bronze) return 3;
    return 4;
}

}  // namespace game::RouteRules
