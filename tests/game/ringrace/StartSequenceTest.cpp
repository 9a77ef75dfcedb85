/*
 * Checks the timed opening of a level: the intro camera's jumps, the start pictures that end in
 * GO, and the choice of race camera. These run on timers from the level's start, so the tests
 * sample about 0.1 s before and after a change. Skipping the intro starts the numbers early and
 * leaves the player's camera choice alone, yet the timed end of the intro still comes.
 */
#include <gtest/gtest.h>

#include "RingRaceFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ringrace/CameraController.h"
#include "game/ringrace/RaceRankShow.h"
#include "game/ringrace/RaceStartNumber.h"
#include "game/ringrace/StartCamAnimationz.h"

namespace ringtest {
namespace {

using StartSequenceTest = RingRaceTest;

// A missing object or an image without a sprite reads as "none", which is also the state before
// the first number.
std::string PictureOf(Engine& e) {
    GameObject* o = e.FindObject("HudCanvas/StartNumber");
    Image* image = o ? o->GetComponent<Image>() : nullptr;
    return image && image->sprite ? image->sprite->assetName() : std::string("none");
}

TEST_F(StartSequenceTest, NumbersShowTwoSecondsEachFromTheIntrosEndAndGoSwitchesThePositionsOn) {
    Begin();
    auto* numbers = Find("HudCanvas/StartNumber")->GetComponent<RaceStartNumber>();
    auto* ranks = Find("Ranks")->GetComponent<RaceRankShow>();
    Run(11.4f);
    EXPECT_EQ(PictureOf(*engine), "none");
    EXPECT_EQ(numbers->Counter, 0);
    struct Step {
        float after;  // seconds since the previous step
        int counter;
        const char* picture;
        bool positions;
    };
    // The pictures change at 11.5, 13.5, 15.5 and 17.5 s. The first two rows lie just inside both
    // ends of the first picture's two seconds. The counter rises with each change after the first,
    // and positions are switched on with the last.
    const Step steps[] = {
        {0.2f, 0, "pictures/hud/button", false},  // 11.6 s
        {1.8f, 0, "pictures/hud/button", false},  // 13.4 s
        {0.2f, 1, "pictures/hud/dial", false},    // 13.6 s
        {2.0f, 2, "pictures/hud/round", false},   // 15.6 s
        {2.0f, 3, "pictures/hud/wheel", true},    // 17.6 s: GO
    };
    for (const Step& s : steps) {
        Run(s.after);
        SCOPED_TRACE(s.picture);
        EXPECT_EQ(numbers->Counter, s.counter);
        EXPECT_EQ(PictureOf(*engine), s.picture);
        EXPECT_EQ(ranks->calculatePositions, s.positions);
        EXPECT_TRUE(Shown("HudCanvas/StartNumber"));
    }
    Run(2.0f);  // 19.6 s: the sequence is over
    EXPECT_EQ(numbers->Counter, 4);
    EXPECT_FALSE(Shown("HudCanvas/StartNumber"));
}

TEST_F(StartSequenceTest, TheSequenceRunsOnceAndHidesAgainWhenTheIntroEndRunsTwice) {
    Begin();
    Run(0.5f);
    // Skipping starts the numbers at once. Four pictures of two seconds end at 0.5 + 8 = 8.5 s.
    manager->skipvideobtn();
    Run(8.2f);  // 8.7 s: the numbers started at 0.5 s are over
    auto* numbers = Find("HudCanvas/StartNumber")->GetComponent<RaceStartNumber>();
    EXPECT_EQ(numbers->Counter, 4);
    EXPECT_FALSE(Shown("HudCanvas/StartNumber"));
    Run(3.0f);  // 11.7 s: the intro end ran again and showed the numbers for one frame
    EXPECT_FALSE(Shown("HudCanvas/StartNumber"));
    EXPECT_EQ(numbers->Counter, 4);
}

TEST_F(StartSequenceTest, StartNumberFiveHidesTheNumbersAndLogsTheCounter) {
    Begin();
    Run(12.0f);
    auto* numbers = Find("HudCanvas/StartNumber")->GetComponent<RaceStartNumber>();
    // At 12.0 s the first picture is up and the counter is still 0, which is the number in the
    // logged text.
    numbers->StartNumber5();
    EXPECT_FALSE(Shown("HudCanvas/StartNumber"));
    EXPECT_EQ(LogCount("Yesss 0"), 1);
}

TEST_F(StartSequenceTest, IntroCameraJumpsToTheSecondAndThirdViewpointsOnly) {
    Begin();
    GameObject* cam = Find("IntroCamera");
    const Vector3 placed = cam->transform().position();
    auto at = [&](const char* view) { return Find(view)->transform().position(); };
    // The camera waits 1.5 s at each stop: shown at 3.5 s, it jumps at 5.0 s and again at 6.5 s.
    Run(4.9f);  // shown at 3.5 s, still at its scene placement
    EXPECT_EQ(cam->transform().position(), placed);
    Run(0.2f);  // 5.1 s
    EXPECT_EQ(cam->transform().position(), at("Views/V2"));
    // Rotations are compared by angle with a small tolerance, since float rounding may separate
    // two equal turns.
    EXPECT_NEAR(
        Quaternion::Angle(cam->transform().rotation(), Find("Views/V2")->transform().rotation()), 0,
        0.01f);
    Run(1.5f);  // 6.6 s
    EXPECT_EQ(cam->transform().position(), at("Views/V3"));
    Run(4.0f);
    EXPECT_EQ(cam->transform().position(), at("Views/V3"));
    // The first viewpoint only when asked for, and the chain goes on from it.
    cam->GetComponent<StartCamAnimationz>()->SetPos1();
    EXPECT_EQ(cam->transform().position(), at("Views/V1"));
    // The same 1.5 s wait applies after a call by hand, so 1.6 s is just past the jump.
    Run(1.6f);
    EXPECT_EQ(cam->transform().position(), at("Views/V2"));
}

class CameraControllerTest : public RingRaceTest {
  protected:
    // The half second here is part of the times below: 0.5 + 9.4 is 9.9 s. One test also calls
    // this by hand after replacing the engine, to fetch the new level's objects.
    void SetUp() override {
        Begin();
        cams = Find("Cameras")->GetComponent<CameraController>();
        Run(0.5f);
    }
    // Gives the shown camera as the number the counter uses for it, or -1 unless exactly one is
    // shown.
    int ShownCamera() {
        const bool far = Shown("Cameras/Far"), player = Shown("Cameras/Player"),
                   side = Shown("Cameras/Side");
        if (far + player + side != 1) return -1;
        return far ? 0 : player ? 1 : 2;
    }
    void ClickCamera() { Click("HudCanvas/Controller Buttons/Change Camera Button"); }
    CameraController* cams = nullptr;
};

TEST_F(CameraControllerTest, StartsOnTheFarCameraWithTheSideCameraFoundByTag) {
    EXPECT_EQ(cams->SideCam.get(), Find("Cameras/Side"));
    // The counter is static and outlives an engine, so a value left by an earlier test must not
    // reach a new level.
    EXPECT_EQ(CameraController::counter, 0);
    EXPECT_EQ(ShownCamera(), 0);
}

TEST_F(CameraControllerTest, TheButtonCyclesFarPlayerSideAndThreePressesComeBackToFar) {
    for (int expected : {1, 2, 0, 1}) {
        ClickCamera();
        EXPECT_EQ(CameraController::counter, expected);
        EXPECT_EQ(ShownCamera(), expected);
    }
}

TEST_F(CameraControllerTest, TheFarCameraIsForcedAtTenSecondsUnlessTheIntroWasSkipped) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "not skipped");
        if (skipped) {
            engine = app::CreateGameEngine({});
            SetUp();
            Click("HudCanvas/skipbutton");
        }
        // One press leaves the far camera; otherwise the forced return to it could not be seen.
        ClickCamera();
        EXPECT_EQ(ShownCamera(), 1);
        Run(9.4f);  // 9.9 s
        EXPECT_EQ(ShownCamera(), 1);
        Run(0.2f);  // 10.1 s
        EXPECT_EQ(ShownCamera(), skipped ? 1 : 0);
        // The forced switch sets the counter back too, so that it keeps matching the camera on
        // screen.
        EXPECT_EQ(CameraController::counter, skipped ? 1 : 0);
    }
}

}  // namespace
}  // namespace ringtest
