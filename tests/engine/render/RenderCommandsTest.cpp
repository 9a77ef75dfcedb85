/*
 * Runs short scripts through app::ScriptRunner to check the screenshot command with and without
 * rendering, and checks from a table how a locale becomes a language code. Each call of the
 * fixture's Run makes a new runner over the one registry filled in the constructor. Saved pictures
 * are then read back with stb to compare their size.
 */
#include <stb/stb_image.h>
#include <unistd.h>

#include <sstream>

#include "RenderTestKit.h"
#include "app/RenderCommands.h"
#include "app/ScriptModules.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptRunner.h"
#include "engine/render/SystemLocale.h"

using namespace rendertest;

namespace {

// The streams are not cleared between calls of Run, so within one test they gather the output of
// several scripts. The directory name carries the process id, which keeps test processes running
// at the same time out of each other's files.
class RenderCommandsTest : public ::testing::Test {
  protected:
    RenderCommandsTest() {
        app::RegisterScriptModules(registry);
        app::RegisterRenderCommands(registry);
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    /// Runs a script's text; returns the exit status, with what it printed in `out` and `err`.
    int Run(const std::string& text, bool render, int width = 1280, int height = 720) {
        app::ScriptOptions o;
        o.render = render;
        o.width = width;
        o.height = height;
        app::ScriptRunner runner(registry, o, out, err);
        // The first argument is the name that error messages show, as in "shot.scenario:1:".
        runner.RunText("shot.scenario", text, std::filesystem::path(WR_SOURCE_DIR) / "tests");
        return runner.exitStatus();
    }

    app::ScriptRegistry registry;
    std::ostringstream out, err;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wr-render-commands-" + std::to_string(getpid()));
};

// The reference size by default; a phone's wide screen when the window is asked to be one.
TEST_F(RenderCommandsTest, ScreenshotWritesTheCurrentFrameUnderRender) {
    if (const std::string& why = PrepareDisplay(); !why.empty()) GTEST_SKIP() << why;
    for (auto [width, height] : {std::pair{1280, 720}, {2340, 1080}}) {
        auto file = dir / ("bay" + std::to_string(width) + ".png");
        EXPECT_EQ(Run("load scenes/harbour.json\nframes 3\nscreenshot " + file.string() + "\n",
                      true, width, height),
                  0)
            << err.str();
        int w = 0, h = 0, n = 0;
        // Reads the dimensions from the file's header without decoding the pixels.
        ASSERT_TRUE(stbi_info(file.c_str(), &w, &h, &n)) << err.str();
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
}

TEST_F(RenderCommandsTest, HeadlessAScreenshotIsAnErrorThatStopsTheScript) {
    // The failing command stands on the script's first line, which the message must name.
    EXPECT_EQ(Run("screenshot x.png\nframes 1\n", false), 2);
    EXPECT_NE(err.str().find("shot.scenario:1: screenshot needs a renderer"), std::string::npos)
        << err.str();
}

// For Chinese the country picks the script: TW and HK give zh-Hant, while CN, SG or no country
// give zh-Hans. A script named in the language itself, as in zh_Hant, needs no country. Otherwise
// region and encoding are dropped and the case is lowered, so pt_BR.UTF-8 gives pt and FR gives
// fr.
TEST(SystemLocaleTest, LocalesBecomeTheGamesLanguageCodes) {
    struct Case {
        const char* language;
        const char* country;
        const char* code;
    } cases[] = {
        {"en", "US", "en"},
        {"de", "DE", "de"},
        {"zh", "CN", "zh-Hans"},
        {"zh", "SG", "zh-Hans"},
        {"zh", "TW", "zh-Hant"},
        {"zh", "HK", "zh-Hant"},
        {"zh_Hant", "", "zh-Hant"},
        {"zh", "", "zh-Hans"},
        {"pt_BR.UTF-8", "", "pt"},
        {"", "", "en"},
        {"C", "", "en"},
        {"FR", "", "fr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LanguageFromLocale(c.language, c.country), c.code)
            << c.language << " " << c.country;
}

}  // namespace
