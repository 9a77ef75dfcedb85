#pragma once
#include <optional>

#include "game/race/RaceEnums.h"

namespace engine {
class Random;
}

/// The drivers' rules without the scene: the player's drive command from
/// each control path, the opponents' difficulty presets, caution, throttle
/// and steering, their input feed and their stuck timing.
namespace game::DriverRules {

/// One frame's drive command of the player's controls.
struct DriveCommand {
    float throttle = 0;   // 0..1
    float brake = 0;      // 0..1
    float steer = 0;      // -1..1 (tilt may exceed it)
    float handbrake = 0;  // 0..1
    bool nitro = false;
};

/// Braking always cuts the throttle: the motor input a wheeled controller gets.
float MotorInput(const DriveCommand& c);

/// The keyboard path: one vertical axis gives throttle (positive half) and brake.
DriveCommand KeyboardCommand(float verticalAxis, float horizontalAxis, float handbrakeAxis,
                             bool nitroHeld, bool autoAcceleration);

/// The game-controller path: separate throttle and brake axes, a handbrake button.
DriveCommand ControllerCommand(float throttleAxis, float brakeAxis, float horizontalAxis,
                               bool handbrakeHeld, bool nitroHeld, bool autoAcceleration);

/// What the touch slots hold this frame; an empty slot is nullopt.
struct TouchReadings {
    std::optional<float> accelerate, brake, handBrake, steerLeft, steerRight;
    std::optional<bool> nitro;
};

/// The mobile path: tilt passes the accelerometer's x through unclamped;
/// touch steering needs both steer buttons; an empty slot reads as 0.
DriveCommand MobileCommand(const TouchReadings& touch, bool tiltToSteer, float accelerometerX,
                           bool autoAcceleration);

/// The strength values one difficulty preset draws.
struct DifficultyValues {
    float accelerationSensitivity = 0;
    float brakeSensitivity = 0;
    float accelerationWander = 0;
    float nitroProbability = 0;
};

/// Draws a preset's values: Easy, Meduim, Hard; nullopt for Custom (nothing changes).
std::optional<DifficultyValues> DrawDifficulty(AiDifficulty difficulty, engine::Random& random);

/// Caution 0..1 from spin and approach angles: full at `cautionAngle`.
float Caution(float spinningAngle, float approachingAngle, float cautionAngle);

/// The speed wanted at a caution level: top speed down to top × `cautionSpeed`.
float RequiredSpeed(float topSpeed, float cautionSpeed, float caution);

/// The throttle gain: braking gain when going too fast, else the accelerating one.
float ThrottleSensitivity(float requiredSpeed, float currentSpeed, float accelerationSensitivity,
                          float brakeSensitivity);

/// Throttle -1..1 towards the wanted speed, scaled by the wander share of the noise (0..1).
float Throttle(float requiredSpeed, float currentSpeed, float sensitivity, float wander,
               float noise);

/// Steer -1..1 from the bearing (degrees) of the steering point, flipped when backing.
float Steer(float targetAngle, float steerSensitivity, float currentSpeed);

/// Sideways offset that passes a racer: to the left when it is right or dead
/// ahead, to the right when it is left (x, z in the craft's local space).
float OvertakeOffset(float localX, float localZ, float overtakeStrength);

/// What an opponent writes into its controller.
struct FedInput {
    float motor = 0;
    float brake = 0;
    float steer = 0;
};

/// Reversing: full brake, mirrored steer; otherwise a negative throttle is
/// brake. The side avoidance enters the steering twice.
FedInput Feed(float motor, float brake, float steer, float avoidanceSteer, bool reversing);

/// What one frame of stuck watching asks for.
struct StuckStep {
    bool startReverse = false;
    bool respawn = false;
};

/// Slow (3 or less) counts up the stuck timer; after 3 s with something in
/// front and not yet reversing the craft reverses; at `respawnTime` it is respawned.
StuckStep WatchStuck(float& stuckTimer, float currentSpeed, float deltaTime, bool reversing,
                     bool somethingFront, float respawnTime);

/// Seconds slow before reversing.
inline constexpr float kStuckReverseTime = 3.0f;
/// Seconds a reverse lasts.
inline constexpr float kReverseDuration = 3.0f;
/// Speed at or below which a craft counts as slow.
inline constexpr float kStuckSpeed = 3.0f;

}  // namespace game::DriverRules
