/*
 * Runs the whole game through RunWindowed against a temporary directory and judges it by its exit
 * status, its printed text and the files it leaves. Whether a window can open depends on
 * environment variables, which belong to the entire process, so the tests change them through a
 * scope object that restores them.
 */
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "RenderTestKit.h"
#include "app/WindowedGame.h"

using namespace rendertest;

namespace {

/// Sets or clears environment variables for a scope, then puts them back.
class EnvironmentScope {
  public:
    void Set(const char* name, const char* value) {
        // The old value is copied into a string before the change, because the pointer from getenv
        // may not survive setenv. An absent variable is kept as nullopt, distinct from one set to
        // an empty text.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentScope() {
        // Undoing in reverse matters when one name was set twice: the oldest saved value is
        // written last and remains.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WindowedGameTest : public ::testing::Test {
  protected:
    void TearDown() override {
        std::error_code ec;
        // The error code form does not throw, so a test that never created the directory still
        // tears down quietly.
        std::filesystem::remove_all(dir, ec);
    }
    app::GameOptions Options() {
        app::GameOptions o;
        o.dataDir = dir / "data";
        o.language = "en";
        return o;
    }
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wr-windowed-" + std::to_string(getpid()));
};

TEST_F(WindowedGameTest, TheGameOpensOnTheMenuAndTakesAScreenshotAfterItsSeconds) {
    if (const std::string& why = PrepareDisplay(); !why.empty()) GTEST_SKIP() << why;
    EnvironmentScope env;
    env.Set("ALSOFT_DRIVERS", "null");  // silent, even on a machine with a sound card
    app::WindowedRun run;
    run.screenshotAfter = 0.5f;
    run.screenshotFile = dir / "menu.png";
    bool fellBack = false;
    // The comma expression records the call and then returns 3, so a run that fell back would fail
    // on both the status and the flag.
    EXPECT_EQ(app::RunWindowed(Options(), run, [&] { return fellBack = true, 3; }), 0);
    EXPECT_FALSE(fellBack);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(run.screenshotFile.c_str(), &w, &h, &n)) << run.screenshotFile;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "wakerace.log"));
}

TEST_F(WindowedGameTest, WithoutADisplayItSaysSoAndRunsTheFallback) {
    EnvironmentScope env;
    // SDL has no video driver of this name, so opening the display fails even on a machine that
    // has one.
    env.Set("SDL_VIDEODRIVER", "no-such-display");
    int calls = 0;
    testing::internal::CaptureStdout();
    int status = app::RunWindowed(Options(), {}, [&] { return ++calls, 7; });
    std::string said = testing::internal::GetCapturedStdout();
    // The fallback's own status must be passed through, and the count shows it ran exactly once.
    EXPECT_EQ(status, 7);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(said.find("cannot open a window"), std::string::npos) << said;

    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunWindowed(Options()), 0) << "no fallback: it explains how to play";
    said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("./play"), std::string::npos) << said;
}

TEST_F(WindowedGameTest, SdlsInvisibleDriversDoNotCountAsADisplay) {
    // With nothing to show on, SDL picks its offscreen driver by itself; the
    // game must not then play on unseen. (Should a display exist after all,
    // the screenshot ends the run and the check below fails instead of hanging.)
    EnvironmentScope env;
    // With the driver choice and both display variables cleared, SDL is left to choose by itself.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        env.Set(name, nullptr);
    app::WindowedRun run;
    run.screenshotAfter = 0.1f;
    run.screenshotFile = dir / "unseen.png";
    testing::internal::CaptureStdout();
    int status = app::RunWindowed(Options(), run, [] { return 5; });
    std::string said = testing::internal::GetCapturedStdout();
    // 5 can come only from the fallback, as a game that played on to its screenshot would return
    // 0.
    EXPECT_EQ(status, 5) << said;
}

}  // namespace
