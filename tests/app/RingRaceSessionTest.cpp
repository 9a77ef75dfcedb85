// A headless ring race: its printed results, one outcome per seed in and out of process,
// the ring levels it accepts and the craft it races.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RaceRunner.h"
#include "app/RingRaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ringrace/GameManager.h"

namespace {

// Print is checked on results filled in by hand, so the layout is pinned without running a race.
TEST(RingRaceResult, PrintsOutcomePlaceRingsAndScore) {
    // The result is an aggregate filled in order: level, outcome, finish text, place, racers,
    // rings taken, rings in the level, score, stored total, clock.
    struct Case {
        app::RingRaceResult result;
        std::string printed;
    };
    // The rows cover a finish with its text in brackets, one with no text and so no brackets, and
    // a race with no outcome. In the last, place 0 prints as "-" without "of 3", an empty outcome
    // as "none" and an empty clock as "-".
    const std::vector<Case> cases = {
        {{"RingA1", "complete", "You Are 1st", 1, 3, 6, 6, 130, 1130, "00:21:40"},
         "Level    RingA1\n"
         "Outcome  complete (You Are 1st)\n"
         "Place    1 of 3\n"
         "Rings    6 of 6\n"
         "Score    130 (stored total 1130)\n"
         "Clock    00:21:40\n"},
        // A failed level adds nothing to the stored total; past third the finish says nothing.
        {{"RingB5", "failed", "", 4, 5, 11, 12, 55, 0, "-00:03:12"},
         "Level    RingB5\n"
         "Outcome  failed\n"
         "Place    4 of 5\n"
         "Rings    11 of 12\n"
         "Score    55 (stored total 0)\n"
         "Clock    -00:03:12\n"},
        {{"RingA2", "", "", 0, 3, 0, 7, 0, 0, ""},
         "Level    RingA2\n"
         "Outcome  none\n"
         "Place    -\n"
         "Rings    0 of 7\n"
         "Score    0 (stored total 0)\n"
         "Clock    -\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        c.result.Print(out);
        EXPECT_EQ(out.str(), c.printed);
    }
}

// The order counts as well as the names, since CheckRaceLevel takes the first entry of such a list
// as the default level.
TEST(RingRaceSession, TheRingLevelsAreTheBuildsScenesAfterSplashAndMenu) {
    const std::vector<std::string> expected{"RingA1", "RingA2", "RingA3", "RingA4", "RingA5",
                                            "RingB1", "RingB2", "RingB3", "RingB4", "RingB5"};
    EXPECT_EQ(app::RingRaceSession::LevelNames(), expected);
}

// Laps, racers, type and difficulty are left alone, because a ring level sets them itself.
app::RaceOptions RingRace(const std::string& level, int craft, uint32_t seed) {
    app::RaceOptions o;
    o.build = "rings";
    o.level = level;
    o.craft = craft;
    o.seed = seed;
    return o;
}

struct Outcome {
    bool reachedResults = false;
    uint64_t hash = 0;
    std::string table;
    std::string craft;  // the spawned craft's name
};

// Like a circuit run, but it also notes which craft was spawned. The data directory is declared
// before the engine, so it is destroyed after it.
Outcome RunInProcess(const app::RaceOptions& o) {
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-ring-session-test", error);
    EXPECT_TRUE(data) << error;
    Outcome r;
    if (!data) return r;
    auto engine = app::CreateGameEngine(app::HeadlessEngineOptions(o, data->path()));
    app::RingRaceSession session(o);
    std::ostringstream err, progress;
    EXPECT_TRUE(session.Prepare(*engine, err)) << err.str();
    // Prepare has already spawned the craft, so its name is read before the first step. If the
    // manager or the vehicle is absent, craft stays empty and the name check fails.
    if (auto* m = engine->scene().FindObjectOfType<game::GameManager>())
        if (m->CurrentPlayerVehicle) r.craft = m->CurrentPlayerVehicle->name();
    do engine->Step();
    while (session.AfterFrame(*engine, progress));
    r.reachedResults = session.reachedResults();
    r.hash = session.finalStateHash();
    std::ostringstream table;
    session.PrintTable(table);
    r.table = table.str();
    return r;
}

/// What `wakerace race` prints up to its `race:` line.
std::string RunChild(const app::RaceOptions& o, int& status) {
    const char* dir = std::getenv("WR_TEST_BIN_DIR");
    if (!dir) return {};
    // Build, level, craft and seed are what RingRace sets, so these four flags are enough to
    // repeat the race. The set-up flags would be refused for a ring race.
    const std::string command = std::string("\"") + dir +
                                "/wakerace\" race --build rings --level " + o.level + " --craft " +
                                std::to_string(o.craft) + " --seed " + std::to_string(o.seed);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string printed;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) printed.append(buffer.data(), n);
    status = pclose(pipe);
    // The table is what comes before the summary line. That line must also name the level and the
    // rings type, which shows that the child ran the race asked for.
    const size_t summary = printed.find("race: ");
    EXPECT_NE(summary, std::string::npos) << printed;
    EXPECT_NE(printed.find("race: level=" + o.level + " type=rings "), std::string::npos)
        << printed;
    return summary == std::string::npos ? printed : printed.substr(0, summary);
}

TEST(RingRaceSession, SameSeedSameRaceInProcessAndInAChildProcess) {
    const app::RaceOptions options = RingRace("RingA1", 1, 5);
    const Outcome first = RunInProcess(options);
    const Outcome second = RunInProcess(options);
    // If the first race did not reach its results, two equal but unfinished runs would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(first.reachedResults) << first.table;
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.table, second.table);
    // Equal tables could both be poor ones; this asks that the run took all six rings of RingA1.
    EXPECT_NE(first.table.find("Rings    6 of 6"), std::string::npos) << first.table;

    if (!std::getenv("WR_TEST_BIN_DIR")) GTEST_SKIP() << "WR_TEST_BIN_DIR is not set";
    int status = -1;
    // RunChild sets status through its reference, so the table must be compared first and the
    // status after it.
    EXPECT_EQ(RunChild(options, status), first.table);
    EXPECT_EQ(status, 0);
}

// The runner stores the craft as the ring menu does: 1 Speeder, 2 Racer, 3 Rocket.
TEST(RingRaceSession, TheCraftOptionIsTheRingMenusOrder) {
    const std::vector<std::string> names{"Speeder", "Racer", "Rocket"};
    // Craft numbers start at 1 and the list at 0: craft 1 reads names[0] and expects
    // "Speeder(Clone)", the suffix that marks a spawned copy.
    for (int craft = 1; craft <= 3; ++craft) {
        app::RaceOptions o = RingRace("RingA1", craft, 1);
        o.timeLimit = 1;  // the spawned craft is all this looks at
        EXPECT_EQ(RunInProcess(o).craft, names[static_cast<size_t>(craft - 1)] + "(Clone)");
    }
}

}  // namespace
