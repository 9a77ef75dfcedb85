/*
 * Turns the player's input into one drive command a frame and hands it to the wheeled controllers
 * on the same racer. Awake finds the controllers, the HUD buttons and the nitro component; Start
 * reads the stored auto-acceleration setting and wires the buttons; Update then takes the desktop
 * or the mobile path by inputType. Both paths gather raw readings, let DriverRules shape them into
 * a command and end in SendInputs, which writes the fields by name and records the result. Pausing
 * and respawning go through RaceManager::instance, tested at each use. The jump push runs beside
 * all this as a routine of its own.
 */
#include "game/race/PlayerControl.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/race/InputManager.h"
#include "game/race/MobileControlManager.h"
#include "game/race/RaceManager.h"
#include "game/race/ReflectedParts.h"
#include "game/race/Statistics.h"
#include "game/race/UIButton.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

constexpr char kJumpTag[] = "inAir";
// In seconds, counted from the moment the flames come on.
constexpr float kJumpPushDelay = 3.0f;
// Applied as a velocity change, so the craft gains 20 units per second along its forward axis
// whatever its mass.
constexpr float kJumpPush = 20.0f;
constexpr float kRespawnIgnoreCollisionTime = 3.0f;

// The value of a touch slot, or nullopt when the slot holds no button.
std::optional<float> Value(const engine::Ptr<UIButton>& slot) {
    // Keeps "no such button" apart from "button present but reading 0", so DriverRules can tell
    // the two cases from each other.
    if (!slot) return std::nullopt;
    return slot->inputValue;
}

}  // namespace

// The unnamed parameter only selects the overload. The numbers must stay equal to those of the
// enum in the header.
const engine::EnumTable& DescribeEnum(InputTypes) {
    static const engine::EnumTable t{{"Desktop", 0}, {"Mobile", 1}, {"Automatic", 2}};
    return t;
}

const engine::EnumTable& DescribeEnum(MobileSteerType) {
    static const engine::EnumTable t{{"TiltToSteer", 0}, {"TouchSteer", 1}};
    return t;
}

void PlayerControl::Awake() {
    car_controller = ReflectedParts::OnObject(gameObject(), "Car_Controller");
    bike_controller = ReflectedParts::OnObject(gameObject(), "Motorbike_Controller");
    RespawnBtn = engine().FindObject("HudCanvas/Respawn_UI");
    PauseBtn = engine().FindObject("HudCanvas/Pause_UI");
    NOSControllercript = ReflectedParts::FirstInScene(engine(), "NOSController");
}

void PlayerControl::Start() {
    // Leaving here also skips the stored setting and the button wiring, so without an input
    // manager the HUD buttons get no handlers from this component.
    if (!InputManager::instance) {
        SetEnabled(false);
        return;
    }
    // The setting is stored as text: only an exact match with TextTrue turns it on, and any other
    // text reads as off.
    autoAcceleration = store().GetString(StoreKeys::AutoAcceleration) == StoreKeys::TextTrue;
    if ((inputType == InputTypes::Mobile || inputType == InputTypes::Automatic) &&
        MobileControlManager::instance)
        MobileControlManager::instance->UpdateControls(this);
    ClickAssigning();
}

void PlayerControl::Update() {
    switch (inputType) {
        case InputTypes::Desktop:
            DesktopControl();
            break;
        case InputTypes::Mobile:
        case InputTypes::Automatic:
            MobileControl();
            break;
        default:
            break;  // an unknown path drives nothing
    }
}

// Relies on Awake having filled RespawnBtn and PauseBtn. Each handler captures an engine::Ptr by
// value, not a raw this, which is what makes the existence test inside it possible.
void PlayerControl::ClickAssigning() {
    engine::Button* respawn = RespawnBtn ? RespawnBtn->GetComponent<engine::Button>() : nullptr;
    if (!respawn) return;
    // The buttons may outlive this component: the handlers check that it still exists.
    engine::Ptr<PlayerControl> self(this);
    respawn->onClick.AddListener([self] {
        if (self) self->Respawn();
    });
    engine::Button* pause = PauseBtn ? PauseBtn->GetComponent<engine::Button>() : nullptr;
    if (!pause) return;
    pause->onClick.AddListener([self] {
        if (self) self->GamePausez();
    });
    // Called by name half a second later, so the string has to follow any rename of DelayFalse and
    // of its entry in Describe.
    Invoke("DelayFalse", 0.5f);
}

void PlayerControl::DelayFalse() {
    if (RespawnBtn) RespawnBtn->SetActive(false);
    if (PauseBtn) PauseBtn->SetActive(false);
}

void PlayerControl::DesktopControl() {
    InputManager* config = InputManager::instance;
    if (!config) return;
    const engine::Input& in = engine().input();
    switch (config->inputDevice) {
        case InputDevice::Keyboard: {
            const KeyboardInput& keys = config->keyboardInput;
            // The handbrake is read as an axis here, while nitro is a plain held key;
            // KeyboardCommand takes the raw readings together with the auto-acceleration flag and
            // returns the whole command.
            DriverRules::DriveCommand c = DriverRules::KeyboardCommand(
                in.GetAxis(keys.verticalAxis), in.GetAxis(keys.horizontalAxis),
                in.GetAxis(keys.handbrakeAxis), in.GetKey(keys.nitroKey), autoAcceleration);
            SendInputs(c.throttle, c.brake, c.steer, c.handbrake, c.nitro);
            // Tests for the frame in which the key goes down: PauseRace both pauses and resumes,
            // so a held key would otherwise flip the race back and forth every frame.
            if (in.GetKeyDown(keys.pauseKey) && RaceManager::instance)
                RaceManager::instance->PauseRace();
            if (in.GetKeyDown(keys.respawnKey)) Respawn();
            break;
        }
        case InputDevice::XboxController: {
            const XboxControllerInput& pad = config->xboxControllerInput;
            // Unlike the keyboard, the pad reports its vertical input on two separate axes, and
            // its handbrake is a held button instead of an axis.
            DriverRules::DriveCommand c = DriverRules::ControllerCommand(
                in.GetAxis(pad.verticalAxis), in.GetAxis(pad.negativeVerticalAxis),
                in.GetAxis(pad.horizontalAxis), config->ControllerButtonHeld(pad.handbrakeButton),
                config->ControllerButtonHeld(pad.nitroButton), autoAcceleration);
            SendInputs(c.throttle, c.brake, c.steer, c.handbrake, c.nitro);
            if (config->ControllerButtonDown(pad.pauseButton) && RaceManager::instance)
                RaceManager::instance->PauseRace();
            // Held, not pressed: a held respawn button asks again every frame.
            if (config->ControllerButtonHeld(pad.respawnButton)) Respawn();
            break;
        }
        // No command is sent for any other device, so lastCommand_ and commandCount_ stay as they
        // were.
        default:
            break;
    }
}

void PlayerControl::MobileControl() {
    // Without an input manager these readings keep their defaults, yet a command is still built
    // and sent below, so tilt and auto-acceleration are still passed on.
    DriverRules::TouchReadings touch;
    if (InputManager* config = InputManager::instance) {
        const MobileInput& slots = config->mobileInput;
        touch.accelerate = Value(slots.accelerate);
        touch.brake = Value(slots.brake);
        touch.handBrake = Value(slots.handBrake);
        touch.steerLeft = Value(slots.steerLeft);
        touch.steerRight = Value(slots.steerRight);
        // Nitro is on or off, so it takes the button's pressed state instead of the analogue
        // inputValue used for the other slots.
        if (slots.nitro) touch.nitro = slots.nitro->buttonPressed;
    }
    // Touch and tilt readings are both handed over; the flag tells MobileCommand whether the
    // device's sideways acceleration is the steering source.
    DriverRules::DriveCommand c =
        DriverRules::MobileCommand(touch, mobileSteerType == MobileSteerType::TiltToSteer,
                                   engine().input().acceleration().x, autoAcceleration);
    SendInputs(c.throttle, c.brake, c.steer, c.handbrake, c.nitro);
}

void PlayerControl::SendInputs(float throttle, float brake, float steer, float handbrake,
                               bool nitro) {
    DriverRules::DriveCommand c{throttle, brake, steer, handbrake, nitro};
    // Folds throttle and brake into one motor value, which both controllers receive in place of
    // the raw throttle. The brake itself is still written separately.
    const float motor = DriverRules::MotorInput(c);
    if (car_controller) {
        ReflectedParts::SetFloat(car_controller, "motorInput", motor);
        ReflectedParts::SetFloat(car_controller, "brakeInput", brake);
        ReflectedParts::SetFloat(car_controller, "steerInput", steer);
        ReflectedParts::SetFloat(car_controller, "handbrakeInput", handbrake);
        ReflectedParts::SetBool(car_controller, "usingNitro", nitro);
    }
    // The motorbike gets the same values as the car except the handbrake, which is written to the
    // car only.
    if (bike_controller) {
        ReflectedParts::SetFloat(bike_controller, "motorInput", motor);
        ReflectedParts::SetFloat(bike_controller, "brakeInput", brake);
        ReflectedParts::SetFloat(bike_controller, "steerInput", steer);
        ReflectedParts::SetBool(bike_controller, "usingNitro", nitro);
    }
    // The record holds the motor value, not the requested throttle, so lastCommand() matches what
    // was written. It is updated and counted even when the racer carries neither controller.
    c.throttle = motor;
    lastCommand_ = c;
    ++commandCount_;
}

void PlayerControl::Respawn() {
    RaceManager* manager = RaceManager::instance;
    if (!manager) return;
    Statistics* stats = GetComponent<Statistics>();
    // The node is null when the racer has no Statistics or has not passed a node yet; the manager
    // is still asked to respawn it.
    manager->RespawnRacer(&gameObject(), stats ? stats->lastPassedNode.get() : nullptr,
                          kRespawnIgnoreCollisionTime);
}

void PlayerControl::GamePausez() {
    if (RaceManager::instance) RaceManager::instance->PauseRace();
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(kJumpTag)) StartRoutine("JumpNOSActivate");
}

// Runs in two halves around a three-second wait. Objects may disappear during the wait, so the
// second half tests its pointers again before using them.
engine::Routine PlayerControl::JumpNOSActivate() {
    if (!NOSControllercript) co_return;
    engine::Ptr<engine::GameObject> flames =
        ReflectedParts::GetObject(NOSControllercript, "carFlames");
    if (flames) flames->SetActive(true);
    co_await engine::WaitSeconds{kJumpPushDelay};
    // Looked up again: the nitro controller finds the player's craft on its own schedule.
    if (NOSControllercript)
        if (engine::GameObject* craft =
                ReflectedParts::GetObject(NOSControllercript, "CurrentPlayerVehicle"))
            if (auto* body = craft->GetComponent<engine::Rigidbody>())
                body->AddForce(craft->transform().forward() * kJumpPush,
                               engine::ForceMode::VelocityChange);
    log().Info("HAAHAHAHAAHHAHA");
    // Fetches the flames afresh in case the nitro controller now points at another object. If that
    // controller is gone, the pointer from before the wait is used, so the flames that were lit
    // can still be put out.
    if (NOSControllercript) flames = ReflectedParts::GetObject(NOSControllercript, "carFlames");
    if (flames) flames->SetActive(false);
}

// Registers the members under the names that Invoke and StartRoutine use above. The last command
// and its counter are not registered and are reachable only through their accessors.
void PlayerControl::Describe(engine::TypeBuilder<PlayerControl>& c) {
    c.FIELD(NOSControllercript)
        .FIELD(RespawnBtn)
        .FIELD(PauseBtn)
        .FIELD(inputType)
        .FIELD(car_controller)
        .FIELD(bike_controller)
        .FIELD(mobileSteerType)
        .FIELD(autoAcceleration)
        .METHOD(Respawn)
        .METHOD(GamePausez)
        .METHOD(ClickAssigning)
        .METHOD(DelayFalse)
        .METHOD(SendInputs)
        .METHOD(DesktopControl)
        .METHOD(MobileControl)
        .METHOD(JumpNOSActivate);
}

}  // namespace game
