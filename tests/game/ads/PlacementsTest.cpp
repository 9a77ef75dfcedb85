/*
 * Checks what the banner and full-screen placements ask of the ads plugin when they are enabled,
 * disabled, destroyed or left behind with their scene. A placement is put on an inactive object
 * and configured, and activating the object then sets it off. The calls recorded since the last
 * ClearCalls are compared as one string, so their order counts as well. Some placements also enter
 * the plugin's hide and show lists while enabled, and through these hideAllAds and showAllAds
 * reach them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdsFixture.h"
#include "game/ads/AdsActivatorDeActovatorScript.h"
#include "game/ads/Banner1EnableAndDisableScript.h"
#include "game/ads/Banner2EnableAndDisableScript.h"
#include "game/ads/BannerGamePlayEnable.h"
#include "game/ads/ExtraBigBannerLeftEnableAndDisableScript.h"
#include "game/ads/ExtraBigBannerRightEnableAndDisableScript.h"
#include "game/ads/InterstitailPreLoadEnableAndDisableScript.h"
#include "game/ads/InterstitailSimpleEnableAndDisableScript.h"

namespace {

using adstest::AdsTest;
using engine::GameObject;
using namespace game;

// Makes a factory that adds a T and sets one bool through a member pointer, so that types whose
// flags have different names fit into one table. The flag is written after the component is added,
// so the object should still be inactive at that point.
template <class T>
std::function<engine::Component*(GameObject&)> Flagged(bool T::*flag, bool value) {
    return [flag, value](GameObject& o) {
        T* p = o.AddComponent<T>();
        p->*flag = value;
        return p;
    };
}

// The factory for placements that have no flag to set.
template <class T>
std::function<engine::Component*(GameObject&)> Plain() {
    return [](GameObject& o) { return o.AddComponent<T>(); };
}

// The two flags are independent: each decides whether its own event shows the banner (true) or
// hides it (false). With both true, enabling and disabling each request and show it, and nothing
// hides it.
std::function<engine::Component*(GameObject&)> GamePlay(bool onEnable, bool onDisable) {
    return [=](GameObject& o) {
        auto* p = o.AddComponent<BannerGamePlayEnable>();
        p->ID = "unit-g";
        p->EnableCheck = onEnable;
        p->DisableCheck = onDisable;
        return p;
    };
}

class PlacementsTest : public AdsTest {
  protected:
    bool Listed(const engine::Component& c) {
        // The two lists must agree about a placement, so after that check one of them is enough
        // for the answer.
        const bool hide = ads().hideAllList().Contains(c), show = ads().showAllList().Contains(c);
        EXPECT_EQ(hide, show);
        return hide;
    }
    template <class T>
    T& Place(GameObject* o, bool flag) {
        T* p = o->AddComponent<T>();
        // Each requires test is settled at compile time, so the assignment is compiled just for a
        // T that has the member. This lets one helper serve three types that name their flag
        // differently.
        if constexpr (requires { p->ShowExtraBigBanner; }) p->ShowExtraBigBanner = flag;
        if constexpr (requires { p->ShowBigBanner; }) p->ShowBigBanner = flag;
        if constexpr (requires { p->ShowBanner; }) p->ShowBanner = flag;
        return *p;
    }
};

TEST_F(PlacementsTest, EachPlacementCallsItsOperationsWhenEnabledAndDisabled) {
    struct Case {
        const char* name;
        std::function<engine::Component*(GameObject&)> make;
        // The expected calls stand in the order they are made, joined by single spaces; an empty
        // string means that the event makes no call.
        const char* enabled;
        const char* disabled;
        // Whether the placement is in the plugin's lists while enabled. The small and gameplay
        // banners are not, so hideAllAds leaves them alone.
        bool listed;
    } cases[] = {
        {"small, flagged", Flagged(&Banner1EnableAndDisableScript::ShowBanner, true),
         "requestBannerAd() showBannerAd()", "hideBannerAd()", false},
        {"small", Flagged(&Banner1EnableAndDisableScript::ShowBanner, false), "hideBannerAd()",
         "requestBannerAd() showBannerAd()", false},
        {"big, flagged", Flagged(&Banner2EnableAndDisableScript::ShowBigBanner, true),
         "requestBigBannerAd() showBigBannerAd()", "hideBigBannerAd()", true},
        {"big", Flagged(&Banner2EnableAndDisableScript::ShowBigBanner, false), "hideBigBannerAd()",
         "requestBigBannerAd() showBigBannerAd()", true},
        {"right, flagged",
         Flagged(&ExtraBigBannerRightEnableAndDisableScript::ShowExtraBigBanner, true),
         "requestExtraBigBannerAdRight() showExtraBigBannerAdRight()",
         "hideExtraBigBannerAdRight()", true},
        {"right", Flagged(&ExtraBigBannerRightEnableAndDisableScript::ShowExtraBigBanner, false),
         "hideExtraBigBannerAdRight()",
         "requestExtraBigBannerAdRight() showExtraBigBannerAdRight()", true},
        // The left one never asks for its banner itself.
        {"left, flagged",
         Flagged(&ExtraBigBannerLeftEnableAndDisableScript::ShowExtraBigBanner, true), "",
         "hideExtraBigBannerAdLeft()", true},
        {"left", Flagged(&ExtraBigBannerLeftEnableAndDisableScript::ShowExtraBigBanner, false),
         "hideExtraBigBannerAdLeft()", "", true},
        {"gameplay, shown while enabled", GamePlay(true, false),
         "requestGameBanner(unit-g) showBannerAd(unit-g)", "hideBannerAd(unit-g)", false},
        {"gameplay, shown while disabled", GamePlay(false, true), "hideBannerAd(unit-g)",
         "requestGameBanner(unit-g) showBannerAd(unit-g)", false},
        {"gameplay, shown either way", GamePlay(true, true),
         "requestGameBanner(unit-g) showBannerAd(unit-g)",
         "requestGameBanner(unit-g) showBannerAd(unit-g)", false},
        {"full-screen, preloaded", Plain<InterstitailPreLoadEnableAndDisableScript>(),
         "requestInterstitialPreLoadAd(InterstitialPreLoadAdUnitId) "
         "showInterstitialPreLoadAd(InterstitialPreLoadAdUnitId)",
         "", false},
        {"full-screen, simple", Plain<InterstitailSimpleEnableAndDisableScript>(),
         "requestInterstitialAd(InterstitialSimpleLoadAdUnitId) "
         "showInterstitialAd(InterstitialSimpleLoadAdUnitId)",
         "", false},
        {"hides the listed ones", Plain<AdsActivatorDeActovatorScript>(), "hideAllAds()",
         "showAllAds()", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Inactive(c.name);
        engine::Component* placement = c.make(*o);
        // Drops whatever was recorded while the placement was made, so that the comparison covers
        // the activation alone.
        ClearCalls();
        o->SetActive(true);
        EXPECT_EQ(Calls(), c.enabled);
        EXPECT_EQ(Listed(*placement), c.listed);
        ClearCalls();
        o->SetActive(false);
        EXPECT_EQ(Calls(), c.disabled);
        // Being disabled takes a placement off both lists, also in the cases where it was listed a
        // moment ago.
        EXPECT_FALSE(Listed(*placement));
        // Disabling the component itself is the same as deactivating its object.
        o->SetActive(true);
        ClearCalls();
        placement->SetEnabled(false);
        EXPECT_EQ(Calls(), c.disabled);
        // Removes the object before the next case, so that placements do not pile up in the shared
        // engine.
        engine->Destroy(o);
    }
}

TEST_F(PlacementsTest, HideAllAndShowAllReachTheListedPlacementsOnly) {
    GameObject* screen = Inactive("Screen");
    Place<Banner1EnableAndDisableScript>(screen, true);
    Place<Banner2EnableAndDisableScript>(screen, true);
    Place<ExtraBigBannerRightEnableAndDisableScript>(screen, true);
    Place<ExtraBigBannerLeftEnableAndDisableScript>(screen, true);
    screen->SetActive(true);
    // A requested banner needs a little time to load before it is visible.
    Run(0.5f);
    EXPECT_TRUE(banner("small")->IsVisible());
    EXPECT_TRUE(banner("big")->IsVisible());
    EXPECT_TRUE(banner("right")->IsVisible());

    GameObject* dialog = Inactive("Dialog");
    dialog->AddComponent<AdsActivatorDeActovatorScript>();
    ClearCalls();
    dialog->SetActive(true);
    // The plugin records its own call first, then one hide for each listed placement in the order
    // they were added: big, right, left. The small banner is not listed and stays up.
    EXPECT_EQ(Calls(),
              "hideAllAds() hideBigBannerAd() hideExtraBigBannerAdRight() "
              "hideExtraBigBannerAdLeft()");
    EXPECT_TRUE(banner("small")->IsVisible());
    EXPECT_FALSE(banner("big")->IsVisible());
    EXPECT_FALSE(banner("right")->IsVisible());
    ClearCalls();
    dialog->SetActive(false);
    EXPECT_EQ(Calls(),
              "showAllAds() showBigBannerAd() showExtraBigBannerAdRight() "
              "showExtraBigBannerAdLeft()");
    // Shown again without a new request; the left one, never requested, stays down.
    EXPECT_TRUE(banner("big")->IsVisible());
    EXPECT_TRUE(banner("right")->IsVisible());
    // Gives the left banner time to appear, so that its absence comes from the missing request and
    // not from checking too early.
    Run(1);
    EXPECT_FALSE(banner("left")->IsVisible());
}

TEST_F(PlacementsTest, TheListsHoldNoPlacementOfASceneThatWasLeft) {
    GameObject* screen = Inactive("Screen");
    Place<Banner2EnableAndDisableScript>(screen, true);
    Place<ExtraBigBannerRightEnableAndDisableScript>(screen, false);
    screen->SetActive(true);
    // The flag makes no difference to being listed: the right banner's placement is unflagged and
    // still counts.
    EXPECT_EQ(ads().hideAllList().size(), 2u);
    ASSERT_TRUE(engine->LoadSceneFile(WR_SOURCE_DIR "/tests/scenes/ads_empty.json"));
    // Loading the file leaves the change of scene pending; this call carries it out, and the
    // placements of the old scene go with it.
    engine->ApplyPendingSceneLoad();
    EXPECT_EQ(ads().hideAllList().size(), 0u);
    EXPECT_EQ(ads().showAllList().size(), 0u);
    ClearCalls();
    ads().hideAllAds();
    ads().showAllAds();
    // With both lists empty the two calls record themselves and reach no placement.
    EXPECT_EQ(Calls(), "hideAllAds() showAllAds()");
}

TEST_F(PlacementsTest, ADestroyedPlacementLeavesTheLists) {
    GameObject* screen = Inactive("Screen");
    auto& big = Place<Banner2EnableAndDisableScript>(screen, true);
    auto& left = Place<ExtraBigBannerLeftEnableAndDisableScript>(screen, true);
    screen->SetActive(true);
    // This destroys the component and not its object, so the left placement on the same object
    // stays enabled and listed.
    engine->Destroy(&big);
    // The destruction takes effect by the next frame.
    Frames(1);
    EXPECT_TRUE(ads().hideAllList().Contains(left));
    EXPECT_EQ(ads().hideAllList().size(), 1u);
    EXPECT_EQ(ads().showAllList().size(), 1u);
    ClearCalls();
    ads().hideAllAds();
    EXPECT_EQ(Calls(), "hideAllAds() hideExtraBigBannerAdLeft()");
}

TEST_F(PlacementsTest, AnUnflaggedBannerIsDownWhileItsScreenIsUp) {
    GameObject* screen = Inactive("Results");
    Place<Banner2EnableAndDisableScript>(screen, false);
    // The banner is brought up directly through the plugin, so that the screen has something to
    // hide when it is activated.
    ads().requestBigBannerAd();
    ads().showBigBannerAd();
    Run(0.5f);
    ASSERT_TRUE(banner("big")->IsVisible());
    // Without the flag the events swap roles: activating the screen hides the banner, and
    // deactivating it requests and shows the banner again, which takes time to load once more.
    screen->SetActive(true);
    EXPECT_FALSE(banner("big")->IsVisible());
    screen->SetActive(false);
    Run(0.5f);
    EXPECT_TRUE(banner("big")->IsVisible());
}

}  // namespace
