/*
 * Runs the windowed game from start to exit, once on a real display and once with a video driver
 * that does not exist. The results are judged from outside: exit status, printed text, the
 * screenshot and the log file. Everything the game writes goes under a temporary directory that is
 * removed after each test.
 */
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>

#include "RenderTestKit.h"
#include "app/WindowedGame.h"

using namespace rendertest;

namespace {

class WindowedGameTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // With an error code the removal does not throw, even when a skipped test never made the
        // directory.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    app::GameOptions Options() {
        app::GameOptions o;
        o.dataDir = dir / "data";
        o.language = "en";
        return o;
    }
    // The process id keeps test processes running side by side out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wr-windowed-" + std::to_string(getpid()));
};

TEST_F(WindowedGameTest, TheGameOpensOnTheMenuAndTakesAScreenshotAfterItsSeconds) {
    if (const std::string& why = PrepareDisplay(); !why.empty()) GTEST_SKIP() << why;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::WindowedRun run;
    run.screenshotAfter = 0.5f;
    run.screenshotFile = dir / "menu.png";
    bool fellBack = false;
    // The fallback notes that it ran and returns 3, so a fallback cannot be mistaken for a normal
    // exit with 0.
    EXPECT_EQ(app::RunWindowed(Options(), run, [&] { return fellBack = true, 3; }), 0);
    EXPECT_FALSE(fellBack);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(run.screenshotFile.c_str(), &w, &h, &n)) << run.screenshotFile;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "wakerace.log"));
}

TEST_F(WindowedGameTest, WithoutADisplayItSaysSoAndRunsTheFallback) {
    // SDL reads this variable when it starts video, and an unknown driver name makes that fail
    // even on a machine with a display.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    int calls = 0;
    testing::internal::CaptureStdout();
    int status = app::RunWindowed(Options(), {}, [&] { return ++calls, 7; });
    std::string said = testing::internal::GetCapturedStdout();
    // The fallback's own return value becomes the status of the run.
    EXPECT_EQ(status, 7);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(said.find("cannot open a window"), std::string::npos) << said;

    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunWindowed(Options()), 0) << "no fallback: it explains how to play";
    said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("./play"), std::string::npos) << said;
    // The environment belongs to the whole process; left set, it would keep later tests from
    // opening a window.
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
