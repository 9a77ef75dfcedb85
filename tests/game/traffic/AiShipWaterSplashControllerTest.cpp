#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "game/traffic/AiShipWaterSplashController.h"

namespace traffictest {
namespace {

using game::AiShipWaterSplashController;

/// The race's starting-grid panel and an opponent with its splash (shown to begin with).
class SplashTest : public TrafficTest {
  protected:
    void Scene(bool withGrid = true) {
        if (withGrid) grid = Object("Starting Grid Panel", {}, Object("Canvas"));
        GameObject* craft = Object("Opponent");
        splash = Object("WaterSplash", {}, craft);
        controller = craft->AddComponent<AiShipWaterSplashController>();
        controller->WaterSplashEffect = splash;
        Frames(1);
    }

    GameObject* grid = nullptr;
    GameObject* splash = nullptr;
    AiShipWaterSplashController* controller = nullptr;
};

TEST_F(SplashTest, TheSplashComesEightSecondsAfterTheGridHides) {
    Scene();
    EXPECT_EQ(controller->StartScreenObj.get(), grid);
    EXPECT_FALSE(splash->activeSelf());
    splash->SetActive(true);
    Run(2);
    EXPECT_FALSE(splash->activeSelf()) << "kept off while the grid shows";
    EXPECT_FALSE(controller->IsInvoking("WaterEffectCall"));

    grid->SetActive(false);
    Run(7.9f);
    EXPECT_FALSE(splash->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_FALSE(controller->WaterEffcetBool);
    grid->SetActive(true);
    Run(1);
    EXPECT_TRUE(splash->activeSelf()) << "and stays on";
}

// RaceStartCall at 0 s: the splash comes at 14 s, or 8 s after the grid hides when
// that is sooner; without a grid panel only RaceStartCall brings it.
TEST_F(SplashTest, RaceStartCallBringsItAtFourteenSecondsUnlessTheGridIsSooner) {
    struct Case {
        bool withGrid;
        float gridHides;  // seconds after RaceStartCall; < 0 never
        float shownAt;
    };
    for (const Case& c :
         {Case{true, -1, 14}, Case{true, 2, 10}, Case{true, 10, 14}, Case{false, -1, 14}}) {
        Fresh();
        Scene(c.withGrid);
        controller->RaceStartCall();
        float now = 0;
        auto until = [&](float t) {
            Run(t - now);
            now = t;
        };
        if (c.gridHides >= 0) {
            until(c.gridHides);
            grid->SetActive(false);
        }
        until(c.shownAt - 0.1f);
        EXPECT_FALSE(splash->activeSelf()) << c.gridHides;
        until(c.shownAt + 0.1f);
        EXPECT_TRUE(splash->activeSelf()) << c.gridHides;
    }
    Fresh();
    Scene(false);
    Run(30);
    EXPECT_FALSE(splash->activeSelf()) << "no grid panel, no RaceStartCall";
}

// Paused with the grid hidden, the frames go on while the game time stands: the
// watch keeps one call pending, not one a frame.
TEST_F(SplashTest, APauseDoesNotPileUpCalls) {
    Scene();
    grid->SetActive(false);
    engine->time().SetTimeScale(0);
    Frames(600);
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 1u);
    engine->time().SetTimeScale(1);
    Run(7.9f);
    EXPECT_FALSE(splash->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 0u);
}

}  // namespace
}  // namespace traffictest
