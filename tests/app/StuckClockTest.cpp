// A racer is stuck while it fails to get 10 m further along the route than where
// its clock last restarted; the longest such stretch is what the race runner reports.
#include <gtest/gtest.h>

#include <vector>

#include "app/StuckClock.h"

namespace {

struct Case {
    const char* what;
    std::vector<float> progress;  // route distance after each 1 s frame
    float current, longest, from;
};

TEST(StuckClock, CountsTheSecondsWithoutTenMetresOfProgress) {
    const Case cases[] = {
        {"driving on restarts it every frame", {0, 12, 25, 40, 60}, 0, 0, 0},
        {"standing still", {5, 5, 5, 5}, 3, 3, 5},
        {"creeping under 10 m does not count as getting somewhere", {0, 3, 6, 9, 9.9f}, 4, 4, 0},
        {"reaching 10 m past the mark restarts it", {0, 4, 8, 10, 11}, 1, 2, 0},
        {"a respawn behind has to win the lost ground back",
         {100, 115, 80, 90, 110, 126},
         0,
         3,
         115},
        {"the longest stretch is kept, with where it began", {0, 0, 20, 20, 20, 40}, 0, 2, 20},
    };
    for (const Case& c : cases) {
        app::StuckClock clock;
        for (float p : c.progress) clock.Step(p, 1.0f);
        EXPECT_FLOAT_EQ(clock.current(), c.current) << c.what;
        EXPECT_FLOAT_EQ(clock.longest(), c.longest) << c.what;
        EXPECT_FLOAT_EQ(clock.longestFrom(), c.from) << c.what;
    }
}

}  // namespace
