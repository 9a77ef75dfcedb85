/*
 * Checks the arithmetic behind routes and rankings with small, hand-computed cases. The route
 * tests follow one path: BuildGeometry turns waypoints into closed points and a table of running
 * distances, and PositionAt reads both together with the loop length. The ranking tests work on
 * vectors of Ranker records that refer to real game objects, so their fixture creates an engine
 * and four racers first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "game/race/RouteRules.h"

namespace {

using engine::Vector3;
namespace R = game::RouteRules;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Four sides of 100 make a loop of 400, so distances read directly: 250 is half-way along the
// third side.
const std::vector<Vector3> kSquare{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};

TEST(RouteRules, SquareRouteHasItsDistanceTableAndLoopLength) {
    R::Geometry g = R::BuildGeometry(kSquare);
    EXPECT_EQ(g.distances, (std::vector<float>{0, 100, 200, 300, 400}));
    // The first waypoint is repeated as a fifth point, which gives the closing side its own entry
    // in both tables.
    ASSERT_EQ(g.points.size(), 5u);
    ExpectNear(g.points[4], kSquare[0]);
}

TEST(RouteRules, PositionsAlongTheSquare) {
    R::Geometry g = R::BuildGeometry(kSquare);
    // On a Catmull-Rom curve the two outer neighbours weigh -1/16 each at the middle of a span.
    // Both lie at z 100 here, so z is -200/16 = -12.5.
    const Vector3 midFirstSide{50, 0, -12.5f};  // the curve bows outward between corners
    struct Case {
        float distance;
        Vector3 expected;
    };
    // Distances outside the loop wrap in both directions: 450 - 400, -350 + 400 and 850 - 800 all
    // give 50.
    for (const Case& c : std::vector<Case>{{0, kSquare[0]},
                                           {100, kSquare[1]},
                                           {200, kSquare[2]},
                                           {300, kSquare[3]},
                                           {400, kSquare[0]},
                                           {50, midFirstSide},
                                           {450, midFirstSide},
                                           {-350, midFirstSide},
                                           {850, midFirstSide}}) {
        SCOPED_TRACE(c.distance);
        ExpectNear(R::PositionAt(g.points, g.distances, 400, c.distance).position, c.expected);
    }
}

// A distance exactly on a waypoint belongs to the span that ends there: 200 is point 2 reached
// with t = 1 from point 1, not t = 0 of the next span.
TEST(RouteRules, ExactWaypointDistanceInterpolatesToOne) {
    R::Geometry g = R::BuildGeometry(kSquare);
    R::Lookup l = R::PositionAt(g.points, g.distances, 400, 200);
    EXPECT_EQ(l.p1, 1);
    EXPECT_EQ(l.p2, 2);
    EXPECT_EQ(l.p0, 0);
    EXPECT_EQ(l.p3, 3);
    EXPECT_FLOAT_EQ(l.t, 1.0f);
    EXPECT_FLOAT_EQ(R::WrapDistance(450, 400), 50);
}

TEST(RouteRules, RoutesThatCannotBeMeasuredGiveNoNumbersOutOfNothing) {
    EXPECT_TRUE(R::BuildGeometry({}).points.empty());
    EXPECT_TRUE(R::BuildGeometry({{1, 2, 3}}).distances.empty());

    // Two waypoints on one spot: a loop of length 0.
    R::Geometry same = R::BuildGeometry({{5, 0, 5}, {5, 0, 5}});
    ASSERT_EQ(same.distances.size(), 3u);
    EXPECT_EQ(same.distances[2], 0);
    ExpectNear(R::PositionAt(same.points, same.distances, 0, 30).position, {5, 0, 5});
    EXPECT_EQ(R::WrapDistance(30, 0), 0);
    // A distance that is not a number becomes 0, so NaN cannot spread into positions.
    EXPECT_EQ(R::WrapDistance(NAN, 400), 0);

    // A waypoint repeated in a longer route: the zero-length span gives t = 0, not NaN.
    R::Geometry rep = R::BuildGeometry({{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {0, 0, 100}});
    // Steps of 25 land exactly on 100, where the repeated waypoint makes two table entries equal;
    // the last steps go past the loop length of about 341 and wrap.
    for (float d = 0; d <= 400; d += 25) {
        Vector3 p = R::PositionAt(rep.points, rep.distances, rep.distances.back(), d).position;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << d;
    }
}

TEST(RouteRules, CompletionOfTheRaceInPercent) {
    // 600 of 3 laps of 400 is 600 / 1200, half the race. A racer behind the start keeps a negative
    // value, and a zero length or lap count gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(R::Completion(600, 400, 3), 50.0f);
    EXPECT_FLOAT_EQ(R::Completion(400, 400, 3), 33.33f);
    EXPECT_FLOAT_EQ(R::Completion(-40, 400, 1), -10.0f);
    EXPECT_EQ(R::Completion(600, 0, 3), 0);
    EXPECT_EQ(R::Completion(600, 400, 0), 0);
    // Halves go to the even neighbour.
    EXPECT_FLOAT_EQ(R::RoundCompletion(0.125f), 0.12f);
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths become 12, and
    // 37.5 become 38.
    EXPECT_FLOAT_EQ(R::RoundCompletion(0.375f), 0.38f);
}

// Characters are compared, not numbers, so A10 comes before A2. Waypoints meant to run in numeric
// order need names padded to equal width.
TEST(RouteRules, WaypointNamesSortAsPlainText) {
    std::vector<std::string> names{"A2", "A10", "A1"};
    std::sort(names.begin(), names.end(), R::WaypointNameLess);
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A10", "A2"}));
}

// Each threshold is inclusive: 10000 points earn rank 1 and 9999 rank 2. Anything below the lowest
// threshold is rank 4.
TEST(RouteRules, DriftRankThresholds) {
    EXPECT_EQ(R::DriftRank(10000, 10000, 5000, 1000), 1);
    EXPECT_EQ(R::DriftRank(9999, 10000, 5000, 1000), 2);
    EXPECT_EQ(R::DriftRank(5000, 10000, 5000, 1000), 2);
    EXPECT_EQ(R::DriftRank(1000, 10000, 5000, 1000), 3);
    EXPECT_EQ(R::DriftRank(0, 10000, 5000, 1000), 4);
}

class RankingOrder : public ::testing::Test {
  protected:
    RankingOrder() {
        engine::EngineOptions o;
        o.build = "";
        e = app::CreateGameEngine(o);
        for (const char* n : {"A", "B", "C", "D"}) racers.push_back(e->scene().CreateObject(n));
    }
    // The racer is given by index, 0 for A up to 3 for D.
    game::Ranker Rec(int racer, float completion, float speed = 0) {
        game::Ranker r;
        r.racer = racers[static_cast<size_t>(racer)];
        r.raceCompletion = completion;
        r.speedRecord = speed;
        return r;
    }
    std::string Names(const std::vector<game::Ranker>& ranks) {
        std::string s;
        for (auto& r : ranks) s += r.racer ? r.racer->name() : std::string("-");
        return s;
    }
    std::unique_ptr<engine::Engine> e;
    std::vector<engine::GameObject*> racers;
};

TEST_F(RankingOrder, BestFirstAndTiesKeepTheirOrder) {
    auto all = [](const game::Ranker&) { return true; };
    std::vector<game::Ranker> ranks{Rec(0, 10), Rec(1, 30), Rec(2, 10), Rec(3, 20)};
    R::Order(ranks, all, false);
    EXPECT_EQ(Names(ranks), "BDAC");
    // Swapped ties stay swapped.
    ranks = {Rec(2, 10), Rec(0, 10), Rec(1, 5)};
    // Ordering runs repeatedly during a race, so level racers must not change places: C stays
    // ahead of A although A was created first.
    R::Order(ranks, all, false);
    EXPECT_EQ(Names(ranks), "CAB");
    // Speed-trap races order by the speed record.
    ranks = {Rec(0, 90, 10), Rec(1, 10, 50)};
    // The last argument switches the key to the speed record: B leads with 50 against 10 despite
    // its lower completion.
    R::Order(ranks, all, true);
    EXPECT_EQ(Names(ranks), "BA");
}

TEST_F(RankingOrder, RacersOutOfTheRaceStayBehindTheActiveOnesAndEmptyRecordsLast) {
    // C was knocked out at 80 %; it must not sort in among the racers still racing.
    std::vector<game::Ranker> ranks{game::Ranker{}, Rec(2, 80), Rec(0, 40), Rec(1, 60)};
    // C's 80 would win on completion alone. Being inactive places it after both active racers, yet
    // still before the empty record.
    auto active = [&](const game::Ranker& r) { return r.racer.get() != racers[2]; };
    R::Order(ranks, active, false);
    EXPECT_EQ(Names(ranks), "BAC-");
    EXPECT_FLOAT_EQ(ranks[2].raceCompletion, 80);
}

TEST_F(RankingOrder, RecordForFindsTheRacersOwnRecordElseClaimsAnEmptyOne) {
    std::vector<game::Ranker> ranks{game::Ranker{}, Rec(1, 60)};
    // The empty record comes first in the list, so the whole list must be searched for the racer's
    // own record before an empty one is claimed; otherwise B would hold two.
    EXPECT_EQ(&R::RecordFor(ranks, racers[1]), &ranks[1]);
    game::Ranker& claimed = R::RecordFor(ranks, racers[0]);
    EXPECT_EQ(&claimed, &ranks[0]);
    EXPECT_EQ(claimed.racer.get(), racers[0]);
    // No empty record is left, so the vector grows. That can move its elements, which makes
    // references returned by earlier calls unusable from here on.
    R::RecordFor(ranks, racers[3]);
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[2].racer.get(), racers[3]);
}

}  // namespace
