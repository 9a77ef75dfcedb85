/*
 * Runs the whole command line inside the test process and judges it by its exit status and what it
 * prints: 0 for success, 1 for a script with a failed expectation, 2 for arguments it refuses.
 * Script files are written into the fixture's folder first, then handed over as arguments. The log
 * test also captures the real stderr, because libraries write there directly.
 */
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ScriptFixture.h"
#include "app/CommandLine.h"

namespace {

class CommandLineTest : public apptest::ScriptFixture {
  protected:
    // Puts the program name in front as argv[0] and empties both streams, so text left by an
    // earlier call cannot satisfy a later check.
    int Main(std::vector<const char*> args) {
        args.insert(args.begin(), "wakerace");
        out.str("");
        err.str("");
        return app::CommandLine::Run(static_cast<int>(args.size()), args.data(), out, err);
    }
};

TEST_F(CommandLineTest, HelpListsTheGameAndItsCommands) {
    EXPECT_EQ(Main({"--help"}), 0);
    for (const char* word :
         {"--build", "--data-dir", "--language", "--platform", "--fullscreen", "--size",
          "--headless", "--screenshot-after", "script", "race", "--render", "--verbose"})
        EXPECT_NE(out.str().find(word), std::string::npos) << word;
    // The newline straight after FILE pins the usage to these two values.
    EXPECT_NE(out.str().find("--screenshot-after SECONDS FILE\n"), std::string::npos) << out.str();
    // The spaces on both sides match an entry in the option list rather than a mention inside a
    // sentence.
    EXPECT_NE(out.str().find("  --verbose "), std::string::npos) << "a game option itself";
}

// The overview of the commands belongs to the game's help, not to each command's.
TEST_F(CommandLineTest, CommandHelpIsAboutThatCommandOnly) {
    for (const char* command : {"script", "race"}) {
        EXPECT_EQ(Main({command, "--help"}), 0) << command;
        EXPECT_NE(out.str().find(std::string("wakerace ") + command), std::string::npos);
        EXPECT_EQ(out.str().find("Commands:"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("for the script options"), std::string::npos) << out.str();
    }
}

TEST_F(CommandLineTest, BadOptionsExitWithStatusTwo) {
    // The sizes lie one step outside each limit: 319 and 239 below, 7681 and 4321 above. The last
    // one is too large for a 32-bit integer. Other rows leave out a required value, such as the
    // script's file or the screenshot's name, or give a command an option it does not take.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--build", "desert"},
        {"--platform", "windows"},
        {"--size", "1280"},
        {"--size", "0x720"},
        {"--size", "1280x720x3"},
        {"--size", "319x240"},
        {"--size", "320x239"},
        {"--size", "7681x4320"},
        {"--size", "7680x4321"},
        {"--size", "99999999999x720"},
        {"script"},
        {"script", "a.scenario", "--frobnicate"},
        {"script", "a.scenario", "--render"},
        {"script", "a.scenario", "--size", "100x100"},
        {"--build", "rings", "script", "a.scenario"},
        {"flyaway"},
        {"--screenshot-after", "soon", "a.png"},
        {"--screenshot-after", "-1", "a.png"},
        {"--screenshot-after", "3"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const char* a : args) joined += std::string(a) + " ";
        EXPECT_EQ(Main(args), 2) << joined;
        // Status 2 alone is not enough: the reason has to be printed too.
        EXPECT_FALSE(err.str().empty()) << joined;
    }
}

TEST_F(CommandLineTest, SizeOutsideTheRangeSaysWhatIsAccepted) {
    EXPECT_EQ(Main({"--size", "100x100"}), 2);
    EXPECT_NE(err.str().find("--size: the window size must be from 320x240 to 7680x4320, got "
                             "100x100"),
              std::string::npos)
        << err.str();
    // Both limits are themselves accepted. With --help the call prints the help instead of
    // starting a game.
    for (const char* size : {"320x240", "7680x4320"})
        EXPECT_EQ(Main({"--size", size, "--help"}), 0) << size << err.str();
}

TEST_F(CommandLineTest, ScriptRunsTheFilesAndReturnsTheirStatus) {
    // Nothing has stored K, so expecting false passes and expecting true fails, with no scene
    // needed.
    std::string passing = Write("pass.scenario", "expect store has K == false\n");
    std::string failing = Write("fail.scenario", "expect store has K == true\n");
    EXPECT_EQ(Main({"script", passing.c_str()}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
    // One failing file makes the whole run return 1. With --verbose each script line is echoed on
    // stderr behind its file and line number.
    EXPECT_EQ(Main({"script", passing.c_str(), failing.c_str(), "--verbose"}), 1);
    EXPECT_NE(err.str().find(passing + ":1: expect store has K == false"), std::string::npos)
        << err.str();
    // The screen scripts lay the UI out for.
    std::string wide = Write("wide.scenario", "expect screen == 2340x1080\n");
    EXPECT_EQ(Main({"script", wide.c_str(), "--size", "2340x1080"}), 0) << out.str() << err.str();
    // The game's --verbose before the command means the same.
    EXPECT_EQ(Main({"--verbose", "script", passing.c_str()}), 0);
    EXPECT_NE(err.str().find(passing + ":1: expect store has K == false"), std::string::npos)
        << err.str();
}

// The log cannot say so: its file would be in that folder.
TEST_F(CommandLineTest, AnUnwritableDataFolderIsReportedOnceOnStderr) {
    // A plain file stands where a folder is needed, so creating anything beneath it fails even for
    // a user whom permission bits would not stop.
    std::string file = Write("not-a-folder", "");
    std::string dataDir = file + "/data";
    std::string script = Write("store.scenario", "store set int K 1\nexpect store int K == 1\n");
    // The script is given twice to show that the message is not repeated for each file. Status 0
    // shows that the store still works within the run.
    EXPECT_EQ(Main({"script", script.c_str(), script.c_str(), "--data-dir", dataDir.c_str()}), 0)
        << err.str();
    const std::string said = "wakerace script: cannot write in " + dataDir;
    // Position 0 means the message comes first on stderr; searching again from position 1 would
    // find a second copy.
    EXPECT_EQ(err.str().find(said), 0u) << err.str();
    EXPECT_EQ(err.str().find(said, 1), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("kept in memory only"), std::string::npos) << err.str();
}

// What a player sees on stderr is warnings and errors: the game's own lines are in the log
// file, and the sound library says nothing when there is no sound card.
TEST_F(CommandLineTest, TheGamesLogLinesStayOffStderrUnlessVerbose) {
    // SDL's offscreen driver renders without a display; the final 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string dataDir = (dir_->path() / "data").string();
    const std::string png = (dir_->path() / "frame.png").string();
    for (bool verbose : {false, true}) {
        std::vector<const char*> args = {"--data-dir", dataDir.c_str(), "--screenshot-after", "0",
                                         png.c_str()};
        if (verbose) args.push_back("--verbose");
        // With the old picture gone, finding one afterwards proves that this run drew it. If none
        // appears, the machine cannot render and the test is skipped.
        std::filesystem::remove(png);
        // Captures the process's own stderr, which the sound library writes to without going
        // through the `err` stream given to Main.
        testing::internal::CaptureStderr();
        const int status = Main(args);
        const std::string printed = testing::internal::GetCapturedStderr();
        if (!std::filesystem::exists(png)) GTEST_SKIP() << "no offscreen display here";
        EXPECT_EQ(status, 0) << printed;
        EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
        // The renderer line must appear with --verbose and be absent without it.
        EXPECT_EQ(printed.find("Renderer: ") != std::string::npos, verbose) << printed;
        // Verbose output carries ordinary log lines, so the check on prefixes applies to the quiet
        // run only.
        if (verbose) continue;
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("warning: ") || line.starts_with("error: ")) << line;
    }
    std::ifstream log(dataDir + "/wakerace.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(logged.find("Renderer: "), std::string::npos) << logged;
    unsetenv("SDL_VIDEODRIVER");
}

// Each option of the race runner names the range it accepts when a value is outside it.
TEST_F(CommandLineTest, RaceRefusesValuesOutsideWhatTheMenuOffers) {
    // Each row pairs the arguments with a piece of the expected message. A circuit race takes a
    // level number from 1 to 12, while a ring race takes a scene name and refuses laps. The
    // time-limit and max-stuck rows stop at "not in range", so they leave the accepted limits
    // open. The newline that ends the list of ring levels checks that no further name follows
    // RingB5.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"race", "--racers", "0"}, "--racers: Value 0 not in range 1 to 5"},
        {{"race", "--racers", "6"}, "--racers: Value 6 not in range 1 to 5"},
        {{"race", "--laps", "0"}, "--laps: Value 0 not in range 1 to 5"},
        {{"race", "--level", "13"}, "--level: Value 13 not in range 1 to 12"},
        {{"race", "--craft", "4"}, "--craft: Value 4 not in range 1 to 3"},
        {{"race", "--type", "drift"}, "--type: drift not in {circuit,checkpoints,knockout}"},
        {{"race", "--difficulty", "insane"}, "--difficulty: insane not in {easy,medium,hard}"},
        {{"race", "--time-limit", "0"}, "--time-limit: Value 0 not in range"},
        {{"race", "--max-stuck", "0"}, "--max-stuck: Value 0 not in range"},
        {{"race", "--build", "rings", "--max-stuck", "5"},
         "--all-finish and --max-stuck apply to a circuit race only"},
        {{"race", "--level", "twelve"}, "--level: twelve is not a level number 1 to 12"},
        {{"race", "--build", "desert"}, "--build: desert not in {circuit,rings}"},
        {{"--build", "rings", "race"}, "--build goes after race"},
        // A ring level by name, and only a level: not the splash, the menu or a number.
        {{"race", "--build", "rings", "--level", "RingC01"},
         "--level: RingC01 is not a ring level; the ring levels are RingA1, RingA2, RingA3, "
         "RingA4, RingA5, RingB1, RingB2, RingB3, RingB4, RingB5\n"},
        {{"race", "--build", "rings", "--level", "RingMenu"}, "RingMenu is not a ring level"},
        {{"race", "--build", "rings", "--level", "3"}, "3 is not a ring level"},
        {{"race", "--level", "RingA1"}, "--level: RingA1 is not a level number 1 to 12"},
        {{"race", "--build", "rings", "--laps", "2"}, "do not apply to a ring race"},
        {{"race", "--build", "rings", "--craft", "4"}, "--craft: Value 4 not in range 1 to 3"},
    };
    for (const auto& [args, said] : cases) {
        EXPECT_EQ(Main(args), 2) << said;
        EXPECT_NE(err.str().find(said), std::string::npos) << err.str();
    }
}

}  // namespace
