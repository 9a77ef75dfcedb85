/*
 * Drives the player's side of the kit on a headless engine: touch buttons, steering wheel, crash
 * vibration, the fast-forward flag, speed units and the follow camera. Tests set a control or a
 * body's velocity directly, run some frames and read the vehicle controller or shared state.
 * Several of those values are static and belong to the process, not to an engine; creating an
 * engine resets them, which keeps one test's settings out of the next. Where a test writes inputs
 * itself it first sets aiControlled, or the player's controls would overwrite them.
 */
#include "KitFixture.h"
#include "engine/physics/Collision.h"
#include "engine/ui/PointerEventData.h"
#include "kit/FollowCamera.h"
#include "kit/KitModule.h"
#include "kit/SteeringWheel.h"
#include "kit/TouchButton.h"

namespace kittest {
namespace {

class PlayerControlsTest : public KitTest {
  protected:
    // The base class has already built the engine here, which both the craft and the HUD need.
    // Each button object gets its name before its TouchButton is added, so the component can take
    // its role from it.
    PlayerControlsTest() {
        craft = Craft("PlayerVehicles/Racer");
        hud = engine->scene().CreateObject("Controller Buttons");
        for (const char* name : {"Gas", "Brake", "Handbrake"})
            buttons.push_back(engine->scene().CreateObject(name, hud)->AddComponent<TouchButton>());
    }
    // Falls back to the first button, Gas, when no button has the role, so a wrong role shows up
    // as a failed expectation and not as a null reference.
    TouchButton& Button(TouchRole r) {
        for (TouchButton* b : buttons)
            if (b->role == r) return *b;
        return *buttons.front();
    }
    VehicleController& vc() { return Controller(craft); }

    GameObject* craft = nullptr;
    GameObject* hud = nullptr;
    // In creation order: Gas, Brake, Handbrake. The scene owns the objects; these pointers are
    // borrowed.
    std::vector<TouchButton*> buttons;
};

TEST_F(PlayerControlsTest, ButtonsTakeTheirRoleFromTheirNameAndLetGoWhenDisabled) {
    EXPECT_EQ(buttons[0]->role, TouchRole::Gas);
    EXPECT_EQ(buttons[1]->role, TouchRole::Brake);
    EXPECT_EQ(buttons[2]->role, TouchRole::Handbrake);
    TouchButton& gas = Button(TouchRole::Gas);
    gas.OnPointerDown({});
    EXPECT_TRUE(gas.pressing);
    // No frame has run since the press: the controls see a button's state at once.
    EXPECT_TRUE(controls().Pressing(TouchRole::Gas));
    gas.OnPointerUp({});
    EXPECT_FALSE(gas.pressing);
    // No finger is down here, so disabling has to clear the flag itself and not just forget its
    // fingers.
    gas.pressing = true;  // latched by game code
    // Switching off the parent is enough to disable the buttons below it.
    hud->SetActive(false);
    EXPECT_FALSE(gas.pressing);
    EXPECT_FALSE(controls().Pressing(TouchRole::Gas));
}

TEST_F(PlayerControlsTest, PlayerInputCountsOnlyOnceTheRaceHasStarted) {
    // The gas button stays pressed through this test; the flag alone decides whether it counts.
    vc().raceStarted = false;
    Button(TouchRole::Gas).pressing = true;
    Run(2);
    EXPECT_EQ(vc().gasInput, 0);
    EXPECT_LT(vc().currentSpeed, 1);
    vc().raceStarted = true;
    Run(2);
    EXPECT_EQ(vc().gasInput, 1);
    EXPECT_GT(vc().currentSpeed, 15);
    // A computer driver's inputs stand as written.
    vc().aiControlled = true;
    vc().gasInput = 0.25f;
    // Both gas and brake buttons are now pressed, yet neither may reach an input while
    // aiControlled is set.
    Button(TouchRole::Brake).pressing = true;
    Run(0.1f);
    EXPECT_EQ(vc().gasInput, 0.25f);
    EXPECT_EQ(vc().brakeInput, 0);
}

TEST_F(PlayerControlsTest, SteeringFollowsTheChosenMode) {
    struct Case {
        const char* what;
        bool wheel, tilt;
        float steer;
    };
    // All the sources are active at once with different values, so the result shows which one was
    // read: -0.4 from the held steering, 0.3 * 2 = 0.6 from tilt, 1 from the button.
    controls().HoldSteer(-0.4f);
    engine->input().SetAcceleration({0.3f, 0, 0});
    auto* right = engine->scene().CreateObject("Right", hud)->AddComponent<TouchButton>();
    right->role = TouchRole::SteerRight;
    right->pressing = true;
    for (Case c : {Case{"steering wheel", true, false, -0.4f},
                   Case{"steering wheel wins over tilt", true, true, -0.4f},
                   Case{"tilt times sensitivity", false, true, 0.6f},
                   Case{"steering buttons", false, false, 1.0f}}) {
        VehicleSettings::useSteeringWheel = c.wheel;
        VehicleSettings::useAccelerometer = c.tilt;
        Run(0.05f);
        EXPECT_NEAR(vc().steerInput, c.steer, 1e-5f) << c.what;
    }
    // The loop ended in button mode with the right button still pressed, so the sum is 1 - 0.5 =
    // 0.5.
    engine->input().SetAxis("Horizontal", -0.5f);
    Run(0.05f);
    EXPECT_NEAR(vc().steerInput, 0.5f, 1e-5f) << "keyboard axis adds to the buttons";
}

TEST_F(PlayerControlsTest, SteeringWheelDragWritesTheRiderPose) {
    GameObject* g = engine->scene().CreateObject("Wheel");
    auto* wheel = g->AddComponent<SteeringWheel>();
    const Vector2 c{-1, -1};  // no rect transform: the wheel turns about (-1, -1)
    engine::PointerEventData e;
    // The press sets the angle that the drag is measured from; pressing alone does not turn the
    // wheel.
    e.position = c + Vector2{0, 100};
    wheel->OnPointerDown(e);
    e.position = c + Vector2{100, 0};  // a quarter turn clockwise
    wheel->OnDrag(e);
    Run(0.05f);
    EXPECT_NEAR(wheel->wheelAngle, 90, 1e-3f);
    // Input is the share of the full lock, so it reaches 1 or -1 at maximumSteeringAngle.
    EXPECT_NEAR(wheel->input, 90 / wheel->maximumSteeringAngle, 1e-5f);
    EXPECT_EQ(SteeringWheel::riderPose, 3);
    EXPECT_NEAR(controls().SteerInput(), wheel->input, 1e-6f);
    // A full turn the other way in quarter steps: up, left, down, right. From 90 this would lead
    // to 90 - 360 = -270, which the lock cuts short. A single event at the end point would show no
    // turn at all, as it equals the start.
    for (Vector2 p : {Vector2{0, 100}, Vector2{-100, 0}, Vector2{0, -100}, Vector2{100, 0}}) {
        e.position = c + p;
        wheel->OnDrag(e);
    }
    EXPECT_NEAR(wheel->wheelAngle, -wheel->maximumSteeringAngle, 1e-3f) << "stops at the lock";
    Run(0.05f);
    // Steering to the left gives pose 2, as steering to the right gave 3.
    EXPECT_EQ(SteeringWheel::riderPose, 2);
    wheel->OnPointerUp(e);
    Run(0.25f);
    // The tolerance of 3 degrees leaves room for about a frame of turning more or less.
    EXPECT_NEAR(wheel->wheelAngle, -wheel->maximumSteeringAngle + 0.25f * wheel->wheelReleasedSpeed,
                3)
        << "returns at its release speed";
    EXPECT_EQ(SteeringWheel::riderPose, 2) << "unchanged while the wheel still turns";
    Run(1);
    EXPECT_EQ(wheel->input, 0);
    EXPECT_EQ(SteeringWheel::riderPose, 2) << "a centred wheel leaves the pose alone";
    wheel->SetEnabled(false);
    // Disabling resets the pose, which is static and would otherwise outlast the wheel.
    EXPECT_EQ(SteeringWheel::riderPose, 0);
}

TEST_F(PlayerControlsTest, HeldSteeringTurnsTheWheelUntilReleased) {
    auto* wheel = engine->scene().CreateObject("Wheel")->AddComponent<SteeringWheel>();
    controls().HoldSteer(0.5f);
    Run(0.1f);
    EXPECT_EQ(wheel->input, 0.5f);
    EXPECT_EQ(SteeringWheel::riderPose, 3);
    // Holding 0 is the release: the wheel then returns to the centre by itself over the next
    // frames.
    controls().HoldSteer(0);
    Run(2);
    EXPECT_EQ(wheel->input, 0);
}

TEST_F(PlayerControlsTest, CrashVibratesOnlyWhenAllowedAndHardEnough) {
    struct Case {
        const char* what;
        std::string vibration;
        float speed;
        int layer;
        bool ai;
        int vibrations;
    };
    GameObject* wall = engine->scene().CreateObject("Wall");
    // Well ahead of the craft, and no frames run in this test, so the injected contacts are the
    // ones that count.
    wall->transform().SetPosition({0, 1, 30});
    auto* wallCollider = wall->AddComponent<BoxCollider>();
    // The collider sits on the child object Hull, not on the craft's root.
    Collider* hull = craft->transform().Find("Hull")->gameObject().GetComponent<Collider>();
    for (Case c :
         {Case{"hard hit", "True", 12, 0, false, 1},
          Case{"vibration off", "False", 12, 0, false, 0},
          Case{"absent setting", "", 12, 0, false, 0}, Case{"lower case", "true", 12, 0, false, 0},
          Case{"trailing blank", "True ", 12, 0, false, 0}, Case{"a number", "1", 12, 0, false, 0},
          Case{"soft bump", "True", 3, 0, false, 0},
          Case{"landing on water", "True", 12, Layers::kWater, false, 0},
          Case{"a computer driver's crash", "True", 12, 0, true, 0}}) {
        // The setting is compared as exact text: "True" allows vibration, while "true", "True "
        // and "1" do not.
        engine->store().SetString("Vibration", c.vibration);
        engine->device().ClearVibrations();
        wall->SetLayer(c.layer);
        vc().aiControlled = c.ai;
        // Moving along +z against a contact normal of -z makes the whole speed an impact speed: 12
        // m/s is hard enough, 3 is not.
        Body(craft).velocity = {0, 0, c.speed};
        auto* world = engine->service<PhysicsWorld>();
        world->InjectContact(*hull, *wallCollider, {0, 1, 29}, {0, 0, -1});
        // Ends the contact so that the next case begins a new one and does not continue this one.
        world->EndContact(*hull, *wallCollider);
        EXPECT_EQ(engine->device().vibrations(), c.vibrations) << c.what;
    }
}

// Every vehicle writes the shared flag in its physics step, so the one
// updated last (later in the hierarchy) decides it.
TEST_F(PlayerControlsTest, FastForwardIsTheLastUpdatedVehiclesVerdict) {
    struct Case {
        const char* what;
        Vector3 first, second;  // velocities of the two craft, m/s
        bool fastForward;
    };
    // Created after the player's craft, so it comes later in the hierarchy and has the last word.
    // It stands 20 m to the side, clear of the first.
    GameObject* other = Craft("Opponents/OpponentRocket", {20, 0.3f, 0});
    vc().aiControlled = true;
    for (Case c : {Case{"the later one stands", {0, 0, 15}, {0, 0, 0}, false},
                   Case{"the later one runs forward", {0, 0, 0}, {0, 0, 15}, true},
                   Case{"the later one backs fast", {0, 0, 15}, {0, 0, -15}, false},
                   Case{"the later one runs at 18 km/h", {0, 0, 15}, {0, 0, 5}, false}}) {
        // Both velocities are written anew for each case, since the last one's motion would carry
        // over. 15 m/s is 54 km/h, above the limit of 20; 5 m/s is 18, below it.
        Body(craft).velocity = c.first;
        Body(other).velocity = c.second;
        Run(0.05f);  // a few physics steps
        EXPECT_EQ(VehicleController::fastForward, c.fastForward) << c.what;
    }
}

TEST_F(PlayerControlsTest, FastForwardCanBeHeldAndReleased) {
    vc().aiControlled = true;
    VehicleController::HoldFastForward(true);
    Run(0.5f);
    EXPECT_TRUE(VehicleController::fastForward) << "held although the craft stands";
    // An empty value ends the hold and hands the flag back to the vehicles; false would hold it
    // off instead.
    VehicleController::HoldFastForward(std::nullopt);
    Run(0.1f);
    EXPECT_FALSE(VehicleController::fastForward);
    VehicleController::HoldFastForward(false);
    vc().gasInput = 1;
    Run(4);
    // Above 30 km/h the craft's own verdict would be true, so the flag staying false shows that
    // the hold wins.
    EXPECT_GT(vc().currentSpeed, 30);
    EXPECT_FALSE(VehicleController::fastForward);
}

TEST_F(PlayerControlsTest, ANewEngineStartsANewRun) {
    // Leaves each shared value away from its default, so a missing reset cannot pass unnoticed.
    VehicleSettings::useSteeringWheel = true;
    VehicleSettings::speedUnit = SpeedUnit::MPH;
    VehicleController::HoldFastForward(true);
    SteeringWheel::riderPose = 3;
    EngineOptions o;
    o.build = "";
    auto fresh = app::CreateGameEngine(o);
    EXPECT_FALSE(VehicleSettings::useSteeringWheel);
    EXPECT_EQ(VehicleSettings::SpeedUnitName(), "KMH");
    EXPECT_FALSE(VehicleController::fastForward);
    EXPECT_FALSE(VehicleController::fastForwardHold().has_value());
    EXPECT_EQ(SteeringWheel::riderPose, 0);
}

TEST_F(PlayerControlsTest, SpeedIsShownInTheChosenUnit) {
    vc().aiControlled = true;
    // Without gravity no falling speed mixes into the reading.
    Body(craft).useGravity = false;
    Body(craft).velocity = {0, 0, 10};
    Run(0.05f);
    float kmh = vc().currentSpeed;
    VehicleSettings::speedUnit = SpeedUnit::MPH;
    // Restores the starting speed, so both readings follow the same few frames of slowing down and
    // their ratio is purely that of the units: 2.2369363 / 3.6 = 0.621.
    Body(craft).velocity = {0, 0, 10};
    Run(0.05f);
    EXPECT_NEAR(vc().currentSpeed / kmh, 2.2369363f / 3.6f, 0.01f);
}

TEST_F(PlayerControlsTest, FollowCameraSitsBehindThePlayer) {
    auto* cam = engine->scene().CreateObject("Camera")->AddComponent<FollowCamera>();
    craft->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    Run(0.1f);
    ASSERT_EQ(cam->target.get(), craft) << "found by the Player tag";
    Vector3 p = cam->transform().position();
    Vector3 c = craft->transform().position();
    // The craft faces +x, so behind it means a smaller x by the camera's distance.
    EXPECT_NEAR(p.x, c.x - cam->distance, 0.2f);
    EXPECT_NEAR(p.y, c.y + cam->height, 0.2f);
    EXPECT_GT(Vector3::Dot(cam->transform().forward(), c - p), 0) << "looking at it";
}

}  // namespace
}  // namespace kittest
