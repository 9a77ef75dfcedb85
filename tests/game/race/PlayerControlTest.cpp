/*
 * Drives a PlayerControl through real engine frames and checks what reaches its last drive
 * command, the log, the HUD and the touch layout. A typical test creates an input configuration
 * and then a player, sets axes or queues keys, runs frames and reads lastCommand(). The order
 * matters: the player's Start runs in the first frame after its creation, so stored settings,
 * panels and buttons have to be in place before that frame. Later tests cover the touch and tilt
 * layouts, the delayed jump push, and UIButton's ramp without any player at all.
 */
#include <gtest/gtest.h>

#include "DriversFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/race/CameraManager.h"
#include "game/race/InputManager.h"
#include "game/race/MobileControlManager.h"
#include "game/race/PlayerControl.h"
#include "game/race/UIButton.h"

namespace driverstest {
namespace {

/// Stands in for the nitro controller: the two fields the jump push reads.
class TestNitroSource : public Component {
  public:
    Ptr<GameObject> carFlames;
    Ptr<GameObject> CurrentPlayerVehicle;

    // PlayerControl cannot name this test-local type, so the field names registered here are the
    // link between the two. Renaming a field would cut the jump push off from its flames or its
    // craft.
    static void Describe(TypeBuilder<TestNitroSource>& c) {
        c.FIELD(carFlames).FIELD(CurrentPlayerVehicle);
    }
};

class PlayerControlTest : public DriversTest {
  protected:
    // The type is registered before a test attaches it to an object. No test body creates a race
    // manager, though the pause test dereferences RaceManager::instance.
    PlayerControlTest() {
        TypeRegistry::Global().Add<TestNitroSource>("TestNitroSource");
        Manager();
    }

    // Detection is switched off so the device given here stays in force. The reference lets a test
    // change the device halfway through.
    InputManager& Config(InputDevice device = InputDevice::Keyboard) {
        auto* m = engine->scene().CreateObject("InputManager")->AddComponent<InputManager>();
        m->inputDevice = device;
        m->autoDetectInputDevice = false;
        return *m;
    }
    /// The player's racer with its input on a path; its Start runs in the next frame.
    PlayerControl& Player(InputTypes type) {
        // Tag and input path are set before the frame that runs Start, so a test must not run
        // frames between creating the object and setting these.
        GameObject* o = engine->scene().CreateObject("Player");
        o->SetTag("Player");
        auto* pc = o->AddComponent<PlayerControl>();
        pc->inputType = type;
        return *pc;
    }
    // A null parent is allowed and gives a button outside any panel, as the ramp test uses it.
    UIButton* Touch(GameObject* parent, const std::string& name, ButtonAction action) {
        GameObject* o = engine->scene().CreateObject(name, parent);
        auto* b = o->AddComponent<UIButton>();
        b->buttonAction = action;
        return b;
    }
    // The first call creates HudCanvas and later calls reuse it, so both buttons end up under one
    // parent and can be found by a path such as "HudCanvas/Respawn_UI".
    GameObject* HudButton(const std::string& name) {
        GameObject* hud = engine->FindObject("HudCanvas");
        if (!hud) hud = engine->scene().CreateObject("HudCanvas");
        GameObject* o = engine->scene().CreateObject(name, hud);
        o->AddComponent<Button>();
        return o;
    }
    // The change is queued rather than applied at once, so a test has to run a frame before it
    // looks for an effect.
    void Key(const std::string& name, bool down) { engine->input().QueueKey(name, down); }
};

TEST_F(PlayerControlTest, AutoAccelerationHoldsTheThrottleOpenUntilABrake) {
    engine->store().SetString("AutoAcceleration", "True");
    Config();
    PlayerControl& pc = Player(InputTypes::Desktop);
    Frames(2);
    EXPECT_TRUE(pc.autoAcceleration);
    EXPECT_EQ(pc.lastCommand().throttle, 1);
    // A negative vertical axis is the brake with its sign turned: -0.4 gives brake 0.4, and the
    // throttle falls from the automatic 1 to 0.
    engine->input().SetAxis("Vertical", -0.4f);
    Frames(1);
    EXPECT_EQ(pc.lastCommand().throttle, 0) << "braking cuts the motor";
    EXPECT_FLOAT_EQ(pc.lastCommand().brake, 0.4f);

    engine->store().SetString("AutoAcceleration", "true");
    PlayerControl& other = Player(InputTypes::Desktop);
    // The axis returns to 0 so that the brake cannot be what holds the second player's throttle at
    // 0; only the rejected lower-case text is left to explain it.
    engine->input().SetAxis("Vertical", 0);
    Frames(2);
    EXPECT_FALSE(other.autoAcceleration) << "only the exact text \"True\"";
    EXPECT_EQ(other.lastCommand().throttle, 0);
}

TEST_F(PlayerControlTest, KeyboardRespawnsOncePerPressAControllerEveryFrameItIsHeld) {
    InputManager& config = Config();
    Player(InputTypes::Desktop);
    Frames(1);
    Key("Return", true);
    // Five frames with the key down still log one respawn. The release has to be seen in a frame
    // before the next press counts as a new one.
    Frames(5);
    Key("Return", false);
    Frames(1);
    EXPECT_EQ(LogCount("Respawn"), 1);
    Key("Return", true);
    Frames(2);
    EXPECT_EQ(LogCount("Respawn"), 2);
    Key("Return", false);

    config.inputDevice = InputDevice::XboxController;
    // One frame passes on the new device before Y goes down. Two respawns are logged by then, and
    // five held frames bring the total to 2 + 5 = 7.
    Frames(1);
    Key(InputManager::ControllerButtonKey("Y"), true);
    Frames(5);
    Key(InputManager::ControllerButtonKey("Y"), false);
    Frames(2);
    EXPECT_EQ(LogCount("Respawn"), 7);
}

TEST_F(PlayerControlTest, PauseKeyAndControllerStartToggleThePause) {
    RaceManager& manager = *RaceManager::instance;
    // The state is set by hand because no race is run here; it is also the state the second toggle
    // has to restore.
    manager._raceState = RaceState::Racing;
    InputManager& config = Config();
    Player(InputTypes::Desktop);
    Frames(1);
    Key("Escape", true);
    Frames(1);
    EXPECT_EQ(manager._raceState, RaceState::Paused);
    EXPECT_EQ(engine->time().timeScale(), 0);
    Key("Escape", false);
    // The time scale is 0 from here on, yet frames must still read input, or a paused game could
    // not be resumed. The second toggle comes from the other device to show that both lead to the
    // same pause.
    config.inputDevice = InputDevice::XboxController;
    Frames(1);
    Key(InputManager::ControllerButtonKey("Start"), true);
    Frames(3);
    EXPECT_EQ(manager._raceState, RaceState::Racing) << "once per press";
    EXPECT_EQ(engine->time().timeScale(), 1);
}

TEST_F(PlayerControlTest, ControllerAxesAndButtonsMakeTheCommand) {
    Config(InputDevice::XboxController);
    PlayerControl& pc = Player(InputTypes::Desktop);
    engine->input().SetAxis("RT", 0.8f);
    engine->input().SetAxis("LeftAnalogHorizontal", -0.5f);
    Key(InputManager::ControllerButtonKey("B"), true);
    Key(InputManager::ControllerButtonKey("A"), true);
    // Axes and buttons are all set before the first frame. The analog values pass through
    // unrounded: 0.8 becomes throttle 0.8 and -0.5 becomes steer -0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(pc.lastCommand().throttle, 0.8f);
    EXPECT_FLOAT_EQ(pc.lastCommand().steer, -0.5f);
    EXPECT_EQ(pc.lastCommand().handbrake, 1);
    EXPECT_TRUE(pc.lastCommand().nitro);
    // RT is still at 0.8 here, so the throttle of 0 shows that the brake wins when both triggers
    // are pulled.
    engine->input().SetAxis("LT", 0.3f);
    Frames(1);
    EXPECT_EQ(pc.lastCommand().throttle, 0);
    EXPECT_FLOAT_EQ(pc.lastCommand().brake, 0.3f);
}

TEST_F(PlayerControlTest, AnUnknownInputTypeDrivesNothing) {
    Config();
    PlayerControl& pc = Player(InputTypes::Desktop);
    Frames(2);
    // The count must first be above 0, otherwise its staying the same later would prove nothing
    // about the unknown type.
    const int sent = pc.commandCount();
    EXPECT_GT(sent, 0);
    // The cast makes a value that matches no handled path. Neither a command nor the respawn key
    // gets through, so the whole input step is skipped, not just the driving part.
    pc.inputType = static_cast<InputTypes>(3);
    Key("Return", true);
    Frames(3);
    EXPECT_EQ(pc.commandCount(), sent);
    EXPECT_EQ(LogCount("Respawn"), 0);
}

TEST_F(PlayerControlTest, WithoutAnInputConfigurationTheComponentTurnsItselfOff) {
    HudButton("Respawn_UI");
    HudButton("Pause_UI");
    // Config() is left out on purpose. Both HUD buttons exist, so a listener count of 0 shows that
    // the component stopped before wiring them, not that it found nothing to wire.
    PlayerControl& pc = Player(InputTypes::Mobile);
    Frames(2);
    EXPECT_FALSE(pc.enabled());
    EXPECT_EQ(pc.commandCount(), 0);
    EXPECT_EQ(
        engine->FindObject("HudCanvas/Respawn_UI")->GetComponent<Button>()->onClick.listenerCount(),
        0u);
}

TEST_F(PlayerControlTest, HudButtonsAreWiredThenHidden) {
    Config();
    GameObject* respawn = HudButton("Respawn_UI");
    GameObject* pause = HudButton("Pause_UI");
    Player(InputTypes::Desktop);
    Frames(1);
    // Wiring is done within the first frame, while hiding comes later: the button is still shown
    // after this click and gone once another 0.6 seconds have run.
    respawn->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(LogCount("Respawn"), 1);
    EXPECT_EQ(pause->GetComponent<Button>()->onClick.listenerCount(), 1u);
    EXPECT_TRUE(respawn->activeSelf());
    Run(0.6f);
    EXPECT_FALSE(respawn->activeSelf());
    EXPECT_FALSE(pause->activeSelf());
}

TEST_F(PlayerControlTest, AMissingPauseButtonLeavesTheRespawnButtonWiredAndShown) {
    Config();
    GameObject* respawn = HudButton("Respawn_UI");
    Player(InputTypes::Desktop);
    // A full second is longer than the 0.6 seconds in which both buttons vanish in the previous
    // test, so a button still shown here was never going to be hidden.
    Run(1);
    EXPECT_EQ(respawn->GetComponent<Button>()->onClick.listenerCount(), 1u);
    EXPECT_TRUE(respawn->activeSelf()) << "DelayFalse is not scheduled";
}

TEST_F(PlayerControlTest, TouchPanelBindsOnlyTheShownLayoutAndOneSteerButtonSteersNothing) {
    InputManager& config = Config();
    GameObject* panel = engine->scene().CreateObject("MobileControls");
    auto* mobile = panel->AddComponent<MobileControlManager>();
    GameObject* touch = engine->scene().CreateObject("Touch", panel);
    GameObject* tilt = engine->scene().CreateObject("Tilt", panel);
    mobile->touchPanel = touch;
    mobile->tiltPanel = tilt;
    // No frame has run yet, so the default has to be stored as the component is set up, before any
    // player asks for it.
    EXPECT_EQ(engine->store().GetString("MobileControlType"), "Touch") << "written when absent";
    UIButton* gas = Touch(touch, "Gas", ButtonAction::Accelerate);
    UIButton* left = Touch(touch, "Left", ButtonAction::SteerLeft);
    UIButton* respawn = Touch(touch, "Respawn", ButtonAction::Respawn);
    UIButton* camera = Touch(touch, "Camera", ButtonAction::SwitchCamera);
    auto* cameras = engine->scene().CreateObject("Cameras")->AddComponent<CameraManager>();
    // This button sits under the tilt panel, which gets hidden. If binding searched hidden panels
    // too, steerRight would be filled and the steering check below would no longer hold.
    Touch(tilt, "Right", ButtonAction::SteerRight);
    PlayerControl& pc = Player(InputTypes::Automatic);
    Frames(1);
    EXPECT_EQ(pc.mobileSteerType, MobileSteerType::TouchSteer);
    EXPECT_FALSE(tilt->activeSelf());
    EXPECT_EQ(config.mobileInput.accelerate.get(), gas);
    EXPECT_EQ(config.mobileInput.steerLeft.get(), left);
    EXPECT_EQ(config.mobileInput.steerRight, nullptr) << "the tilt layout's button is hidden";
    EXPECT_EQ(config.mobileInput.brake, nullptr);
    EXPECT_EQ(mobile->playerControl.get(), &pc);

    gas->buttonPressed = left->buttonPressed = true;
    // A third of a second at 1.5 a second gives 0.5. The left button ramps just as far, yet steer
    // stays 0 because it needs both steer slots filled.
    Run(1.0f / 3);
    EXPECT_NEAR(pc.lastCommand().throttle, 0.5f, 0.03f) << "ramping at 1.5 a second";
    EXPECT_EQ(pc.lastCommand().steer, 0) << "only one steer button is bound";
    EXPECT_EQ(pc.lastCommand().brake, 0) << "an empty slot reads as 0";
    EXPECT_EQ(pc.lastCommand().handbrake, 0);

    respawn->onClick.Invoke();
    EXPECT_EQ(LogCount("Respawn"), 1);
    camera->onClick.Invoke();
    EXPECT_EQ(cameras->currentPosition, 1) << "the player camera's next place";
    // Binding a second time must replace the camera handler. With two handlers, the next click
    // would step the camera twice instead of moving it from 1 to 2.
    mobile->UpdateControls(&pc);
    camera->onClick.Invoke();
    EXPECT_EQ(cameras->currentPosition, 2) << "binding again does not double the handler";
}

TEST_F(PlayerControlTest, TiltSteeringPassesTheAccelerometerThrough) {
    // Stored before the manager component is added, so the default "Touch" is not written over it.
    engine->store().SetString("MobileControlType", "Tilt");
    Config();
    GameObject* panel = engine->scene().CreateObject("MobileControls");
    auto* mobile = panel->AddComponent<MobileControlManager>();
    mobile->touchPanel = engine->scene().CreateObject("Touch", panel);
    mobile->tiltPanel = engine->scene().CreateObject("Tilt", panel);
    EXPECT_EQ(engine->store().GetString("MobileControlType"), "Tilt") << "a stored choice stays";
    PlayerControl& pc = Player(InputTypes::Mobile);
    // The value lies beyond 1 on purpose: steer comes out as 1.7, so the x reading is neither
    // clamped nor scaled on its way to the command.
    engine->input().SetAcceleration({1.7f, -0.2f, 0});
    Frames(2);
    EXPECT_EQ(pc.mobileSteerType, MobileSteerType::TiltToSteer);
    EXPECT_FALSE(mobile->touchPanel->activeSelf());
    EXPECT_TRUE(mobile->tiltPanel->activeSelf());
    EXPECT_FLOAT_EQ(pc.lastCommand().steer, 1.7f);
}

TEST_F(PlayerControlTest, EachJumpRampEntryGivesItsOwnPushThreeSecondsLater) {
    Config();
    PlayerControl& pc = Player(InputTypes::Desktop);
    GameObject* ramp = engine->scene().CreateObject("Ramp");
    ramp->SetTag("inAir");
    auto* rampCollider = ramp->AddComponent<SphereCollider>();
    rampCollider->isTrigger = true;
    Frames(1);

    // The handler is called directly, so no bodies have to meet. Four seconds outlast the
    // three-second delay, which shows that no push was left pending.
    pc.OnTriggerEnter(*rampCollider);
    Run(4);
    EXPECT_EQ(LogCount("HAAHAHAHAAHHAHA"), 0) << "no nitro controller: the jump does nothing";

    GameObject* craft = engine->scene().CreateObject("Craft");
    // A quarter turn about the y axis points forward along +x, so the push can be read from
    // velocity.x alone.
    craft->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* body = craft->AddComponent<Rigidbody>();
    body->useGravity = false;
    GameObject* flames = engine->scene().CreateObject("Flames");
    auto* nitro = engine->scene().CreateObject("Nitro")->AddComponent<TestNitroSource>();
    nitro->carFlames = flames;
    nitro->CurrentPlayerVehicle = craft;
    // The flames start hidden so that finding them active after the entry can only be the entry's
    // doing.
    flames->SetActive(false);
    pc.NOSControllercript = nitro;

    pc.OnTriggerEnter(*rampCollider);
    EXPECT_TRUE(flames->activeSelf());
    Run(1);
    pc.OnTriggerEnter(*rampCollider);
    // Counted from the first entry, the second came at 1 s and this point is 2.9 s. The first push
    // is seen by 3.1 s and the second, due at 4 s, by 4.1 s. A shared timer restarted by the
    // second entry would miss the check at 3.1 s.
    Run(1.9f);
    EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
    Run(0.2f);
    EXPECT_NEAR(body->velocity.x, 20, 0.01f) << "forward × 20, mass ignored";
    EXPECT_EQ(LogCount("HAAHAHAHAAHHAHA"), 1);
    Run(1);
    EXPECT_NEAR(body->velocity.x, 40, 0.01f) << "the second entry pushes again";
    EXPECT_EQ(LogCount("HAAHAHAHAAHHAHA"), 2);
    EXPECT_FALSE(flames->activeSelf());
}

TEST_F(PlayerControlTest, TouchButtonsRampAndLetGoWhenHidden) {
    UIButton* b = Touch(nullptr, "Gas", ButtonAction::Accelerate);
    // There is no player or input configuration here: the button ramps on its own. At 1.5 a
    // second, 2/3 s reaches 1, a further second stays capped at 1, and 1/3 s after release leaves
    // 0.5.
    b->OnPointerDown({});
    Run(2.0f / 3);
    EXPECT_NEAR(b->inputValue, 1, 0.03f) << "a full press takes 2/3 s";
    Run(1);
    EXPECT_EQ(b->inputValue, 1);
    b->OnPointerUp({});
    Run(1.0f / 3);
    EXPECT_NEAR(b->inputValue, 0.5f, 0.03f);
    b->OnPointerDown({});
    // No frame runs between hiding and the checks, so both values must be cleared at once instead
    // of ramping down.
    b->gameObject().SetActive(false);
    EXPECT_FALSE(b->buttonPressed);
    EXPECT_EQ(b->inputValue, 0) << "a hidden control holds nothing";
}

}  // namespace
}  // namespace driverstest
