// The race runner's level is checked against its build, and a missing one is the build's first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RaceOptions.h"

namespace {

TEST(RaceOptions, LevelIsCheckedAgainstTheBuildAndDefaultsToItsFirst) {
    const std::vector<std::string> rings{"RingA1", "RingB1"};
    // A row gives the options, the expected problem text and the level left in the options
    // afterwards. A refused row leaves levelAfter empty because that field is then not compared.
    struct Case {
        std::string build, level;
        bool setUpGiven;
        std::string problem;  // empty: accepted
        std::string levelAfter;
    };
    // Both ends of 1 to 12 are covered from outside by 0 and 13. Ring names must match exactly, so
    // ringb01 is refused although RingB1 exists.
    const std::vector<Case> cases = {
        {"circuit", "", false, "", "1"},
        {"circuit", "12", false, "", "12"},
        {"circuit", "0", false, "--level: Value 0 not in range 1 to 12", ""},
        {"circuit", "13", false, "--level: Value 13 not in range 1 to 12", ""},
        {"circuit", "1x", false, "--level: 1x is not a level number 1 to 12", ""},
        // The circuit's set-up options belong to it.
        {"circuit", "2", true, "", "2"},
        {"rings", "", false, "", "RingA1"},
        {"rings", "RingB1", false, "", "RingB1"},
        {"rings", "ringb01", false,
         "--level: ringb01 is not a ring level; the ring levels are RingA1, RingB1", ""},
        {"rings", "1", false,
         "--level: 1 is not a ring level; the ring levels are RingA1, RingB1", ""},
        {"rings", "RingA1", true,
         "--type, --laps, --racers and --difficulty do not apply to a ring race: its level sets "
         "them",
         ""},
    };
    for (const Case& c : cases) {
        app::RaceOptions o;
        o.build = c.build;
        o.level = c.level;
        // CheckRaceLevel works on the options in place: an empty level comes back as 1 for the
        // circuit, or as rings[0], RingA1, for the rings.
        const std::string problem = app::CheckRaceLevel(o, rings, c.setUpGiven);
        EXPECT_EQ(problem, c.problem) << c.build << " " << c.level;
        if (c.problem.empty()) {
            EXPECT_EQ(o.level, c.levelAfter) << c.build << " " << c.level;
        }
    }
}

// With an empty list there is no first level to fall back on, so the check returns a problem.
TEST(RaceOptions, ARingsBuildWithoutLevelsIsReported) {
    app::RaceOptions o;
    o.build = "rings";
    EXPECT_EQ(app::CheckRaceLevel(o, {}, false), "the rings build lists no ring levels");
}

// CircuitLevel gives 1 even on options that CheckRaceLevel has not filled in; "7" becomes 7.
TEST(RaceOptions, CircuitLevelIsTheBuildIndex) {
    app::RaceOptions o;
    EXPECT_EQ(o.CircuitLevel(), 1);
    o.level = "7";
    EXPECT_EQ(o.CircuitLevel(), 7);
}

}  // namespace
