/*
 * Measures how long an object carrying the hiding component stays active, in scaled game time. One
 * loop does the timing for both tests, so the object must be active when it starts.
 */
#include "SceneryFixture.h"
#include "game/scenery/DisableObjecta.h"

namespace scenerytest {
namespace {

class DisableObjectaTest : public SceneryTest {
  protected:
    DisableObjectaTest() {
        splash = Object("Splash");
        hider = splash->AddComponent<game::DisableObjecta>();
    }
    /// Seconds from now until the object is hidden.
    double ShownFor() {
        // Needs a running clock: at time scale 0 the scaled time stands still and the 10 second
        // limit is never reached. If nothing hides the object the result is about 10, which fails
        // the 2.5 check.
        const double from = Now();
        while (splash->activeSelf() && Now() < from + 10) Frames(1);
        return Now() - from;
    }
    GameObject* splash = nullptr;
    game::DisableObjecta* hider = nullptr;
};

TEST_F(DisableObjectaTest, HidesItsObject2Point5SecondsAfterEachShowing) {
    EXPECT_NEAR(ShownFor(), 2.5, 0.04);
    Run(1);
    EXPECT_FALSE(splash->activeSelf()) << "stays hidden";
    splash->SetActive(true);
    EXPECT_NEAR(ShownFor(), 2.5, 0.04) << "a second showing lasts as long";
}

TEST_F(DisableObjectaTest, UnderPauseOneHideWaitsNotOneAFrame) {
    Frames(1);
    engine->time().SetTimeScale(0);
    Frames(600);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_TRUE(hider->IsInvoking("DisableObjects"));
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 1u);
    engine->time().SetTimeScale(1);
    EXPECT_NEAR(ShownFor(), 2.5, 0.04) << "what the player sees is unchanged";
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 0u);
}

}  // namespace
}  // namespace scenerytest
