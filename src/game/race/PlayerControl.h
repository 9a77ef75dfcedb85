#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "game/race/DriverRules.h"

namespace game {

/// Which control path runs each frame; Automatic behaves as Mobile.
enum class InputTypes { Desktop = 0, Mobile = 1, Automatic = 2 };
/// How the mobile path steers.
enum class MobileSteerType { TiltToSteer = 0, TouchSteer = 1 };
const engine::EnumTable& DescribeEnum(InputTypes);
const engine::EnumTable& DescribeEnum(MobileSteerType);

/// The player's racer in a circuit race: reads touch, tilt, keyboard or
/// controller into one drive command a frame, wires the HUD's respawn and
/// pause buttons, respawns at the last passed route node and gives the
/// craft a push after a jump ramp.
class PlayerControl : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;
    using ComponentRef = engine::Ptr<engine::Component>;

    ComponentRef NOSControllercript;  // the scene's NOSController, when built
    Object RespawnBtn;
    Object PauseBtn;
    InputTypes inputType = InputTypes::Automatic;
    ComponentRef car_controller;   // a Car_Controller on this racer, when built
    ComponentRef bike_controller;  // a Motorbike_Controller on this racer, when built
    MobileSteerType mobileSteerType = MobileSteerType::TouchSteer;
    bool autoAcceleration = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Puts the racer back at its last passed route node (through the race manager).
    void Respawn();
    /// Asks the race manager to pause or resume.
    void GamePausez();
    /// Wires the HUD's respawn and pause buttons, then hides them shortly after.
    void ClickAssigning();
    /// Delayed: hides the HUD's respawn and pause buttons.
    void DelayFalse();
    /// Writes one drive command into the racer's wheeled controllers; braking cuts the throttle.
    void SendInputs(float throttle, float brake, float steer, float handbrake, bool nitro);
    /// The keyboard or game-controller path of one frame.
    void DesktopControl();
    /// The touch or tilt path of one frame.
    void MobileControl();
    /// The jump push: flames on, 3 s later a forward kick of 20, flames off.
    engine::Routine JumpNOSActivate();

    /// The last drive command sent, as the controllers would get it.
    const DriverRules::DriveCommand& lastCommand() const { return lastCommand_; }
    /// Number of drive commands sent so far.
    int commandCount() const { return commandCount_; }

    static void Describe(engine::TypeBuilder<PlayerControl>& c);

  private:
    DriverRules::DriveCommand lastCommand_;
    int commandCount_ = 0;
};

}  // namespace game
