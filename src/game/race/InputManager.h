#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class UIButton;

/// Which desktop device drives the player's craft.
enum class InputDevice { Keyboard = 0, XboxController = 1 };
const engine::EnumTable& DescribeEnum(InputDevice);

/// Keyboard bindings: engine axis names and key names.
struct KeyboardInput {
    std::string verticalAxis = "Vertical";
    std::string horizontalAxis = "Horizontal";
    std::string handbrakeAxis = "Jump";
    std::string nitroKey = "Left Shift";
    std::string respawnKey = "Return";
    std::string pauseKey = "Escape";
    std::string switchCamera = "V";
    std::string lookLeft = "Q";
    std::string lookRight = "E";
    std::string lookBack = "C";
    std::string orbitY = "Mouse Y";
    std::string orbitX = "Mouse X";

    static void Describe(engine::TypeBuilder<KeyboardInput>& c);
};

/// Game-controller bindings: engine axis names and controller button names.
struct XboxControllerInput {
    std::string verticalAxis = "RT";
    std::string negativeVerticalAxis = "LT";
    std::string horizontalAxis = "LeftAnalogHorizontal";
    std::string handbrakeButton = "B";
    std::string nitroButton = "A";
    std::string respawnButton = "Y";
    std::string pauseButton = "Start";
    std::string switchCamera = "Back";
    std::string lookLeft = "LB";
    std::string lookRight = "RB";
    std::string lookBack = "RightAnalogueClick";
    std::string orbitY = "RightAnalogVertical";
    std::string orbitX = "RightAnalogHorizontal";

    static void Describe(engine::TypeBuilder<XboxControllerInput>& c);
};

/// The six touch-button slots of the mobile path; an empty slot reads as 0.
struct MobileInput {
    engine::Ptr<UIButton> accelerate;
    engine::Ptr<UIButton> brake;
    engine::Ptr<UIButton> handBrake;
    engine::Ptr<UIButton> nitro;
    engine::Ptr<UIButton> steerRight;
    engine::Ptr<UIButton> steerLeft;

    static void Describe(engine::TypeBuilder<MobileInput>& c);
};

/// The scene's input configuration: bindings of keyboard, game controller
/// and touch, and which desktop device is in use (switched by activity when
/// auto-detection is on).
class InputManager : public engine::Component {
  public:
    /// The scene-wide instance; cleared when its object is destroyed.
    static inline engine::Ptr<InputManager> instance;

    InputDevice inputDevice = InputDevice::Keyboard;
    bool autoDetectInputDevice = true;
    KeyboardInput keyboardInput;
    XboxControllerInput xboxControllerInput;
    MobileInput mobileInput;
    bool dontDestroyOnLoad = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// True while a controller button (by name, or a "JoystickButtonN" key) is held.
    bool ControllerButtonHeld(const std::string& button) const;
    /// True in the frame a controller button went down.
    bool ControllerButtonDown(const std::string& button) const;
    /// True when any joystick button 0..19 is held or a stick or trigger axis is off zero.
    bool ControllerActive() const;

    /// The engine key of a controller button name ("A" -> "JoystickButton0");
    /// other names are taken as key names themselves.
    static std::string ControllerButtonKey(std::string_view button);

    static void Describe(engine::TypeBuilder<InputManager>& c);
};

}  // namespace game
