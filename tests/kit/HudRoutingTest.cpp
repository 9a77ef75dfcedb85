/*
 * Sends pointer events through the engine's EventSystem into a loaded HUD scene and reads what
 * arrives at the other end. An event is dispatched at a screen position, the control under it
 * changes state, and after some frames the vehicle controller holds the matching input. Finger ids
 * tell simultaneous touches apart, so a test must lift a finger with the id that pressed.
 */
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "kit/KitControls.h"
#include "kit/SteeringWheel.h"
#include "kit/TouchButton.h"
#include "kit/VehicleController.h"
#include "kit/VehicleSettings.h"

namespace kittest {
namespace {

using namespace engine;
using namespace kit;

// The kit's HUD scene with the real pointer routing: fingers on the buttons
// and on the wheel reach the kit's controls and, through them, the craft.
class HudRoutingTest : public ::testing::Test {
  protected:
    // Loading a scene file leaves the load pending; it has to be applied before objects can be
    // found by path.
    HudRoutingTest() {
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        engine->LoadSceneFile(std::string(WR_SOURCE_DIR) + "/tests/scenes/kit_loop.json");
        engine->ApplyPendingSceneLoad();
        events = engine->service<EventSystem>();
    }
    void Pointer(PointerEvent::Type type, Vector2 at, int id = 1) {
        events->Dispatch({type, id, at});
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<Engine> engine;
    // Borrowed from the engine, which must outlive it. The tests assert it before the first
    // dispatch.
    EventSystem* events = nullptr;
};

TEST_F(HudRoutingTest, TwoFingersHoldGasAndHandbrakeTogether) {
    ASSERT_TRUE(events);
    GameObject* gas = engine->FindObject("HudCanvas/Controller Buttons/Gas");
    GameObject* hand = engine->FindObject("HudCanvas/Controller Buttons/Handbrake");
    ASSERT_TRUE(gas && hand);
    Pointer(PointerEvent::Type::Down, events->ScreenCenterOf(*gas), 1);
    Pointer(PointerEvent::Type::Down, events->ScreenCenterOf(*hand), 2);
    // The buttons change on dispatch, but the controller takes their state over during frames, so
    // its inputs are read after a few steps.
    Run(3);
    auto* vc = engine->FindObject("Player")->GetComponent<VehicleController>();
    EXPECT_EQ(vc->gasInput, 1);
    EXPECT_EQ(vc->handbrakeInput, 1);
    // Lifts finger 1 alone. Finger 2 still holds the handbrake, whose input must survive the
    // release of the gas.
    Pointer(PointerEvent::Type::Up, events->ScreenCenterOf(*gas), 1);
    Run(3);
    EXPECT_EQ(vc->gasInput, 0);
    EXPECT_EQ(vc->handbrakeInput, 1);
    EXPECT_TRUE(hand->GetComponent<TouchButton>()->pressing);
}

TEST_F(HudRoutingTest, ATouchButtonHoldsWhileAnyFingerOnItIsDown) {
    ASSERT_TRUE(events);
    GameObject* gas = engine->FindObject("HudCanvas/Controller Buttons/Gas");
    ASSERT_TRUE(gas);
    auto* button = gas->GetComponent<TouchButton>();
    const Vector2 at = events->ScreenCenterOf(*gas);
    // Either finger may lift first; the button lets go with the last one.
    for (int firstUp : {1, 2}) {
        Pointer(PointerEvent::Type::Down, at, 1);
        // Ten units to the side is still on the button, so both fingers count for it.
        Pointer(PointerEvent::Type::Down, at + Vector2{10, 0}, 2);
        Run(1);
        Pointer(PointerEvent::Type::Up, at, firstUp);
        Run(1);
        EXPECT_TRUE(button->pressing) << "finger " << 3 - firstUp << " is still on it";
        // 3 - firstUp names the other finger: 1 gives 2, and 2 gives 1.
        Pointer(PointerEvent::Type::Up, at, 3 - firstUp);
        Run(1);
        EXPECT_FALSE(button->pressing) << "both lifted, finger " << firstUp << " first";
    }
    Pointer(PointerEvent::Type::Down, at, 1);
    Pointer(PointerEvent::Type::Down, at, 2);
    // No frame runs between the two calls, so the button must drop its fingers at the moment it is
    // disabled.
    gas->SetActive(false);
    gas->SetActive(true);
    EXPECT_FALSE(button->pressing) << "disabling clears it";
    // Finger 1 went down before the disable, so this lift is stale; the press after it is a new
    // touch under the same id.
    Pointer(PointerEvent::Type::Up, at, 1);
    Pointer(PointerEvent::Type::Down, at, 1);
    Pointer(PointerEvent::Type::Up, at, 2);  // a finger from before the disable
    EXPECT_TRUE(button->pressing) << "the fresh finger holds it";
}

TEST_F(HudRoutingTest, DraggingTheWheelRoundSteersTheCraft) {
    ASSERT_TRUE(events);
    VehicleSettings::useSteeringWheel = true;
    GameObject* panel = engine->FindObject("HudCanvas/SteeringWheelPanel");
    auto* wheel = panel->GetComponent<SteeringWheel>();
    // Taken once before the drag, so all the pointer positions lie on a circle of radius 80 about
    // the same point (80 / sqrt(2) = 56.57).
    Vector2 c = events->ScreenCenterOf(*panel);
    Pointer(PointerEvent::Type::Down, c + Vector2{0, 80});
    // A quarter turn clockwise through two moves: up, up-right, right.
    Pointer(PointerEvent::Type::Move, c + Vector2{56.57f, 56.57f});
    Pointer(PointerEvent::Type::Move, c + Vector2{80, 0});
    Run(3);
    EXPECT_NEAR(wheel->wheelAngle, 90, 0.1f);
    // Turned a quarter clockwise, the panel's x axis points straight down: x near 0 and y
    // negative.
    const UiFrame drawn = RectTransform::FrameOf(*panel);
    EXPECT_NEAR(drawn.axisX.x, 0, 1e-4) << "the wheel shows a quarter turn clockwise";
    EXPECT_LT(drawn.axisX.y, 0);
    EXPECT_GT(wheel->input, 0);
    EXPECT_EQ(SteeringWheel::riderPose, 3);
    auto* vc = engine->FindObject("Player")->GetComponent<VehicleController>();
    // The wheel's input must reach the craft unscaled, neither smoothed nor mixed with another
    // steering source.
    EXPECT_NEAR(vc->steerInput, wheel->input, 1e-6f);
    Pointer(PointerEvent::Type::Up, c + Vector2{80, 0});
    // Letting go does not centre the wheel at once; it turns back over the following frames and
    // must end on exactly 0.
    Run(60);
    EXPECT_EQ(wheel->input, 0) << "back to the centre once let go";
}

}  // namespace
}  // namespace kittest
