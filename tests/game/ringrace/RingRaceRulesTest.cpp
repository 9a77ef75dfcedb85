/*
 * Feeds plain numbers to the race's rules without an engine or a level. It pins the edges on which
 * the level's scripts depend: time below zero, places beyond the third, tied ranks, absent
 * progress, routes with no point left and floats too large for an int. Rules with no answer to
 * give return nullopt instead of a default.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/ringrace/RingRaceRules.h"

namespace {

using namespace game::RingRaceRules;

TEST(RingRaceRulesTest, ClockShowsMinutesSecondsAndHundredthsTruncatedTowardZero) {
    struct Case {
        float timer;
        int minutes, seconds, fraction;
        const char* text;
    };
    // 65.25 splits into 1 minute, 5 seconds and 25 hundredths. 59.999 must stay at 59:99 and not
    // round up to a full minute, and minutes run on past 59 because there is no hour part.
    const Case cases[] = {
        {90.0f, 1, 30, 0, "01:30:00"},
        {65.25f, 1, 5, 25, "01:05:25"},
        {59.999f, 0, 59, 99, "00:59:99"},
        {0.5f, 0, 0, 50, "00:00:50"},
        {3600.0f, 60, 0, 0, "60:00:00"},
        // Below 0 every part is negative, with its sign before the padding.
        {-1.5f, 0, -1, -50, "00:-01:-50"},
        {-61.25f, -1, -1, -25, "-01:-01:-25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        const ClockParts p = ClockPartsOf(c.timer);
        EXPECT_EQ(p.minutes, c.minutes);
        EXPECT_EQ(p.seconds, c.seconds);
        EXPECT_EQ(p.fraction, c.fraction);
        EXPECT_EQ(ClockText(p), c.text);
    }
}

TEST(RingRaceRulesTest, ClockCountsOnThroughZeroIntoNegativeTime) {
    EXPECT_FLOAT_EQ(StepClock(10.0f, 0.5f), 9.5f);
    // The step is larger than the time left, and the result is not held at 0.
    EXPECT_FLOAT_EQ(StepClock(0.01f, 0.02f), -0.01f);
    EXPECT_FLOAT_EQ(StepClock(5.0f, 0.0f), 5.0f);  // paused
    EXPECT_FLOAT_EQ(StepClock(-1.0f, 0.5f), -1.5f);
}

TEST(RingRaceRulesTest, FinishTitleNamesTheFirstThreePlacesOnly) {
    EXPECT_EQ(FinishTitle(1), "You Are 1st");
    EXPECT_EQ(FinishTitle(2), "You Are 2nd");
    EXPECT_EQ(FinishTitle(3), "You Are 3rd");
    for (int count : {0, 4, 9}) EXPECT_EQ(FinishTitle(count), std::nullopt) << count;
}

TEST(RingRaceRulesTest, WinningTheStoredLevelOpensTheNextAndAbsentProgressCountsAsOne) {
    struct Case {
        int level, stored;
        std::optional<int> opened;
    };
    // Progress moves only when the level won equals the stored one, with a stored 0 read as 1.
    // That is why level 1 matches an empty store and level 0 does not. At the int maximum, level +
    // 1 would overflow, so nothing opens.
    const Case cases[] = {
        {1, 0, 2},  // fresh store: winning the first level opens the second
        {1, 1, 2},
        {3, 3, 4},
        {3, 5, std::nullopt},  // an older level changes nothing
        {4, 3, std::nullopt},
        {5, 5, 6},  // the last level of a list stores one past the end
        {0, 0, std::nullopt},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressAfterWin(c.level, c.stored), c.opened) << c.level << " " << c.stored;
}

TEST(RingRaceRulesTest, RankIsTheCraftCountLessThoseWithFewerGates) {
    // The craft being ranked is in the list too. For 5 gates only one craft has fewer, so its rank
    // is 3 - 1 = 2; for 3 gates none has fewer, so it is 3 - 0 = 3.
    const std::vector<int> gates = {5, 5, 3};
    EXPECT_EQ(RankOf(5, gates), 2);  // equal counts share the worse rank
    EXPECT_EQ(RankOf(3, gates), 3);
    EXPECT_EQ(RankOf(7, {7, 1, 2, 3}), 1);
    EXPECT_EQ(RankOf(0, {0, 0, 0, 0}), 4);
}

TEST(RingRaceRulesTest, RankTextEndsInThForEveryRankButOneTwoAndThree) {
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"},   {11, "11th"}, {12, "12th"},
                                                 {21, "21th"}, {22, "22th"}, {0, "0th"}};
    for (auto [rank, text] : cases) EXPECT_EQ(RankText(rank), text);
}

TEST(RingRaceRulesTest, RouteIndexesStayInsideTheRoute) {
    EXPECT_EQ(TargetIndex(0, 3), 0u);
    EXPECT_EQ(TargetIndex(2, 3), 2u);
    EXPECT_EQ(TargetIndex(3, 3), std::nullopt);
    EXPECT_EQ(TargetIndex(0, 0), std::nullopt);
    EXPECT_EQ(TargetIndex(-1, 3), std::nullopt);
    // The last reached point is the one before the target: target 1 gives 0. Target 4 on a route
    // of three would give 3, which is outside, so there is none.
    EXPECT_EQ(LastReachedIndex(0, 3), std::nullopt);
    EXPECT_EQ(LastReachedIndex(1, 3), 0u);
    EXPECT_EQ(LastReachedIndex(4, 5), 3u);
    EXPECT_EQ(LastReachedIndex(4, 3), std::nullopt);
}

TEST(RingRaceRulesTest, ACraftMovesOnWithinReachUntilItHeadsForTheLastPoint) {
    // The arguments are distance, reach, current index and point count. A distance equal to the
    // reach is enough.
    EXPECT_TRUE(ReachesNextPoint(1.0f, 1.0f, 0, 3));
    EXPECT_FALSE(ReachesNextPoint(1.01f, 1.0f, 0, 3));
    EXPECT_TRUE(ReachesNextPoint(0, 1, 1, 3));
    EXPECT_FALSE(ReachesNextPoint(0, 1, 2, 3));  // the last point stays the target
    EXPECT_FALSE(ReachesNextPoint(0, 1, 0, 1));  // a route of one point
    EXPECT_FALSE(ReachesNextPoint(0, 1, 0, 0));
}

TEST(RingRaceRulesTest, TruncateHoldsAtTheIntLimits) {
    EXPECT_EQ(Truncate(135.9f), 135);
    EXPECT_EQ(Truncate(-2.7f), -2);
    // 2147483520 is the largest float below 2^31. The int maximum itself has no exact float, and
    // converting a value outside the int range is undefined in C++, as it is for NaN.
    EXPECT_EQ(Truncate(1e20f), 2147483520);
    EXPECT_EQ(Truncate(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
