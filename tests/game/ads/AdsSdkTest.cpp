#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adsdk/AdCatalogue.h"
#include "adsdk/AdNetwork.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardBasedVideoAd.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

using adsdk::AdCatalogue;
using adsdk::AdFormat;

TEST(AdCatalogue, BadEntriesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{ \"ads\": [ {", "t.json:1: "},
        {"[]", "needs an \"ads\" list"},
        {"{ \"ads\": {} }", "needs an \"ads\" list"},
        {"{ \"ads\": [\n {\"format\": \"banner\"} ] }", "t.json:2: \"id\" must be"},
        {"{ \"ads\": [ {\"id\": \"a\", \"format\": \"popup\"} ] }", "\"format\" must be"},
        {"{ \"ads\": [ {\"id\": \"a\", \"format\": \"rewarded\", \"seconds\": 9} ] }", "at most 5"},
        {"{ \"ads\": [ {\"id\": \"a\", \"format\": \"rewarded\", \"seconds\": 0} ] }", "above 0"},
        {"{ \"ads\": [ {\"id\": \"a\", \"format\": \"banner\", \"color\": [2, 0, 0]} ] }",
         "\"color\""},
        {"{ \"ads\": [ 3 ] }", "must be an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AdCatalogue::Parse(c.text, "t.json", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(AdCatalogue, ServesEachFormatInTurn) {
    std::string error;
    auto cat = AdCatalogue::Parse(R"({ "ads": [
        {"id": "i1", "format": "interstitial"}, {"id": "r1", "format": "rewarded"},
        {"id": "i2", "format": "interstitial", "seconds": 2.5, "color": [0, 0.5, 1]} ] })",
                                  "t.json", error);
    ASSERT_TRUE(cat) << error;
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i1");
    EXPECT_EQ(cat->Next(AdFormat::Rewarded)->id, "r1");
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i2");
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i1");
    EXPECT_EQ(cat->Next(AdFormat::Banner), nullptr);
    EXPECT_FLOAT_EQ(cat->ads()[2].seconds, 2.5f);
}

TEST(AdCatalogue, TheShippedCatalogueServesEveryFormat) {
    std::string error;
    auto cat = AdCatalogue::Read(WR_SOURCE_DIR "/assets/ads/catalogue.json", error);
    ASSERT_TRUE(cat) << error;
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_NE(cat->Next(f), nullptr) << AdCatalogue::FormatName(f);
}

class AdsSdkTest : public ::testing::Test {
  protected:
    explicit AdsSdkTest(bool headless = true) {
        engine::EngineOptions o;
        o.headless = headless;
        engine = app::CreateGameEngine(o);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) engine->Step();
    }
    adsdk::RewardBasedVideoAd& video() { return adsdk::RewardBasedVideoAd::Instance(*engine); }
    bool blocked() { return engine->service<engine::EventSystem>()->blocked(); }

    std::unique_ptr<engine::Engine> engine;
};

TEST_F(AdsSdkTest, AVideoLoadsWithinHalfASecondAndClosesWithinFive) {
    int loaded = 0, opened = 0, completed = 0, closed = 0;
    video().OnAdLoaded.AddListener([&](auto&, auto&) { ++loaded; });
    video().OnAdOpening.AddListener([&](auto&, auto&) { ++opened; });
    video().OnAdCompleted.AddListener([&](auto&, auto&) { ++completed; });
    video().OnAdClosed.AddListener([&](auto&, auto&) { ++closed; });
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "unit-r");
    EXPECT_TRUE(video().IsLoading());
    Run(0.1f);
    EXPECT_FALSE(video().IsLoaded());
    Run(0.4f);
    EXPECT_TRUE(video().IsLoaded());
    EXPECT_EQ(loaded, 1);

    // Game time standing still holds no ad.
    engine->time().SetTimeScale(0);
    video().Show();
    EXPECT_TRUE(video().IsShowing());
    EXPECT_FALSE(video().IsLoaded());
    EXPECT_TRUE(blocked());
    EXPECT_EQ(opened, 1);
    // A second load while it shows prepares the next one.
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "unit-r");
    Run(5);
    EXPECT_FALSE(video().IsShowing());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(video().IsLoaded());
    Run(0.1f);
    EXPECT_EQ(engine->persistentScene().Find("RewardBasedVideoAd/AdOverlay"), nullptr);

    const auto& calls = adsdk::AdNetwork::Find(*engine)->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "load");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"unit-r"});
    EXPECT_EQ(calls[1].op, "show");
}

TEST_F(AdsSdkTest, ShowingWithNothingLoadedDoesNothingButIsRecorded) {
    int closed = 0;
    video().OnAdClosed.AddListener([&](auto&, auto&) { ++closed; });
    video().Show();
    Run(6);
    EXPECT_FALSE(video().IsShowing());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(adsdk::AdNetwork::Find(*engine)->calls().size(), 1u);
}

TEST_F(AdsSdkTest, ALoadWithoutAnAdUnitOrCatalogueFails) {
    std::string why;
    video().OnAdFailedToLoad.AddListener(
        [&](auto&, const adsdk::AdFailedToLoadEventArgs& a) { why = a.Message; });
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "");
    Run(0.5f);
    EXPECT_FALSE(video().IsLoaded());
    EXPECT_EQ(why, "no ad unit identifier");

    // An engine whose catalogue is missing serves nothing and says why.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("wr-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "config");
    std::filesystem::copy_file(WR_SOURCE_DIR "/assets/config/deployment.json",
                               assets / "config/deployment.json",
                               std::filesystem::copy_options::overwrite_existing);
    engine::EngineOptions o;
    o.assetsDir = assets;
    o.build = "";
    auto bare = app::CreateGameEngine(o);
    auto& ad = adsdk::InterstitialAd::Create(*bare->persistentScene().CreateObject("Ads"), "u");
    ad.OnAdFailedToLoad.AddListener(
        [&](auto&, const adsdk::AdFailedToLoadEventArgs& a) { why = a.Message; });
    ad.LoadAd(adsdk::AdRequest::Builder().Build());
    for (int i = 0; i < 30; ++i) bare->Step();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_NE(why.find("no ad catalogue"), std::string::npos) << why;
    bare.reset();
    std::filesystem::remove_all(assets);
}

class WindowedAdsTest : public AdsSdkTest {
  protected:
    WindowedAdsTest() : AdsSdkTest(false) {}
};

TEST_F(WindowedAdsTest, APlayerClosesTheAdWithItsButtonAfterTheCount) {
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "unit-r");
    Run(0.5f);
    video().Show();
    engine::GameObject* close =
        engine->persistentScene().Find("RewardBasedVideoAd/AdOverlay/Backdrop/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());
    Run(6);
    EXPECT_TRUE(video().IsShowing());  // nobody pressed it
    EXPECT_TRUE(close->activeInHierarchy());
    close->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(video().IsShowing());
    EXPECT_FALSE(blocked());
}

}  // namespace
