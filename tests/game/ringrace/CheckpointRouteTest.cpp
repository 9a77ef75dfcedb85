/*
 * Checks how the player's and the opponent's craft follow the route of a ring race level, when the
 * player is put back, and which objects a stored difficulty shows. Both followers build a path
 * from the same route object and keep a counter whose value picks the target point. The tests put
 * a craft straight onto a named scene object with Place and read the follower's state right after
 * it. What has to be in place at start-up, such as a changed route or a preset counter, is set
 * before Activate.
 */
#include <gtest/gtest.h>

#include "RingRaceFixture.h"
#include "game/ringrace/AIcheckpoint.h"
#include "game/ringrace/EasyDifficultyTrigger.h"
#include "game/ringrace/LevelData.h"

namespace ringtest {
namespace {

using CheckpointRouteTest = RingRaceTest;

// There is no null check, so the path has to name an object of the loaded level.
Vector3 At(Engine& e, const char* path) {
    return e.FindObject(path)->transform().position();
}

TEST_F(CheckpointRouteTest, ThePlayersRouteIsTheActivePointsUnderTheLevelsRouteObject) {
    Begin();
    Frames(1);
    auto* follower = Player()->GetComponent<checkpointa>();
    EXPECT_EQ(follower->gamemanagerScript.get(), manager);
    EXPECT_EQ(follower->PathGroup.get(), Find("Route"));
    ASSERT_EQ(follower->path.size(), 3u);  // the inactive point is left out
    EXPECT_EQ(follower->path[2].get(), Find("Route/P2"));
    // The counter starts at 0, so the first point is the first target.
    EXPECT_EQ(follower->Target.get(), Find("Route/P0"));
    auto* opponent = Find("Opponent")->GetComponent<AIcheckpoint>();
    EXPECT_EQ(opponent->path.size(), 3u);
    EXPECT_EQ(opponent->Target.get(), Find("Route/P0"));
}

TEST_F(CheckpointRouteTest, ProgressReachesEachPointInTurnAndTheLastStaysTheTarget) {
    Begin();
    auto* follower = Player()->GetComponent<checkpointa>();
    // Far from every point nothing moves on.
    Place(Player(), {0, 1, 200});
    EXPECT_EQ(follower->counter, 0);
    // The number is the counter after each visit. With three points it stops at 2, the index of
    // the last one, and going back to P0 changes nothing because only the current target is
    // reached.
    const std::pair<const char*, int> steps[] = {
        {"Route/P0", 1}, {"Route/P1", 2}, {"Route/P2", 2}, {"Route/P0", 2}};
    for (auto [point, counter] : steps) {
        Place(Player(), At(*engine, point));
        EXPECT_EQ(follower->counter, counter) << point;
    }
    EXPECT_EQ(follower->Target.get(), Find("Route/P2"));
}

TEST_F(CheckpointRouteTest, SinkingOrTouchingABorderPutsTheCraftBackAtTheLastPointReached) {
    Begin();
    auto* follower = Player()->GetComponent<checkpointa>();
    // Before the first point there is nowhere to go back to.
    Place(Player(), {0, -2, 5});
    EXPECT_EQ(Player()->transform().position(), (Vector3{0, -2, 5}));
    // Reaching P0 and P1 brings the counter to 2, and the craft goes back to the point before the
    // current target: index 2 - 1, which is P1.
    Place(Player(), At(*engine, "Route/P0"));
    Place(Player(), At(*engine, "Route/P1"));
    ASSERT_EQ(follower->counter, 2);
    // Sinking sends the craft back only once a point has been reached. With the counter at 0, the
    // same dive above left it where it was.
    Place(Player(), {3, -1, 70});
    EXPECT_EQ(Player()->transform().position(), At(*engine, "Route/P1"));
    Place(Player(), At(*engine, "Border"));
    EXPECT_EQ(Player()->transform().position(), At(*engine, "Route/P1"));
}

TEST_F(CheckpointRouteTest, TouchingAnOpponentPutsThePlayersWholeCraftAtTheOpponentsLastPoint) {
    Begin();
    GameObject* opponent = Find("Opponent");
    // No point reached yet by the opponent: the touch moves nothing.
    Place(Player(), opponent->transform().position() + Vector3{0, 0, 0.5f});
    EXPECT_EQ(Player()->transform().position(),
              (opponent->transform().position() + Vector3{0, 0, 0.5f}));
    // Takes the player away while the opponent reaches P0, so that the two meet again only when
    // the opponent has a point to send the player to.
    Place(Player(), {0, 1, 200});
    Place(opponent, At(*engine, "Route/P0"));
    ASSERT_EQ(opponent->GetComponent<AIcheckpoint>()->counter, 1);
    // Parks the opponent off P0. Otherwise the player's arrival there could not be told from
    // simply staying at the opponent.
    Place(opponent, {30, 1, 30});
    GameObject* hull = Player()->Find("Hull0");
    const Vector3 hullOffset = hull->transform().localPosition();
    Place(Player(), opponent->transform().position());
    // The root with the rigid body moves, the hull stays where it sits on the craft.
    EXPECT_EQ(Player()->transform().position(), At(*engine, "Route/P0"));
    EXPECT_EQ(hull->transform().localPosition(), hullOffset);
}

TEST_F(CheckpointRouteTest, AnEmptyRouteOrACounterPastItsEndLeavesTheTargetEmpty) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "no route" : "counter past the end");
        engine = app::CreateGameEngine({});
        auto craft = MakeCraft("Craft");
        // Set on the prototype, so the spawned craft starts with it. Index 7 lies outside a path
        // of three points.
        craft->prototype().GetComponent<checkpointa>()->counter = empty ? 0 : 7;
        LoadLevel();
        // Has to be cleared before Activate, because the follower builds its path when it starts.
        if (empty) Find("Level")->GetComponent<LevelData>()->checkWaypoint = nullptr;
        Activate({craft});
        Frames(1);
        auto* follower = Player()->GetComponent<checkpointa>();
        EXPECT_EQ(follower->path.size(), empty ? 0u : 3u);
        EXPECT_EQ(follower->Target.get(), nullptr);
        // Without a target, visiting a point, sinking and touching the border all leave the craft
        // and the counter as they are.
        Place(Player(), At(*engine, "Route/P1"));
        Place(Player(), {0, -1, 0});
        Place(Player(), At(*engine, "Border"));
        EXPECT_EQ(follower->counter, empty ? 0 : 7);
        EXPECT_EQ(Player()->transform().position(), At(*engine, "Border"));
    }
}

TEST_F(CheckpointRouteTest, ARouteOfOnePointNeverMovesOnNorPutsTheCraftBack) {
    LoadLevel();
    // Switched off before Activate, so the path is built from P0 alone.
    for (const char* p : {"Route/P1", "Route/P2"}) Find(p)->SetActive(false);
    Activate();
    auto* follower = Player()->GetComponent<checkpointa>();
    Place(Player(), At(*engine, "Route/P0"));
    // P0 is the first and the last point at once, so the counter stays at 0, and 0 also means that
    // there is no point to go back to.
    EXPECT_EQ(follower->counter, 0);
    Place(Player(), {0, -1, 0});
    EXPECT_EQ(Player()->transform().position(), (Vector3{0, -1, 0}));
}

TEST_F(CheckpointRouteTest, TheOpponentsFollowerLogsStartOnceAndCheckEveryFrame) {
    Begin();
    EXPECT_EQ(LogCount("start"), 1);
    // Begin may have run frames already, so only the increase over the next ten is compared.
    const int before = LogCount("check");
    Frames(10);
    EXPECT_EQ(LogCount("check"), before + 10);
}

TEST_F(CheckpointRouteTest, DifficultyObjectsFollowTheStoredDifficulty) {
    struct Case {
        int difficulty;
        bool easy, medium;
    };
    const Case cases[] = {
        {0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        engine = app::CreateGameEngine({});
        // Stored before the level loads, since the objects are checked right after loading with no
        // frame in between.
        store().SetInt(K::DifficultyDb, c.difficulty);
        LoadLevel();
        EXPECT_EQ(Shown("Difficulty/Easy"), c.easy);
        EXPECT_EQ(Shown("Difficulty/Medium"), c.medium);
        EXPECT_EQ(LogCount("Level:-1"), 1);  // a scene file outside the build has index -1
    }
}

}  // namespace
}  // namespace ringtest
