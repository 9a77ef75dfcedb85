/*
 * Holds the input bindings and decides which desktop device is in use. Awake publishes the
 * component through the static instance, and Update then watches for activity and switches between
 * keyboard and controller. Binding names pass through ControllerButtonKey, which turns a
 * controller button name into the engine's key name. The touch slots are only stored here and play
 * no part in the switching.
 */
#include "game/race/InputManager.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/race/UIButton.h"

namespace game {
namespace {

// The engine numbers the controller's buttons in this order ("JoystickButtonN").
constexpr std::array<const char*, 10> kControllerButtons = {
    "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LeftAnalogueClick", "RightAnalogueClick"};
// Larger than the list of named buttons, so buttons without a name still count as controller
// activity.
constexpr int kJoystickButtons = 20;
constexpr std::array<const char*, 5> kControllerAxes = {
    "LeftAnalogHorizontal", "LeftAnalogVertical", "Triggers", "RightAnalogHorizontal",
    "RightAnalogVertical"};

}  // namespace

// The unnamed parameter serves only to pick this overload by enum type. The numbers must match the
// enum's own values.
const engine::EnumTable& DescribeEnum(InputDevice) {
    static const engine::EnumTable t{{"Keyboard", 0}, {"XboxController", 1}};
    return t;
}

void KeyboardInput::Describe(engine::TypeBuilder<KeyboardInput>& c) {
    c.FIELD(verticalAxis)
        .FIELD(horizontalAxis)
        .FIELD(handbrakeAxis)
        .FIELD(nitroKey)
        .FIELD(respawnKey)
        .FIELD(pauseKey)
        .FIELD(switchCamera)
        .FIELD(lookLeft)
        .FIELD(lookRight)
        .FIELD(lookBack)
        .FIELD(orbitY)
        .FIELD(orbitX);
}

void XboxControllerInput::Describe(engine::TypeBuilder<XboxControllerInput>& c) {
    c.FIELD(verticalAxis)
        .FIELD(negativeVerticalAxis)
        .FIELD(horizontalAxis)
        .FIELD(handbrakeButton)
        .FIELD(nitroButton)
        .FIELD(respawnButton)
        .FIELD(pauseButton)
        .FIELD(switchCamera)
        .FIELD(lookLeft)
        .FIELD(lookRight)
        .FIELD(lookBack)
        .FIELD(orbitY)
        .FIELD(orbitX);
}

void MobileInput::Describe(engine::TypeBuilder<MobileInput>& c) {
    c.FIELD(accelerate)
        .FIELD(brake)
        .FIELD(handBrake)
        .FIELD(nitro)
        .FIELD(steerRight)
        .FIELD(steerLeft);
}

void InputManager::Awake() {
    // The latest component to wake replaces any earlier instance.
    instance = this;
    if (dontDestroyOnLoad) engine().DontDestroyOnLoad(&gameObject());
}

void InputManager::OnDestroy() {
    // The check keeps an older component, destroyed late, from clearing an instance that has since
    // taken over.
    if (instance.get() == this) instance = nullptr;
}

std::string InputManager::ControllerButtonKey(std::string_view button) {
    // The position in the list is the button number, so "LB" becomes "JoystickButton4"; reordering
    // the list would rebind the buttons.
    for (size_t i = 0; i < kControllerButtons.size(); ++i)
        if (button == kControllerButtons[i]) return "JoystickButton" + std::to_string(i);
    return std::string(button);
}

bool InputManager::ControllerButtonHeld(const std::string& button) const {
    const engine::Input& in = engine().input();
    // The raw name is also read as an axis, so a binding such as a trigger counts as held at any
    // value other than 0.
    return in.GetKey(ControllerButtonKey(button)) || in.GetAxis(button) != 0;
}

bool InputManager::ControllerButtonDown(const std::string& button) const {
    // Only the key is consulted here; an axis has no frame in which it goes down.
    return engine().input().GetKeyDown(ControllerButtonKey(button));
}

bool InputManager::ControllerActive() const {
    // Asked every frame: the key names are made once.
    static const std::vector<std::string> buttons = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kJoystickButtons; ++i) names.push_back("JoystickButton" + std::to_string(i));
        return names;
    }();
    const engine::Input& in = engine().input();
    for (const std::string& button : buttons)
        if (in.GetKey(button)) return true;
    // The comparison with 0 is exact, so any dead zone has to be applied before the axis value
    // arrives here.
    for (const char* axis : kControllerAxes)
        if (in.GetAxis(axis) != 0) return true;
    return false;
}

void InputManager::Update() {
    if (!autoDetectInputDevice) return;
    const bool controller = ControllerActive();
    if (inputDevice == InputDevice::Keyboard && controller) {
        inputDevice = InputDevice::XboxController;
        log().Info("Switched to Controller input");
    } else if (inputDevice == InputDevice::XboxController && !controller &&
               engine().input().AnyKeyDown()) {
        inputDevice = InputDevice::Keyboard;
        log().Info("Switched to Keyboard input");
    }
}

void InputManager::Describe(engine::TypeBuilder<InputManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(inputDevice)
        .FIELD(autoDetectInputDevice)
        .FIELD(keyboardInput)
        .FIELD(xboxControllerInput)
        .FIELD(mobileInput)
        .FIELD(dontDestroyOnLoad)
        .METHOD(ControllerButtonHeld)
        .METHOD(ControllerButtonDown)
        .METHOD(ControllerActive);
}

}  // namespace game
