#include <vector>

#include "ScriptFixture.h"
#include "app/CommandLine.h"

namespace {

class CommandLineTest : public apptest::ScriptFixture {
  protected:
    int Main(std::vector<const char*> args) {
        args.insert(args.begin(), "wakerace");
        out.str("");
        err.str("");
        return app::CommandLine::Run(static_cast<int>(args.size()), args.data(), out, err);
    }
};

TEST_F(CommandLineTest, HelpListsTheGameAndItsCommands) {
    EXPECT_EQ(Main({"--help"}), 0);
    for (const char* word : {"--build", "--data-dir", "--language", "--platform", "--fullscreen",
                             "--size", "--headless", "--screenshot-after", "script", "race", "--render", "--verbose"})
        EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

TEST_F(CommandLineTest, BadOptionsExitWithStatusTwo) {
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--build", "desert"},
        {"--platform", "windows"},
        {"--size", "1280"},
        {"--size", "0x720"},
        {"--size", "1280x720x3"},
        {"script"},
        {"script", "a.scenario", "--frobnicate"},
        {"script", "a.scenario", "--render"},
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
        EXPECT_FALSE(err.str().empty()) << joined;
    }
}

TEST_F(CommandLineTest, ScriptRunsTheFilesAndReturnsTheirStatus) {
    std::string passing = Write("pass.scenario", "expect store has K == false\n");
    std::string failing = Write("fail.scenario", "expect store has K == true\n");
    EXPECT_EQ(Main({"script", passing.c_str()}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
    EXPECT_EQ(Main({"script", passing.c_str(), failing.c_str(), "--verbose"}), 1);
    EXPECT_NE(err.str().find(passing + ":1: expect store has K == false"), std::string::npos)
        << err.str();
}

TEST_F(CommandLineTest, RaceIsAPlaceholderForNow) {
    EXPECT_EQ(Main({"race", "--laps", "3"}), 0);
    EXPECT_NE(out.str().find("not built yet"), std::string::npos);
}

}  // namespace
