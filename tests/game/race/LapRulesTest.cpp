/*
 * Checks the lap, checkpoint, wrong-way and roll rules as pure functions, with no scene or clock.
 * Values sit on or next to each limit, so these tests fix whether a limit itself belongs to the
 * range.
 */
#include <gtest/gtest.h>

#include "game/race/LapRules.h"

namespace {

namespace L = game::LapRules;
using game::CheckpointType;
using game::RaceType;

// The three times differ so the result tells which one was used: 10 for checkpoints, 30 for
// elimination, 60 for drift. Drift takes its time only when the last flag is set, and the flag
// changes nothing for a circuit or knockout race.
TEST(LapRules, StartingLapClockByRaceType) {
    EXPECT_EQ(L::InitialLapClock(RaceType::Checkpoints, 10, 30, 60, false), 10);
    EXPECT_EQ(L::InitialLapClock(RaceType::Elimination, 10, 30, 60, false), 30);
    EXPECT_EQ(L::InitialLapClock(RaceType::Drift, 10, 30, 60, true), 60);
    EXPECT_EQ(L::InitialLapClock(RaceType::Drift, 10, 30, 60, false), 0);
    EXPECT_EQ(L::InitialLapClock(RaceType::Circuit, 10, 30, 60, true), 0);
    EXPECT_EQ(L::InitialLapClock(RaceType::LapKnockout, 10, 30, 60, true), 0);
}

TEST(LapRules, WhichCheckpointsCount) {
    EXPECT_TRUE(L::CheckpointCounts(RaceType::SpeedTrap, CheckpointType::Speedtrap));
    EXPECT_FALSE(L::CheckpointCounts(RaceType::SpeedTrap, CheckpointType::TimeCheckpoint));
    EXPECT_TRUE(L::CheckpointCounts(RaceType::Checkpoints, CheckpointType::TimeCheckpoint));
    EXPECT_FALSE(L::CheckpointCounts(RaceType::Checkpoints, CheckpointType::Speedtrap));
    EXPECT_FALSE(L::CheckpointCounts(RaceType::Circuit, CheckpointType::TimeCheckpoint));
    EXPECT_FALSE(L::CheckpointCounts(RaceType::Circuit, CheckpointType::Speedtrap));
}

TEST(LapRules, LapEndsOfAThreeLapRace) {
    struct Case {
        int lap;
        bool infinite, finalLap, finish;
    };
    // The lap is the one just begun. In a race of 3, beginning lap 3 announces the final lap and
    // beginning lap 4 ends the race. An infinite race does neither, however high the lap.
    for (const Case& c :
         {Case{2, false, false, false}, Case{3, false, true, false}, Case{4, false, false, true},
          Case{3, true, false, false}, Case{9, true, false, false}}) {
        SCOPED_TRACE(c.lap);
        L::LapEnd e = L::AfterNewLap(c.lap, 3, c.infinite);
        EXPECT_EQ(e.finalLap, c.finalLap);
        EXPECT_EQ(e.finish, c.finish);
    }
}

TEST(LapRules, BestLapAndStoredRecord) {
    // A best of 0 stands for no lap yet, so it must not win as the smaller number.
    EXPECT_EQ(L::BestLap(0, 95), 95);   // the first lap, whatever its time
    EXPECT_EQ(L::BestLap(80, 95), 80);  // slower
    EXPECT_EQ(L::BestLap(80, 80), 80);  // equal
    EXPECT_EQ(L::BestLap(80, 70), 70);  // faster
    EXPECT_TRUE(L::BeatsStoredBest(false, 0, 95));
    EXPECT_TRUE(L::BeatsStoredBest(true, 80, 70));
    EXPECT_FALSE(L::BeatsStoredBest(true, 80, 80));
    EXPECT_FALSE(L::BeatsStoredBest(true, 80, 95));
}

TEST(LapRules, WrongWayNeedsHeadingAgainstTheRouteAndFiveUnitsASecond) {
    EXPECT_TRUE(L::AgainstRoute(0, 180));
    // The plain difference of the two headings is compared, without wrapping at 360. It counts as
    // against the route from 120 to 230, both included.
    EXPECT_TRUE(L::AgainstRoute(350, 120));   // 230
    EXPECT_FALSE(L::AgainstRoute(350, 119));  // 231
    EXPECT_TRUE(L::AgainstRoute(120, 0));
    EXPECT_FALSE(L::AgainstRoute(119, 0));
    EXPECT_FALSE(L::AgainstRoute(10, 350));  // 340: nearly the same heading

    // Falling below 5 units a second resets the timer to 0 instead of pausing it, as does turning
    // back along the route.
    EXPECT_EQ(L::WrongwayTimer(0.5f, true, 4.9f, 0.1f), 0);
    EXPECT_FLOAT_EQ(L::WrongwayTimer(0.5f, true, 5.0f, 0.1f), 0.6f);
    EXPECT_EQ(L::WrongwayTimer(0.5f, false, 20, 0.1f), 0);
}

TEST(LapRules, FlippedBetweenEightyAndTwoHundredEightyDegreesOfRoll) {
    // Both limits are excluded: exactly 80 and exactly 280 count as not flipped.
    for (float roll : {80.5f, 90.0f, 180.0f, 279.5f}) EXPECT_TRUE(L::IsFlipped(roll)) << roll;
    for (float roll : {0.0f, 80.0f, 280.0f, 359.0f}) EXPECT_FALSE(L::IsFlipped(roll)) << roll;
}

}  // namespace
