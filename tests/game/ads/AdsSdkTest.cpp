/*
 * Tests the ad service below the game's wrapper, from parsing the catalogue to showing banners,
 * interstitials and rewarded videos. The catalogue tests work on text or on the shipped file and
 * need no engine. The others step an engine frame by frame, since loading and the closing count
 * advance with its frames, and read results from event listeners, state queries and the network's
 * call record. Headless engines close a video by themselves, while windowed ones wait for the
 * close button unless they are set to unattended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adsdk/AdCatalogue.h"
#include "adsdk/AdNetwork.h"
#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardBasedVideoAd.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"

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
    // The formats are mixed on purpose: serving the rewarded ad between the two interstitials must
    // not disturb their turn.
    auto cat = AdCatalogue::Parse(R"({ "ads": [
        {"id": "i1", "format": "interstitial"}, {"id": "r1", "format": "rewarded"},
        {"id": "i2", "format": "interstitial", "seconds": 2.5, "color": [0, 0.5, 1]} ] })",
                                  "t.json", error);
    ASSERT_TRUE(cat) << error;
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i1");
    EXPECT_EQ(cat->Next(AdFormat::Rewarded)->id, "r1");
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i2");
    // After i2 the turn wraps round to i1, so a format with at least one ad that may be served
    // does not run out.
    EXPECT_EQ(cat->Next(AdFormat::Interstitial)->id, "i1");
    EXPECT_EQ(cat->Next(AdFormat::Banner), nullptr);
    // ads() keeps the order of the file, so index 2 is i2 with its explicit length.
    EXPECT_FLOAT_EQ(cat->ads()[2].seconds, 2.5f);
}

// Guards the shipped data and not the parser. If a format had only personalised ads, players
// without consent would get none of that format, so both settings are tried for each.
TEST(AdCatalogue, TheShippedCatalogueServesEveryFormatWithAndWithoutConsent) {
    std::string error;
    auto cat = AdCatalogue::Read(WR_SOURCE_DIR "/assets/ads/catalogue.json", error);
    ASSERT_TRUE(cat) << error;
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_NE(cat->Next(f, false), nullptr) << AdCatalogue::FormatName(f);
        EXPECT_NE(cat->Next(f, true), nullptr) << AdCatalogue::FormatName(f);
    }
    for (const adsdk::HouseAd& ad : cat->ads()) {
        // The catalogue names pictures relative to the assets folder and without their extension,
        // so both are added here.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(WR_SOURCE_DIR "/assets/" + ad.picture + ".png"))
            << ad.id << ": " << ad.picture;
        EXPECT_TRUE(engine::Device::IsOpenableUrl(ad.url)) << ad.id;
    }
}

TEST(AdCatalogue, PersonalisedAdsAreServedOnlyWhenAllowed) {
    std::string error;
    auto cat = AdCatalogue::Parse(R"({ "ads": [
        {"id": "p1", "format": "banner", "personalised": true},
        {"id": "n1", "format": "banner", "url": "https://a.example/n1"},
        {"id": "p2", "format": "banner", "personalised": true} ] })",
                                  "t.json", error);
    ASSERT_TRUE(cat) << error;
    // Four rounds give the same ad, because the turn has to skip p1 and p2 each time and not
    // return null when it lands on one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cat->Next(AdFormat::Banner, false)->id, "n1");
    std::string served;
    for (int i = 0; i < 3; ++i) served += cat->Next(AdFormat::Banner, true)->id;
    // Three identifiers of two letters each make 6 characters. The test asks that p1 and p2 both
    // occur but leaves open where the turn begins after the rounds without consent.
    EXPECT_EQ(served.size(), 6u);
    EXPECT_NE(served.find("p1"), std::string::npos);
    EXPECT_NE(served.find("p2"), std::string::npos);
    for (const char* bad : {R"({"ads": [{"id": "a", "format": "banner", "url": "file:///x"}]})",
                            R"({"ads": [{"id": "a", "format": "banner", "personalised": 1}]})"})
        EXPECT_FALSE(AdCatalogue::Parse(bad, "t.json", error)) << bad;
}

class AdsSdkTest : public ::testing::Test {
  protected:
    // The default serves the headless tests; the windowed fixture below passes false and shares
    // everything else.
    explicit AdsSdkTest(bool headless = true) {
        engine::EngineOptions o;
        o.headless = headless;
        engine = app::CreateGameEngine(o);
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just below a whole
        // number does not lose one: 0.4 seconds give 24 frames.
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
    // 6 frames are too few for the load; 24 more make 30, the half second it may take at most.
    Run(0.1f);
    EXPECT_FALSE(video().IsLoaded());
    Run(0.4f);
    EXPECT_TRUE(video().IsLoaded());
    EXPECT_EQ(loaded, 1);

    // Game time standing still holds no ad.
    engine->time().SetTimeScale(0);
    video().Show();
    EXPECT_TRUE(video().IsShowing());
    // Showing uses up the loaded ad, so the video no longer counts as loaded although it is on
    // screen.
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
    // This is the ad from the second load. Closing the first one must not discard it.
    EXPECT_TRUE(video().IsLoaded());
    // The overlay object may outlast the closing by a few frames, so its absence is checked only
    // after these.
    Run(0.1f);
    EXPECT_EQ(engine->persistentScene().Find("RewardBasedVideoAd/AdOverlay"), nullptr);

    const auto& calls = adsdk::AdNetwork::Find(*engine)->calls();
    // The calls are load, show and load. Loading, completion and closing are events of the ad and
    // add nothing to the record.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "load");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"unit-r"});
    EXPECT_EQ(calls[1].op, "show");
}

TEST_F(AdsSdkTest, ShowingWithNothingLoadedDoesNothingButIsRecorded) {
    int closed = 0;
    video().OnAdClosed.AddListener([&](auto&, auto&) { ++closed; });
    video().Show();
    // Longer than the five seconds a video may last, so a late opening or closing would have been
    // seen.
    Run(6);
    EXPECT_FALSE(video().IsShowing());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(adsdk::AdNetwork::Find(*engine)->calls().size(), 1u);
}

// The record of ad operations (for scripts and tests) keeps the latest ones and stays
// bounded over hours of play.
TEST_F(AdsSdkTest, TheRecordStaysBoundedAndKeepsTheLatest) {
    adsdk::AdNetwork& network = *adsdk::AdNetwork::Find(*engine);
    // More than twice the limit, so the record must have been trimmed at least once. Its size may
    // lie between one and two limits, which allows old entries to be dropped in batches.
    const size_t n = 2 * adsdk::AdNetwork::kMaxRecorded + 3;
    for (size_t i = 0; i < n; ++i)
        network.Record({adsdk::AdApi::Banner, "show", {std::to_string(i)}});
    const auto& calls = network.calls();
    EXPECT_GE(calls.size(), adsdk::AdNetwork::kMaxRecorded);
    EXPECT_LE(calls.size(), 2 * adsdk::AdNetwork::kMaxRecorded);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().args, std::vector<std::string>{std::to_string(n - 1)});
}

TEST_F(AdsSdkTest, ALoadWithoutAnAdUnitOrCatalogueFails) {
    std::string why;
    video().OnAdFailedToLoad.AddListener(
        [&](auto&, const adsdk::AdFailedToLoadEventArgs& a) { why = a.Message; });
    // The failure is reported through the event, so the listener is added before the load. The
    // second half of the test writes to the same string.
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "");
    Run(0.5f);
    EXPECT_FALSE(video().IsLoaded());
    EXPECT_EQ(why, "no ad unit identifier");

    // An engine whose catalogue is missing serves nothing and says why.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("wr-ads-" + std::to_string(::getpid()));
    // The process identifier in the folder's name keeps test processes running at the same time
    // apart. Only the deployment file is copied into it, so the engine can start but finds no
    // catalogue.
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
    // The engine goes before its folder is deleted, so it is never left running on missing assets.
    // The ad belongs to that engine, and its reference must not be used after this.
    bare.reset();
    std::filesystem::remove_all(assets);
}

TEST_F(AdsSdkTest, ABannerIsUpWhileShownWithAnAdAndATapOpensItsGame) {
    auto& view = adsdk::BannerView::Create(*engine->persistentScene().CreateObject("Ads"), "u-b",
                                           adsdk::AdSize::Banner, adsdk::AdPosition::Top);
    int opened = 0;
    view.OnAdOpening.AddListener([&](auto&, auto&) { ++opened; });
    // The order of show and load does not matter: the banner remembers that it is shown and comes
    // up once the ad arrives.
    view.Show();
    view.LoadAd(adsdk::AdRequest::Builder().Build());
    EXPECT_FALSE(view.IsVisible());
    Run(0.5f);
    ASSERT_TRUE(view.IsVisible());
    ASSERT_NE(view.frame(), nullptr);
    EXPECT_TRUE(view.frame()->activeInHierarchy());
    // Kept as a copy before the tap, to compare with the address the device was asked to open.
    const std::string page = view.ad()->url;
    EXPECT_FALSE(page.empty());
    view.frame()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(engine->device().openedUrls(), std::vector<std::string>{page});
    // Hidden, it neither shows nor takes taps; its ad stays.
    view.Hide();
    EXPECT_FALSE(view.frame()->activeInHierarchy());
    // Calls the handler directly, past any check that the button is active, so the banner itself
    // has to ignore taps while hidden.
    view.Click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(view.IsLoaded());
}

TEST_F(AdsSdkTest, WithoutConsentTheNetworkServesNoPersonalisedAd) {
    adsdk::AdNetwork& network = *adsdk::AdNetwork::Find(*engine);
    for (bool consent : {false, true}) {
        // The network is initialised a second time with consent given, and the new answer must
        // replace the first.
        network.Initialize("app", consent);
        bool sawPersonalised = false;
        std::string why;
        // Twelve rounds give the turn of each format room to reach a personalised ad. With consent
        // a single one among the 36 served is enough, and without it there must be none.
        for (int i = 0; i < 12; ++i)
            for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
                sawPersonalised |= network.Serve(f, why)->personalised;
        EXPECT_EQ(sawPersonalised, consent);
    }
}

// With a window, the ad waits for its close button, which the headless tests never need.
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
    // Past the five seconds after which a headless video would have closed. Here the count only
    // brings up the button.
    Run(6);
    EXPECT_TRUE(video().IsShowing());  // nobody pressed it
    EXPECT_TRUE(close->activeInHierarchy());
    close->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(video().IsShowing());
    EXPECT_FALSE(blocked());
}

TEST_F(WindowedAdsTest, UnattendedTheCloseButtonShowsForAFrameAndTheAdCloses) {
    adsdk::AdNetwork::Find(*engine)->SetUnattended(true);
    video().LoadAd(adsdk::AdRequest::Builder().Build(), "unit-r");
    Run(0.5f);
    video().Show();
    engine::GameObject* close =
        engine->persistentScene().Find("RewardBasedVideoAd/AdOverlay/Backdrop/Close");
    ASSERT_NE(close, nullptr);
    int frames = 0;
    // The cap of 400 ends the loop if the button never appears. It lies above the 300 frames
    // allowed below, so that case fails the check and does not hang.
    while (!close->activeInHierarchy() && frames < 400) {
        engine->Step();
        ++frames;
    }
    EXPECT_TRUE(video().IsShowing());
    EXPECT_LE(frames, 5 * 60);
    // The button stays up for one frame, and the next step closes the ad without a press.
    engine->Step();
    EXPECT_FALSE(video().IsShowing());
}

}  // namespace
