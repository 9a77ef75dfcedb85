/*
 * Checks how a circuit of waypoints turns into distances and how a ProgressTracker follows a racer
 * along it. The circuit caches the running distance at each waypoint; the tracker moves its
 * progress along that route after the racer and keeps a target ahead of it, which the racer's
 * Statistics shares. Tests move the racer by hand and run frames in between, because progress
 * catches up over several frames. Changing the waypoint list needs a new
 * CachePositionsAndDistances() call before lengths are read.
 */
#include "RouteFixture.h"
#include "engine/math/Quaternion.h"
#include "game/race/WaypointCircuit.h"

namespace routetest {
namespace {

TEST_F(RouteTest, SceneRouteCachesTheSquare) {
    LoadSquare();
    // Four waypoints give five entries: the last is the closing leg back to the start, so the
    // final entry equals the route length of 400.
    EXPECT_EQ(route->distances, (std::vector<float>{0, 100, 200, 300, 400}));
    EXPECT_FLOAT_EQ(route->RouteLength(), 400);
    EXPECT_EQ(route->waypointList.circuit.get(), route);
    // Distances wrap at the route length: 450 - 400 = 50, so both lookups land on the same point.
    Vector3 p = route->GetRoutePosition(450);
    Vector3 q = route->GetRoutePosition(50);
    EXPECT_NEAR(p.x, q.x, 1e-3f);
    EXPECT_NEAR(p.z, q.z, 1e-3f);
    // These keep the segment of the latest lookup; 50 lies between waypoint 0 at distance 0 and
    // waypoint 1 at 100.
    EXPECT_EQ(Field<int32_t>(*route, "p1n"), 0);
    EXPECT_EQ(Field<int32_t>(*route, "p2n"), 1);
}

TEST_F(RouteTest, ProgressFollowsTheRacerAndHoldsWhenItStops) {
    LoadSquare();
    GameObject* racer = Racer("Boat", 0);
    ProgressTracker& t = Tracker(racer);
    EXPECT_EQ(Stats(racer).target.get(), t.target.get());
    Frames(1);
    EXPECT_EQ(t.target->name(), "Boat Progress Tracker");

    // Along the route at 60 units a second, one unit a frame: progress keeps up.
    for (int d = 1; d <= 250; ++d) {
        Place(racer, static_cast<float>(d));
        Frames(1);
    }
    EXPECT_NEAR(t.progressDistance, 250, 3);
    EXPECT_NEAR(t.lapDist, 250, 3);
    // Two seconds let the progress settle near 250. After that it has to stay exactly put for
    // another 60 frames while the racer stands still.
    Frames(120);
    const float held = t.progressDistance;
    EXPECT_NEAR(held, 250, 1.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(t.progressDistance, held);
    EXPECT_FALSE(Stats(racer).passedAllNodes);  // 20 short of the last waypoint's 300

    // The target leads the racer by the look-ahead and faces along the route.
    Vector3 ahead = route->GetRoutePosition(held + 20);
    EXPECT_NEAR(t.target->transform().position().x, ahead.x, 1.0f);
    EXPECT_NEAR(t.target->transform().position().z, ahead.z, 1.0f);

    // Stopping at 285 is enough to pass the last waypoint at 300, so a node counts before the
    // racer stands on it.
    for (int d = 251; d <= 285; ++d) {
        Place(racer, static_cast<float>(d));
        Frames(1);
    }
    Frames(60);
    EXPECT_TRUE(Stats(racer).passedAllNodes);
}

TEST_F(RouteTest, CompletionOfAThreeLapRace) {
    LoadSquare();
    GameObject* racer = Racer("Boat", 600);
    Frames(2);
    ProgressTracker& t = Tracker(racer);
    EXPECT_NEAR(t.progressDistance, 600, 0.5f);
    // Three laps of 400 make 1200, so 600 is half the race.
    EXPECT_NEAR(t.raceCompletion, 50.0f, 0.05f);

    // Progress and racer are put on the same spot to remove the settling error, which lets the
    // next check compare exactly instead of within 0.05.
    t.progressDistance = 600;
    Place(racer, 600);
    Frames(1);
    EXPECT_FLOAT_EQ(t.raceCompletion, 50.0f);

    Stats(racer).knockedOut = true;  // frozen where it was
    // A distance of 900 would be 75 percent, so a value still at 50 shows the freeze at work.
    t.progressDistance = 900;
    Place(racer, 900);
    Frames(2);
    EXPECT_FLOAT_EQ(t.raceCompletion, 50.0f);

    // The racer is still marked as knocked out, so finishing takes precedence over the freeze.
    Stats(racer).finishedRace = true;
    Frames(1);
    EXPECT_FLOAT_EQ(t.raceCompletion, 100.0f);
}

TEST_F(RouteTest, TrackerIsDestroyedWithItsTarget) {
    LoadSquare();
    GameObject* racer = Racer("Boat", 0);
    Ptr<GameObject> target = Tracker(racer).target;
    // The handle must be live first, or its reading as empty after the destruction would prove
    // nothing. It empties by itself once the target object is gone.
    ASSERT_TRUE(target);
    engine->Destroy(racer);
    Frames(2);
    EXPECT_FALSE(target);
}

// Routes that cannot be measured: the tracker idles at 0, the racer's node step does nothing.
TEST_F(RouteTest, RouteWithoutTwoWaypointsLeavesTrackersIdle) {
    GameObject* rm = engine->scene().CreateObject("RaceManager");
    manager = rm->AddComponent<RaceManager>();
    // Disabled before any frame runs, so the manager does no race setup of its own and the scene
    // stays as built here.
    manager->SetEnabled(false);
    GameObject* path = engine->scene().CreateObject("Route");
    GameObject* only = engine->scene().CreateObject("N0", path);
    only->transform().SetPosition({10, 0, 10});
    route = path->AddComponent<WaypointCircuit>();
    route->waypointList.items = {only};
    route->CachePositionsAndDistances();
    // A lone waypoint makes no segment, so the cache reports 0 points even though the list holds
    // one item.
    EXPECT_EQ(route->pointCount(), 0);
    EXPECT_EQ(route->RouteLength(), 0);

    GameObject* racer = engine->scene().CreateObject("Boat");
    racer->transform().SetPosition({50, 0, 0});
    racer->AddComponent<Statistics>();
    racer->AddComponent<ProgressTracker>();
    Run(1);
    ProgressTracker& t = Tracker(racer);
    EXPECT_EQ(t.progressDistance, 0);
    EXPECT_EQ(t.raceCompletion, 0);
    EXPECT_FALSE(Stats(racer).passedAllNodes);
    EXPECT_TRUE(Stats(racer).path.empty());  // no path container
    EXPECT_EQ(Stats(racer).lastPassedNode.get(), nullptr);

    // Two waypoints on one spot: length 0, still idle.
    GameObject* twin = engine->scene().CreateObject("N1", path);
    twin->transform().SetPosition({10, 0, 10});
    route->waypointList.items = {only, twin};
    route->CachePositionsAndDistances();
    // Here there are two points but nothing between them. Completion is a share of the race
    // length, so a length of 0 has to be caught before the division.
    Run(1);
    EXPECT_EQ(t.progressDistance, 0);
    EXPECT_EQ(t.raceCompletion, 0);
}

TEST_F(RouteTest, DesignToolTakesChildrenInNameOrder) {
    GameObject* path = engine->scene().CreateObject("Route");
    // Positions go by creation order: A2 at 200, A10 at 100 and A1 at 0.
    const float xs[] = {200, 100, 0};
    int k = 0;
    for (const char* n : {"A2", "A10", "A1"})
        engine->scene().CreateObject(n, path)->transform().SetPosition({xs[k++], 0, 0});
    auto* circuit = path->AddComponent<WaypointCircuit>();
    circuit->AddWaypointsFromChildren();
    ASSERT_EQ(circuit->Waypoints().size(), 3u);
    // Names compare as text, so "A10" comes before "A2". The positions then run 0, 100, 200, and
    // the closing leg of 200 brings the last distance to 400.
    EXPECT_EQ(circuit->Waypoints()[0]->name(), "A1");
    EXPECT_EQ(circuit->Waypoints()[1]->name(), "A10");
    EXPECT_EQ(circuit->Waypoints()[2]->name(), "A2");
    EXPECT_EQ(circuit->distances, (std::vector<float>{0, 100, 200, 400}));
}

}  // namespace
}  // namespace routetest
