#include <map>

#include "RouteFixture.h"

namespace routetest {
namespace {

class RankTest : public RouteTest {
  protected:
    void SetUp() override {
        LoadSquare();
        ranks = RankManager::instance;
        ASSERT_NE(ranks, nullptr);
    }
    /// Moves a racer to a route distance and its progress with it.
    void MoveTo(GameObject* racer, float distance) {
        Tracker(racer).progressDistance = distance;
        Place(racer, distance);
    }
    /// The ranking as racer names, best first ("-" for an empty record).
    std::string Order() const {
        std::string s;
        for (const Ranker& r : ranks->racerRanks) s += r.racer ? r.racer->name() : "-";
        return s;
    }
    RankManager* ranks = nullptr;
};

TEST_F(RankTest, CountsRacersSortsByCompletionAndWritesPositions) {
    EXPECT_EQ(ranks->racerRanks.size(), 100u);
    GameObject* a = Racer("A", 100);
    GameObject* b = Racer("B", 300);
    GameObject* c = Racer("C", 200);
    ranks->RefreshRacerCount();
    EXPECT_EQ(ranks->totalRacers, 3);
    EXPECT_EQ(ranks->currentRacers, 3);
    EXPECT_EQ(ranks->racerRanks.size(), 3u);

    Run(0.2f);  // positions are first written 0.1 s after the start
    EXPECT_EQ(Order(), "BCA");
    EXPECT_EQ(Stats(b).rank, 1);
    EXPECT_EQ(Stats(c).rank, 2);
    EXPECT_EQ(Stats(a).rank, 3);
    EXPECT_NEAR(ranks->racerRanks[0].raceCompletion, 25.0f - 0.0001f, 1e-5f);

    MoveTo(a, 350);
    Run(0.5f);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(Stats(a).rank, 1);
}

TEST_F(RankTest, EqualCompletionKeepsThePreviousPositions) {
    GameObject* a = Racer("A", 150);
    GameObject* b = Racer("B", 100);
    ranks->RefreshRacerCount();
    Run(0.2f);
    ASSERT_EQ(Order(), "AB");

    MoveTo(b, 150);  // level with A
    Run(1);
    EXPECT_EQ(Order(), "AB");
    EXPECT_EQ(Stats(a).rank, 1);
    EXPECT_EQ(Stats(b).rank, 2);

    MoveTo(b, 160);  // past A, then A draws level again
    Run(1);
    ASSERT_EQ(Order(), "BA");
    MoveTo(a, 160);
    Run(1);
    EXPECT_EQ(Order(), "BA");
}

// A racer knocked out while ahead must neither vanish from the ranking nor
// push another racer into it twice.
TEST_F(RankTest, KnockedOutRacerKeepsItsOneRecordBehindTheActiveOnes) {
    GameObject* a = Racer("A", 100);
    GameObject* b = Racer("B", 200);
    GameObject* c = Racer("C", 350);
    ranks->RefreshRacerCount();
    Run(0.2f);
    ASSERT_EQ(Order(), "CBA");
    const float frozen = Tracker(c).raceCompletion;

    Stats(c).knockedOut = true;
    ranks->RefreshRacerCount();
    EXPECT_EQ(ranks->totalRacers, 3);
    EXPECT_EQ(ranks->currentRacers, 2);
    Run(1);
    EXPECT_EQ(Order(), "BAC");
    EXPECT_NEAR(ranks->racerRanks[2].raceCompletion, frozen - 0.0001f, 1e-5f);
    EXPECT_EQ(Stats(b).rank, 1);
    EXPECT_EQ(Stats(a).rank, 2);
    EXPECT_EQ(Stats(c).rank, 1);  // its last position, no longer written
    EXPECT_EQ(manager->GetLastPlace(), &Stats(a));

    MoveTo(a, 250);
    Run(1);
    EXPECT_EQ(Order(), "ABC");
}

TEST_F(RankTest, SecondToLastCompletingALapKnocksOutTheLast) {
    manager->_raceType = RaceType::LapKnockout;
    manager->raceStarted = true;
    GameObject* x = Racer("X", 300);
    GameObject* y = Racer("Y", 200);
    GameObject* z = Racer("Z", 100);
    ranks->RefreshRacerCount();
    Run(0.2f);
    ASSERT_EQ(Stats(y).rank, 2);

    Stats(x).passedAllNodes = true;  // the leader's lap knocks nobody out
    Stats(x).NewLap();
    EXPECT_FALSE(Stats(z).knockedOut);

    Stats(y).NewLap();
    EXPECT_TRUE(Stats(z).knockedOut);
    EXPECT_EQ(ranks->currentRacers, 2);
}

TEST_F(RankTest, InstanceIsClearedWithItsObject) {
    engine->Destroy(&ranks->gameObject());
    Frames(1);
    EXPECT_EQ(RankManager::instance, nullptr);
    EXPECT_FALSE(RankManager::instance);
}

}  // namespace
}  // namespace routetest
