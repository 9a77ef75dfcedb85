// A headless race is a function of its options and seed: the same in two fresh engines
// of one process and in a separate `wakerace race` run; and it stores the menu's craft.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RaceRunner.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "game/menu/MainMenuDazoDudozav.h"

namespace {

// What two runs are compared by: the hash stands for the final state, the table for what a player
// would read.
struct Outcome {
    bool reachedResults = false;
    uint64_t hash = 0;
    std::string table;
};

app::RaceOptions FiveRacers(uint32_t seed) {
    app::RaceOptions o;
    o.racers = 5;
    o.laps = 1;  // one lap already lets five drivers collide, overtake and finish apart
    o.seed = seed;
    return o;
}

// Runs one race to its end in a fresh data directory and engine, so nothing stored by an earlier
// run can reach this one.
Outcome RunInProcess(const app::RaceOptions& o) {
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-session-test", error);
    EXPECT_TRUE(data) << error;
    Outcome r;
    // A fatal ASSERT cannot be used in a function that returns a value. The default Outcome has
    // reachedResults false, which fails the caller's own ASSERT.
    if (!data) return r;
    auto engine = app::CreateGameEngine(app::HeadlessEngineOptions(o, data->path()));
    app::RaceSession session(o);
    std::ostringstream err, progress;
    EXPECT_TRUE(session.Prepare(*engine, err)) << err.str();
    // The session looks at a frame after the engine has stepped it, so one step comes before the
    // first AfterFrame. Its false ends the race, and the results are read after that.
    do engine->Step();
    while (session.AfterFrame(*engine, progress));
    r.reachedResults = session.reachedResults();
    r.hash = session.finalStateHash();
    std::ostringstream table;
    session.PrintTable(table);
    r.table = table.str();
    return r;
}

/// The table that `wakerace race` prints: its stdout up to the `race:` summary line.
std::string RunChild(const app::RaceOptions& o, int& status) {
    // Without the directory there is no program to start; status keeps the caller's value.
    const char* dir = std::getenv("WR_TEST_BIN_DIR");
    if (!dir) return {};
    // The options go over as flags, so the child builds the same race from its command line. The
    // directory is quoted in case its path holds spaces.
    const std::string command = std::string("\"") + dir + "/wakerace\" race --seed " +
                                std::to_string(o.seed) + " --racers " + std::to_string(o.racers) +
                                " --laps " + std::to_string(o.laps) + " --type " + o.type +
                                " --difficulty " + o.difficulty;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string printed;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) printed.append(buffer.data(), n);
    // The pipe has been read to its end by now, so the child cannot be stuck writing while pclose
    // waits for it. A plain exit with 0 gives status 0.
    status = pclose(pipe);
    const size_t summary = printed.find("race: ");
    return summary == std::string::npos ? printed : printed.substr(0, summary);
}

TEST(RaceSession, SameSeedSameRaceInProcessAndInAChildProcess) {
    const app::RaceOptions options = FiveRacers(7);
    const Outcome first = RunInProcess(options);
    const Outcome second = RunInProcess(options);
    ASSERT_TRUE(first.reachedResults);
    ASSERT_TRUE(second.reachedResults);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.table, second.table);
    EXPECT_NE(first.table.find(" You "), std::string::npos) << first.table;

    // The skip comes after the in-process checks, so those still run where no built program is at
    // hand.
    if (!std::getenv("WR_TEST_BIN_DIR")) GTEST_SKIP() << "WR_TEST_BIN_DIR is not set";
    // Starting from -1, a child that could not be started fails the status check instead of
    // looking like success.
    int status = -1;
    const std::string child = RunChild(options, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(child, first.table);
}

// Guards against a seed that is ignored: the same-seed test alone would pass if seeds 7 and 8 gave
// one race.
TEST(RaceSession, AnotherSeedAnotherRace) {
    const Outcome a = RunInProcess(FiveRacers(7));
    const Outcome b = RunInProcess(FiveRacers(8));
    ASSERT_TRUE(a.reachedResults);
    ASSERT_TRUE(b.reachedResults);
    EXPECT_NE(a.hash, b.hash);
}

TEST(RaceSession, CraftNamesAreTheGaragesResourceNames) {
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-session-test", error);
    ASSERT_TRUE(data) << error;
    engine::EngineOptions e;
    e.dataDir = data->path();
    auto engine = app::CreateGameEngine(e);
    // LoadScene leaves the change pending; the menu object can be looked up once
    // ApplyPendingSceneLoad has made it.
    ASSERT_TRUE(engine->LoadScene("Menu"));
    engine->ApplyPendingSceneLoad();
    auto* menu = engine->scene().FindObjectOfType<game::MainMenuDazoDudozav>();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> garage{menu->ResourceName1, menu->ResourceName2,
                                          menu->ResourceName3};
    EXPECT_EQ(app::RaceSession::CraftNames(), garage);
}

}  // namespace
