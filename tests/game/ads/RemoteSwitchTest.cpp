/*
 * Checks how RemoteSwitch turns an answer from a file or an address into the RemoteConfigCheck
 * number in the engine's store. Start writes a value at once, taken from the kept one under
 * kCacheKey or else from the ShowAdsAndroidDefault setting. A fetch then runs over the following
 * frames, and a good answer replaces both the number and the kept value. A failed or malformed one
 * changes neither and logs a line. Settings have to be overridden before Start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/RemoteSwitch.h"

namespace {

using game::RemoteSwitch;

class RemoteSwitchTest : public ::testing::Test {
  protected:
    RemoteSwitchTest() {
        engine = app::CreateGameEngine({});
        // The process id and the test name keep the directories of tests that run at the same time
        // apart.
        dir = std::filesystem::temp_directory_path() /
              ("wr-remote-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~RemoteSwitchTest() override { std::filesystem::remove_all(dir); }

    void Source(const std::string& source) { Config("RemoteConfigSource", source); }
    void Config(const char* name, const std::string& value) {
        ASSERT_TRUE(game::DeploymentSettings::Find(*engine)->Override(name, value));
    }
    std::string File(const std::string& text) {
        // The counter gives each answer its own file, so a later one in the same test does not
        // overwrite an earlier one.
        const auto path = dir / ("answer" + std::to_string(files++) + ".json");
        std::ofstream(path) << text;
        return path.string();
    }
    /// Starts the switch and steps frames until its fetch is over.
    void StartAndSettle() {
        remote().Start(1);
        // Up to 600 frames with 2 ms of sleep give the fetch at least 1.2 s of real time. The
        // limit turns a fetch that does not end into a failure instead of a hang.
        for (int i = 0; i < 600 && remote().fetching(); ++i) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(remote().fetching());
    }
    RemoteSwitch& remote() { return *RemoteSwitch::Find(*engine); }
    int Check() { return engine->store().GetInt("RemoteConfigCheck"); }
    int Lines(const std::string& part) {
        int n = 0;
        // The comparison adds 1 for a line that contains the text and 0 otherwise, so a test can
        // ask for exactly one message.
        for (auto& l : engine->log().lines()) n += l.text.find(part) != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path dir;
    int files = 0;
};

// The text "false" is taken like the boolean, but the number 1 and the text "no" are not. A
// missing name, a document that is not an object and text that is not JSON are malformed as well.
TEST(RemoteSwitchAnswer, OnlyABooleanShowAdsAndroidIsAnAnswer) {
    struct Case {
        const char* text;
        int value;  // -1: malformed
    } cases[] = {
        {R"({"ShowAdsAndroid": true})", 1},
        {R"({"ShowAdsAndroid": false})", 0},
        {R"({"ShowAdsAndroid": "false"})", 0},
        {R"({"other": 1, "ShowAdsAndroid": true})", 1},
        {R"({"ShowAdsAndroid": 1})", -1},
        {R"({"ShowAdsAndroid": "no"})", -1},
        {R"({})", -1},
        {"[true]", -1},
        {"true", -1},
        {"<html>busy</html>", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        std::string why;
        // An empty result means malformed, and then the reason has to be filled in; a result that
        // holds false is a proper answer.
        std::optional<bool> v = RemoteSwitch::ParseAnswer(c.text, why);
        if (c.value < 0) {
            EXPECT_FALSE(v) << c.text;
            EXPECT_FALSE(why.empty()) << c.text;
        } else {
            ASSERT_TRUE(v) << c.text << ": " << why;
            EXPECT_EQ(*v, c.value == 1) << c.text;
        }
    }
}

TEST_F(RemoteSwitchTest, AnAnswerFromAFileIsWrittenAndKeptForNextTime) {
    Source(File(R"({"ShowAdsAndroid": false})"));
    remote().Start(1);
    // At once: nothing kept yet, so the default.
    EXPECT_EQ(Check(), 1);
    StartAndSettle();
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(engine->store().GetInt(RemoteSwitch::kCacheKey), 0);

    // The next start begins from the kept value, and a source that cannot be read keeps it.
    Source((dir / "gone.json").string());
    remote().Start(1);
    // The default would give 1 here, as it did at the first start, so 0 can come just from the
    // kept value.
    EXPECT_EQ(Check(), 0);
    StartAndSettle();
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Lines("Remote config: cannot open"), 1);
}

TEST_F(RemoteSwitchTest, AnUnreachableAddressFallsBackToTheDefault) {
    for (const char* fallback : {"true", "false"}) {
        SCOPED_TRACE(fallback);
        Config("ShowAdsAndroidDefault", fallback);
        // The address is on this machine and the port is one where no server is expected, so the
        // connection fails without any outside network.
        Source("http://127.0.0.1:1/remote.json");
        // Both rounds share one engine, so the log is cleared to count the message of this round
        // alone.
        engine->log().Clear();
        StartAndSettle();
        EXPECT_EQ(Check(), std::string(fallback) == "true" ? 1 : 0);
        // A failed fetch must keep nothing, or the second round would start from the first round's
        // value instead of its own default.
        EXPECT_FALSE(engine->store().HasKey(RemoteSwitch::kCacheKey));
        EXPECT_EQ(Lines("Remote config: http://127.0.0.1:1/remote.json"), 1);
    }
}

TEST_F(RemoteSwitchTest, AMalformedAnswerKeepsTheKeptValueAndLogsOneLine) {
    // The kept 0 differs from the default of 1, so the checks can tell which of the two was used.
    engine->store().SetInt(RemoteSwitch::kCacheKey, 0);
    Source(File("{ \"ShowAdsAndroid\": "));
    StartAndSettle();
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(engine->store().GetInt(RemoteSwitch::kCacheKey), 0);
    // The first count takes in every line of the switch and the second its reason, so together
    // they show that the one line is about the malformed answer.
    EXPECT_EQ(Lines("Remote config"), 1);
    EXPECT_EQ(Lines("malformed answer"), 1);
}

TEST_F(RemoteSwitchTest, WithoutASourceTheDefaultOrTheKeptValueStands) {
    Source("");
    remote().Start();
    EXPECT_FALSE(remote().fetching());
    EXPECT_EQ(Check(), 1);
    engine->store().SetInt(RemoteSwitch::kCacheKey, 0);
    // The second start reads the store again, and the kept 0 wins over the default that the first
    // start wrote.
    remote().Start();
    EXPECT_EQ(Check(), 0);
}

TEST(RemoteSwitchStart, ScriptsAndTestsStartWithTheSwitchUntouched) {
    auto e = app::CreateGameEngine({});
    // Neither creating an engine with these options nor stepping it starts the switch, so no fetch
    // begins unless Start is called.
    for (int i = 0; i < 10; ++i) e->Step();
    EXPECT_FALSE(e->store().HasKey("RemoteConfigCheck"));
    EXPECT_FALSE(RemoteSwitch::Find(*e)->fetching());
}

}  // namespace
