/*
 * Checks the HUD's text and needle functions as plain calls, with no engine or scene. A table
 * feeds one shared set of race figures to the label builder for several race types, in English or
 * Chinese, and compares the six resulting texts one by one. The other tests call single formatting
 * functions directly. Expected strings are exact, so a changed space, colon or prefix in a label
 * fails here.
 */
#include <gtest/gtest.h>

#include "game/race/HudRules.h"

namespace {

using game::RaceType;
using namespace game::HudRules;

// The counts all differ, so a label that picks up the wrong field shows a wrong number. The lap
// and race times arrive as finished strings; only the elimination counter is a number that the
// label builder must format itself.
RaceFigures Figures(RaceType type) {
    RaceFigures f;
    f.raceType = type;
    f.rank = 1;
    f.racers = 4;
    f.lap = 2;
    f.totalLaps = 3;
    // Checkpoint races count over the whole race, not the lap: 8 checkpoints times 3 laps gives
    // the 24 in "CP 5/24".
    f.checkpoint = 5;
    f.checkpointCount = 8;
    f.currentLapTime = "00:41:07";
    f.totalRaceTime = "01:30:50";
    f.prevLapTime = "00:49:43";
    f.storedBestTime = "00:48:00";
    // Shown as 01:23:45: one minute, 23 seconds and 45 hundredths. The remaining 0.6 of a
    // hundredth is cut off, since rounding would give 46.
    f.eliminationCounter = 83.456f;
    return f;
}

TEST(HudRules, RaceTypeLabelsInBothLanguages) {
    struct Case {
        RaceType type;
        bool chinese;
        RaceTypeTexts want;
    };
    // A time trial shows the lap without a total, a checkpoint race leaves the total and last lap
    // empty, and a drift race leaves the rank empty. The Chinese lap text has no space in the
    // circuit and knockout rows but has one in the time trial and elimination rows.
    const Case cases[] = {
        {RaceType::Circuit,
         false,
         {"Pos 1/4", "Lap 2/3", "Current 00:41:07", "Total 01:30:50", "Last 00:49:43",
          "Best 00:48:00"}},
        {RaceType::Circuit,
         true,
         {"位置 1/4", "圈2/3", "当前 00:41:07", "总 01:30:50", "最后 00:49:43", "最好 00:48:00"}},
        {RaceType::LapKnockout,
         true,
         {"位置 1/4", "圈2/3", "当前 00:41:07", "总 01:30:50", "最后 00:49:43", "最好 00:48:00"}},
        {RaceType::SpeedTrap,
         false,
         {"Pos 1/4", "Lap 2/3", "Current 00:41:07", "Total 01:30:50", "Last 00:49:43",
          "Best 00:48:00"}},
        {RaceType::TimeTrial,
         false,
         {"Pos 1/4", "Lap 2", "Current 00:41:07", "Total 01:30:50", "Last 00:49:43",
          "Best 00:48:00"}},
        {RaceType::TimeTrial,
         true,
         {"位置 1/4", "圈 2", "当前 00:41:07", "总 01:30:50", "最后 00:49:43", "最好 00:48:00"}},
        {RaceType::Checkpoints,
         false,
         {"Pos 1/4", "CP 5/24", "Time : 00:41:07", "", "", "Best 00:48:00"}},
        {RaceType::Checkpoints,
         true,
         {"位置 1/4", "检查点 5/24", "时间 : 00:41:07", "", "", "最好 00:48:00"}},
        {RaceType::Elimination,
         false,
         {"Pos 1/4", "Lap 2/3", "Time : 01:23:45", "Total 01:30:50", "Last 00:49:43",
          "Best 00:48:00"}},
        // The elimination clock's prefix has no Chinese twin.
        {RaceType::Elimination,
         true,
         {"位置 1/4", "圈 2/3", "Time : 01:23:45", "总 01:30:50", "最后 00:49:43",
          "最好 00:48:00"}},
        // Drift races keep English prefixes, except the last and best lap texts.
        {RaceType::Drift,
         true,
         {"", "Lap 2/3", "Time 00:41:07", "Total 01:30:50", "最后 00:49:43", "最好 00:48:00"}},
    };
    for (const Case& c : cases) {
        const RaceTypeTexts t = RaceTypeLabels(Figures(c.type), c.chinese);
        // All rows share the same check lines, so the trace names the race type and language of
        // the row that failed.
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << (c.chinese ? " zh" : " en"));
        EXPECT_EQ(t.rank, c.want.rank);
        EXPECT_EQ(t.lap, c.want.lap);
        EXPECT_EQ(t.currentLapTime, c.want.currentLapTime);
        EXPECT_EQ(t.totalTime, c.want.totalTime);
        EXPECT_EQ(t.previousLapTime, c.want.previousLapTime);
        EXPECT_EQ(t.bestLapTime, c.want.bestLapTime);
    }
}

TEST(HudRules, LapTimesWithoutALapOrAStoredBestShowDashes) {
    EXPECT_EQ(LastLapText("", false), "Last --:--:--");
    EXPECT_EQ(LastLapText("", true), "最后 --:--:--");
    // A missing record is nullopt, while a missing last lap is an empty string.
    EXPECT_EQ(BestLapText(std::nullopt, false), "Best --:--:--");
    EXPECT_EQ(BestLapText(std::nullopt, true), "最好 --:--:--");
    // A stored key, even an empty one, is shown as stored.
    EXPECT_EQ(BestLapText(std::string(), false), "Best ");
}

TEST(HudRules, SpeedRoundsHalfToEvenAndTheUnitFollowsWithoutASpace) {
    // 87.5 and 86.5 are exact in a float, so both are true ties and go to the even neighbour, 88
    // and 86. Rounding half up would give 87 for the second and 1 for the 0.5 below.
    EXPECT_EQ(SpeedText(87.5f, "KMH"), "88KMH");
    EXPECT_EQ(SpeedText(86.5f, "MPH"), "86MPH");
    EXPECT_EQ(SpeedText(0.5f, "KMH"), "0KMH");
    EXPECT_EQ(SpeedText(12.51f, "KMH"), "13KMH");
    EXPECT_EQ(SpeedText(-3.5f, "KMH"), "-4KMH");
}

TEST(HudRules, NeedleTurnsBetweenItsEndAnglesAndStopsThere) {
    EXPECT_FLOAT_EQ(NeedleRotation(0, -20, 220, 0.85f), -20);
    // 110 / 220 * 0.85 = 0.425 of the way from -20 to 220.
    EXPECT_FLOAT_EQ(NeedleRotation(110, -20, 220, 0.85f), -20 + 240 * 0.425f);
    // 1000 / 220 * 0.85 is about 3.9 of the way, which is limited to 1. The negative speed below
    // is limited to 0 in the same manner.
    EXPECT_FLOAT_EQ(NeedleRotation(1000, -20, 220, 0.85f), 220);
    EXPECT_FLOAT_EQ(NeedleRotation(-50, -20, 220, 0.85f), -20);
    EXPECT_FLOAT_EQ(NeedleRotation(50, -20, 0, 0.85f), -20);  // no end angle: no division by zero
}

TEST(HudRules, StandingsAndResultsTexts) {
    EXPECT_EQ(RacerNameText("Mia", RaceType::Circuit, 97.5f, "KMH"), "Mia");
    EXPECT_EQ(RacerNameText("Mia", RaceType::SpeedTrap, 97.5f, "KMH"), "Mia [97.5 KMH");

    struct Case {
        bool finished, knockedOut, chinese;
        const char* want;
    };
    // Being knocked out outranks having finished, so the row with both flags set shows no time.
    // The time itself is the same in both languages.
    const Case cases[] = {
        {true, false, false, "01:30:50"},    {true, true, false, "Knocked Out"},
        {false, true, false, "Knocked Out"}, {false, false, false, "Running..."},
        {true, true, true, "撞 了"},         {false, false, true, "运行"},
        {true, false, true, "01:30:50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultTimeText(c.finished, c.knockedOut, "01:30:50", c.chinese), c.want)
            << c.finished << c.knockedOut << c.chinese;
    EXPECT_EQ(ResultBestLapText(""), "--:--:--");
    EXPECT_EQ(ResultBestLapText("00:48:00"), "00:48:00");
}

TEST(HudRules, RewardDriftAndWrongWayTexts) {
    EXPECT_EQ(RewardCurrencyText("1,500"), "You won : 1,500 Cr");
    EXPECT_EQ(RewardUnlockText("BoatTwo"), "You Unlocked : BoatTwo");
    EXPECT_EQ(DriftTargetText(10000), "10,000");
    // Points are rounded to a whole number before the thousands are grouped: 1234.6 becomes 1,235.
    EXPECT_EQ(DriftTotalText(1234.6f), "1,235 Pts");
    EXPECT_EQ(DriftCurrentText(250), "+ 250 Pts");
    EXPECT_EQ(DriftMultiplierText(1.5f), "x 1.5");
    EXPECT_EQ(WrongwayText(true, false), "Wrong Way!");
    EXPECT_EQ(WrongwayText(true, true), "错 方式!");
    EXPECT_EQ(WrongwayText(false, true), "");
}

}  // namespace
