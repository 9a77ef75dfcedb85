/*
 * Plays the small level by hand and reads the rank shown for each craft. A craft's gate entries
 * feed its own counter, the ranking compares those counters, and the resulting text lands in the
 * craft's label. Timing matters: Begin starts the level's clock, and each Run adds to it.
 */
#include <gtest/gtest.h>

#include "RingRaceFixture.h"
#include "game/ringrace/RaceRankShow.h"

namespace ringtest {
namespace {

class PositionsTest : public RingRaceTest {
  protected:
    /// Drives a craft through the position gate in its lane.
    void ThroughGate(GameObject* craft, float x) {
        // The craft stands short of z 30, at it and past it, so the next call begins outside again
        // and is a fresh entry.
        Place(craft, {x, 1, 25});
        Place(craft, {x, 1, 30});
        Place(craft, {x, 1, 35});
    }
};

// A missing craft, counter or label gives "none", which keeps it apart from a label that is really
// empty.
std::string LabelOf(GameObject* craft) {
    auto* p = craft ? craft->GetComponent<CarPositioning>() : nullptr;
    return p && p->postionText ? p->postionText->text : std::string("none");
}

TEST_F(PositionsTest, EveryGateEntryCounts) {
    Begin();
    auto* counter = Player()->GetComponent<CarPositioning>();
    ThroughGate(Player(), 0);
    EXPECT_EQ(counter->i, 1);
    ThroughGate(Player(), 0);  // the same gate again counts again
    EXPECT_EQ(counter->i, 2);
}

TEST_F(PositionsTest, TheCraftListIsTakenAtThreeAndAHalfSeconds) {
    Begin();
    auto* ranks = Find("Ranks")->GetComponent<RaceRankShow>();
    Run(3.4f);
    EXPECT_TRUE(ranks->CarPositioningScript.empty());
    Run(0.2f);
    ASSERT_EQ(ranks->CarPositioningScript.size(), 2u);  // the opponent and the player
    EXPECT_EQ(ranks->Carpositions.size(), 2u);          // TotalAIVehcles + 1
    // A craft made afterwards is not ranked.
    GameObject* late = engine->Instantiate(*MakeCraft("Late"), {5, 1, 0}, {});
    // 3.4 + 0.2 + 15 is 18.6 s, past GO, so the late craft would have a label text by now if it
    // were ranked.
    Run(15.0f);
    EXPECT_EQ(ranks->CarPositioningScript.size(), 2u);
    EXPECT_EQ(LabelOf(late), "");
}

TEST_F(PositionsTest, LabelsAreWrittenFromGoOnlyAndEqualCountsShareTheWorseRank) {
    Begin();
    GameObject* opponent = Find("Opponent");
    Run(4.0f);
    ThroughGate(Player(), 0);
    Run(10.0f);
    EXPECT_EQ(LabelOf(opponent), "-") << "before GO the scene's text stays";
    RunToGo();
    EXPECT_EQ(LabelOf(Player()), "1st");
    EXPECT_EQ(LabelOf(opponent), "2nd");
    // Both craft now have one gate. Nobody has fewer, so each gets rank 2 - 0 = 2.
    ThroughGate(opponent, 20);
    EXPECT_EQ(LabelOf(Player()), "2nd");
    EXPECT_EQ(LabelOf(opponent), "2nd");
}

TEST_F(PositionsTest, EveryCraftWithoutAGateIsLastAndTheLabelsShowAtTwentyTwoSeconds) {
    Begin();
    GameObject* label = Player()->Find("Label");
    Run(21.9f);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(LabelOf(Player()), "2nd");
    EXPECT_EQ(LabelOf(Find("Opponent")), "2nd");
    Run(0.2f);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(Find("Opponent/Label")->activeSelf());
}

}  // namespace
}  // namespace ringtest
