/*
 * Drives the game's ad wrapper through whole frames of a headless engine and checks what reaches
 * the ad service beneath it. Two records are compared: the wrapper's own, which holds what callers
 * asked for, and the network's, which holds what was passed on. The remote switch decides whether
 * a request or show goes any further than the first record. Loads take some frames, so the tests
 * run the engine between a request and the check of its result. The consent tests build their own
 * engines, because the store has to be filled before the wrapper is first used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdsFixture.h"
#include "adsdk/RewardBasedVideoAd.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/DeploymentSettings.h"

namespace {

using adsdk::AdPosition;
using adsdk::AdSize;
using adstest::AdsTest;
using game::AdsPlugin;
using game::MediationSettings;

// Counts the calls that reached the ad network, unlike the wrapper's record, which also holds
// calls the switch stopped. Each comparison adds 0 or 1 to the sum.
int SdkCalls(engine::Engine& e, adsdk::AdApi api, const std::string& op) {
    int n = 0;
    for (const adsdk::AdCall& c : adsdk::AdNetwork::Find(e)->calls())
        n += c.api == api && c.op == op;
    return n;
}

// Every request and show of the wrapper, as a caller makes them.
const std::vector<std::function<void(AdsPlugin&)>>& EveryRequestAndShow() {
    // Each request stands just before its show, and the first test relies on that order when it
    // runs the list with the switch on.
    static const std::vector<std::function<void(AdsPlugin&)>> ops = {
        [](AdsPlugin& a) { a.requestBannerAd(); },
        [](AdsPlugin& a) { a.showBannerAd(); },
        [](AdsPlugin& a) { a.requestBigBannerAd(); },
        [](AdsPlugin& a) { a.showBigBannerAd(); },
        [](AdsPlugin& a) { a.requestExtraBigBannerAdLeft(); },
        [](AdsPlugin& a) { a.showExtraBigBannerAdLeft(); },
        [](AdsPlugin& a) { a.requestExtraBigBannerAdRight(); },
        [](AdsPlugin& a) { a.showExtraBigBannerAdRight(); },
        [](AdsPlugin& a) { a.requestGameBanner("unit-g"); },
        [](AdsPlugin& a) { a.showBannerAd("unit-g"); },
        [](AdsPlugin& a) { a.requestInterstitialPreLoadAd("unit-p"); },
        [](AdsPlugin& a) { a.showInterstitialPreLoadAd("unit-p"); },
        [](AdsPlugin& a) { a.requestInterstitialAd("unit-s"); },
        [](AdsPlugin& a) { a.showInterstitialAd("unit-s"); },
    };
    return ops;
}

TEST_F(AdsTest, NothingIsRequestedOrShownUnlessTheSwitchReadsOne) {
    // Only exactly 1 counts as on, so 2 and -1 must be refused just like 0.
    for (int remote : {0, 2, -1}) {
        SetSwitch(remote);
        for (const auto& op : EveryRequestAndShow()) op(ads());
        Run(0.5f);
    }
    // A missing key must also read as off. This is the fourth pass over the list, after the three
    // values above, so the record ends up with 4 * 14 = 56 entries.
    engine->store().DeleteKey("RemoteConfigCheck");
    for (const auto& op : EveryRequestAndShow()) op(ads());
    Run(0.5f);
    // Every call is in the record, but no ad was even made, and the service never started.
    EXPECT_EQ(AdsPlugin::Record(*engine).size(), 4 * EveryRequestAndShow().size());
    EXPECT_TRUE(ads().gameObject().children().empty());
    EXPECT_FALSE(ads().initialised());
    EXPECT_EQ(SdkCalls(*engine, adsdk::AdApi::Sdk, "initialize"), 0);

    // The same calls now have to work, which proves that the switch alone held them back and that
    // the earlier refused calls left nothing behind that blocks them.
    SetSwitch(1);
    for (const auto& op : EveryRequestAndShow()) op(ads());
    Run(0.5f);
    EXPECT_TRUE(banner("small")->IsVisible());
    EXPECT_TRUE(banner("game unit-g")->IsVisible());
    EXPECT_TRUE(ads().interstitial("unit-s")->IsShowing());
}

TEST_F(AdsTest, ABannerComesUpOnceItHasAnAdAndHidingKeepsTheAd) {
    // Shown before it was requested: up as soon as a request has brought an ad.
    ads().showBigBannerAd();
    ASSERT_NE(banner("big"), nullptr);
    // IsShown tells what the caller asked for, while IsVisible also needs a loaded ad. The two
    // differ here until a request has brought one.
    EXPECT_TRUE(banner("big")->IsShown());
    Run(1);
    EXPECT_FALSE(banner("big")->IsVisible());
    ads().requestBigBannerAd();
    // 0.2 seconds are 12 frames, too few for the load; the next 12 bring it to 24, by which time
    // the ad must be there.
    Run(0.2f);
    EXPECT_FALSE(banner("big")->IsVisible());
    Run(0.2f);
    EXPECT_TRUE(banner("big")->IsVisible());

    // Hidden and shown again: the same ad, no new load.
    const int loads = SdkCalls(*engine, adsdk::AdApi::Banner, "load");
    ads().hideBigBannerAd();
    EXPECT_FALSE(banner("big")->IsVisible());
    EXPECT_TRUE(banner("big")->IsLoaded());
    ads().showBigBannerAd();
    EXPECT_TRUE(banner("big")->IsVisible());
    // An unchanged load count proves that showing again reused the ad already held.
    EXPECT_EQ(SdkCalls(*engine, adsdk::AdApi::Banner, "load"), loads);

    // Hidden while its ad is on the way: it stays down when the ad arrives.
    ads().requestBannerAd();
    ads().showBannerAd();
    ads().hideBannerAd();
    Run(0.5f);
    EXPECT_TRUE(banner("small")->IsLoaded());
    EXPECT_FALSE(banner("small")->IsVisible());

    // Never requested: shown, it never comes up, and nothing is loaded for it.
    ads().showExtraBigBannerAdLeft();
    Run(2);
    EXPECT_FALSE(banner("left")->IsVisible());
    EXPECT_FALSE(banner("left")->IsLoading());
}

// Each case makes one request and then compares the banner found under its slot name. The anchor
// is also the expected pivot, so the frame sits flush with its screen edge or corner: {1, 0} pins
// the lower right corner of the frame to that of the screen. A game banner's slot is "game "
// followed by its unit, which keeps it apart from the fixed slots.
TEST_F(AdsTest, EachBannerTakesItsUnitSizeAndPlaceFromTheDeployment) {
    struct Case {
        std::function<void(AdsPlugin&)> request;
        const char* slot;
        std::string unit;
        AdSize size;
        AdPosition position;
        engine::Vector2 anchor;
        engine::Vector2 extent;
    } cases[] = {
        {[](AdsPlugin& a) { a.requestBannerAd(); },
         "small",
         MediationSettings::bannerAdUnitId,
         AdSize::Banner,
         AdPosition::Top,
         {0.5f, 1},
         {320, 50}},
        {[](AdsPlugin& a) { a.requestBigBannerAd(); },
         "big",
         MediationSettings::banner2AdUnitId,
         AdSize::Banner,
         AdPosition::Bottom,
         {0.5f, 0},
         {320, 50}},
        {[](AdsPlugin& a) { a.requestExtraBigBannerAdLeft(); },
         "left",
         MediationSettings::ExtraBigbannerLeftAdUnitId,
         AdSize::MediumRectangle,
         AdPosition::BottomLeft,
         {0, 0},
         {300, 250}},
        {[](AdsPlugin& a) { a.requestExtraBigBannerAdRight(); },
         "right",
         MediationSettings::ExtraBigbannerRightAdUnitId,
         AdSize::MediumRectangle,
         AdPosition::BottomRight,
         {1, 0},
         {300, 250}},
        {[](AdsPlugin& a) { a.requestGameBanner("unit-g"); },
         "game unit-g",
         "unit-g",
         AdSize::Banner,
         AdPosition::Top,
         {0.5f, 1},
         {320, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        c.request(ads());
        Run(0.5f);
        adsdk::BannerView* view = banner(c.slot);
        // Stops the test here, as the checks below would dereference a null view.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->adUnitId, c.unit);
        EXPECT_EQ(view->size, c.size);
        EXPECT_EQ(view->position, c.position);
        ASSERT_NE(view->frame(), nullptr);
        auto* rect = view->frame()->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchorMin, c.anchor);
        EXPECT_EQ(rect->pivot, c.anchor);
        EXPECT_EQ(rect->sizeDelta, c.extent);
    }
}

TEST_F(AdsTest, AnUnknownBannerSizeOrPlaceIsLoggedAndFallsBack) {
    auto* settings = game::DeploymentSettings::Find(*engine);
    // The overrides must be in place before the request, because the banner's size and position
    // are checked straight after it, without a frame in between.
    settings->Override("banner1Size", "Huge");
    settings->Override("banner1Position", "Sideways");
    ads().requestBannerAd();
    EXPECT_EQ(banner("small")->size, AdSize::Banner);
    // The small banner normally sits at the top, as the test above expects, so Bottom can only
    // come from the fallback.
    EXPECT_EQ(banner("small")->position, AdPosition::Bottom);
    EXPECT_EQ(LogCount("unknown banner size \"Huge\""), 1);
    EXPECT_EQ(LogCount("unknown banner position \"Sideways\""), 1);
}

TEST_F(AdsTest, TurningTheSwitchOffTakesEveryBannerDown) {
    ads().requestBannerAd();
    ads().showBannerAd();
    ads().requestGameBanner("unit-g");
    ads().showBannerAd("unit-g");
    Run(0.5f);
    ASSERT_TRUE(banner("small")->IsVisible());
    // A hide goes through whatever the switch says.
    SetSwitch(0);
    // The direct hide works at once and touches only the small banner. The game banner stays up
    // until the next frame notices the switch.
    ads().hideBannerAd();
    EXPECT_FALSE(banner("small")->IsVisible());
    EXPECT_TRUE(banner("game unit-g")->IsVisible());
    // And no banner outlasts the frame in which the switch went off.
    Frames(1);
    EXPECT_FALSE(banner("game unit-g")->IsVisible());
    // Turning the switch on again must not bring a banner back by itself; that takes a new show.
    SetSwitch(1);
    Frames(1);
    EXPECT_FALSE(banner("game unit-g")->IsVisible());
}

TEST_F(AdsTest, PreloadedAdsShowWhenReadySimpleOnesAsSoonAsLoaded) {
    ads().requestInterstitialPreLoadAd("unit-p");
    // The ad is still loading, so this show is dropped and not remembered: after the load the ad
    // is ready but closed, and a second show is needed to open it.
    ads().showInterstitialPreLoadAd("unit-p");
    Run(0.5f);
    EXPECT_TRUE(ads().interstitial("unit-p")->IsLoaded());
    EXPECT_FALSE(ads().interstitial("unit-p")->IsShowing());
    ads().showInterstitialPreLoadAd("unit-p");
    EXPECT_TRUE(ads().interstitial("unit-p")->IsShowing());
    // Without a window the ad closes by itself, and four seconds are enough for that. It has to be
    // gone before the next part, since only one full screen ad can be open.
    Run(4);
    EXPECT_FALSE(ads().interstitial("unit-p")->IsShowing());

    ads().requestInterstitialAd("unit-s");
    ads().showInterstitialAd("unit-s");
    // Asking twice while the load is under way must still open the ad just once.
    ads().showInterstitialAd("unit-s");
    Run(0.2f);
    EXPECT_FALSE(ads().interstitial("unit-s")->IsShowing());
    Run(0.2f);
    EXPECT_TRUE(ads().interstitial("unit-s")->IsShowing());
    // One show for each of the two ads that opened. Neither the early preload show nor the
    // repeated simple show reached the network.
    EXPECT_EQ(SdkCalls(*engine, adsdk::AdApi::Interstitial, "show"), 2);
    // A simple show with nothing requested waits for nothing.
    Run(4);
    ads().showInterstitialAd("unit-s");
    Run(1);
    EXPECT_FALSE(ads().interstitial("unit-s")->IsShowing());
}

TEST_F(AdsTest, OneFullScreenAdIsOpenAtATime) {
    for (const char* unit : {"unit-a", "unit-b"}) ads().requestInterstitialPreLoadAd(unit);
    auto& video = adsdk::RewardBasedVideoAd::Instance(*engine);
    video.LoadAd(adsdk::AdRequest::Builder().Build(), MediationSettings::rewardedAdUnitId);
    Run(0.5f);
    ads().showInterstitialPreLoadAd("unit-a");
    // Refused because unit-a is open. The refusal does not use up unit-b's ad, which is why it can
    // still be shown at the end without a new request.
    ads().showInterstitialPreLoadAd("unit-b");
    EXPECT_TRUE(ads().interstitial("unit-a")->IsShowing());
    EXPECT_FALSE(ads().interstitial("unit-b")->IsShowing());
    Run(4);
    // A rewarded video blocks interstitials as well, so the limit holds across ad formats and not
    // just within one.
    video.Show();
    ads().showInterstitialPreLoadAd("unit-b");
    EXPECT_FALSE(ads().interstitial("unit-b")->IsShowing());
    Run(5);
    ads().showInterstitialPreLoadAd("unit-b");
    EXPECT_TRUE(ads().interstitial("unit-b")->IsShowing());
}

TEST_F(AdsTest, TheRecordWritesEveryOperationAsScriptsReadIt) {
    ads().initiliazePlugin(true);
    ads().requestGameBanner("unit-g");
    ads().showBannerAd("unit-g");
    ads().hideBannerAd();
    // The unit identifier is printed as the name of its setting, so the expected text does not
    // depend on the identifier itself. "unit-g" has no such name and is printed as it is.
    ads().requestInterstitialAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
    ads().hideAllAds();
    ads().showAllAds();
    EXPECT_EQ(Calls(),
              "initiliazePlugin(true) requestGameBanner(unit-g) showBannerAd(unit-g) "
              "hideBannerAd() requestInterstitialAd(InterstitialSimpleLoadAdUnitId) "
              "hideAllAds() showAllAds()");
}

TEST(AdsPluginConsent, TheFirstUseStartsTheServiceWithTheStoredConsent) {
    // A stored answer decides alone: 0 gives false even with the flag or the terms set, and 1
    // gives true without either. With no stored answer, the flag or the shown terms is enough for
    // personalised ads.
    struct Case {
        int stored;  // -1: no stored answer
        bool flag;
        int terms;  // "TermsShown"
        bool personalised;
    } cases[] = {{-1, false, 0, false}, {-1, true, 0, true}, {0, true, 0, false},
                 {1, false, 0, true},   {-1, false, 1, true}, {0, false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.flag << " " << c.terms);
        auto e = app::CreateGameEngine({});
        e->store().SetInt("RemoteConfigCheck", 1);
        if (c.stored >= 0) e->store().SetInt("userConsent", c.stored);
        e->store().SetInt("TermsShown", c.terms);
        // This is a static member that outlives each engine, so every case has to set it, even to
        // false.
        MediationSettings::userConsent = c.flag;
        AdsPlugin& ads = AdsPlugin::Instance(*e);
        // Getting the instance does not start the service; the first request does.
        EXPECT_FALSE(ads.initialised());
        ads.requestBannerAd();
        EXPECT_TRUE(ads.initialised());
        EXPECT_EQ(ads.personalisedAds(), c.personalised);
        EXPECT_EQ(adsdk::AdNetwork::Find(*e)->personalisedAds(), c.personalised);
        // Starting by itself is not a call of the caller's.
        EXPECT_EQ(AdsPlugin::Record(*e).size(), 1u);
    }
}

TEST(AdsPluginConsent, AnExplicitStartIsNotOverruledByTheStoredAnswer) {
    auto e = app::CreateGameEngine({});
    e->store().SetInt("RemoteConfigCheck", 1);
    e->store().SetInt("userConsent", 1);
    AdsPlugin& ads = AdsPlugin::Instance(*e);
    ads.initiliazePlugin(false);
    // This request would start the service by itself had it not been started already. A second
    // start would read the stored 1 and turn personalised ads on.
    ads.requestBannerAd();
    EXPECT_FALSE(ads.personalisedAds());
    int starts = 0;
    for (const adsdk::AdCall& c : adsdk::AdNetwork::Find(*e)->calls())
        starts += c.op == "initialize";
    EXPECT_EQ(starts, 1);
}

}  // namespace
