/*
 * Plain functions that turn input readings into the player's drive command and driving figures
 * into an opponent's pedals and steering. For an opponent the results chain: the angles give a
 * caution, the caution a wanted speed, the gap to that speed a throttle, and Feed splits that
 * throttle into motor and brake. Nothing is stored here; the stuck timer and the random generator
 * belong to the caller and are changed through references.
 */
#include "game/race/DriverRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game::DriverRules {

using engine::Mathf;

// Even a brake of 0.01 drops the motor to 0; the cut is not proportional. This is what settles a
// command holding both pedals, as auto acceleration produces.
float MotorInput(const DriveCommand& c) {
    return c.brake > 0 ? 0.0f : c.throttle;
}

DriveCommand KeyboardCommand(float verticalAxis, float horizontalAxis, float handbrakeAxis,
                             bool nitroHeld, bool autoAcceleration) {
    DriveCommand c;
    c.throttle = autoAcceleration ? 1.0f : Mathf::Clamp01(verticalAxis);
    // The same axis negated, so -0.6 gives brake 0.6 and throttle 0. With auto acceleration the
    // throttle stays 1 next to that brake.
    c.brake = Mathf::Clamp01(-verticalAxis);
    c.handbrake = Mathf::Clamp01(handbrakeAxis);
    c.steer = Mathf::Clamp(horizontalAxis, -1.0f, 1.0f);
    c.nitro = nitroHeld;
    return c;
}

DriveCommand ControllerCommand(float throttleAxis, float brakeAxis, float horizontalAxis,
                               bool handbrakeHeld, bool nitroHeld, bool autoAcceleration) {
    DriveCommand c;
    c.throttle = autoAcceleration ? 1.0f : Mathf::Clamp01(throttleAxis);
    c.brake = Mathf::Clamp01(brakeAxis);
    c.steer = Mathf::Clamp(horizontalAxis, -1.0f, 1.0f);
    c.handbrake = handbrakeHeld ? 1.0f : 0.0f;
    c.nitro = nitroHeld;
    return c;
}

DriveCommand MobileCommand(const TouchReadings& touch, bool tiltToSteer, float accelerometerX,
                           bool autoAcceleration) {
    DriveCommand c;
    // Tilt takes precedence over the steer buttons. Without tilt, equal readings on both buttons
    // cancel out, and if either slot is empty the steer keeps its default of 0.
    if (tiltToSteer)
        c.steer = accelerometerX;
    else if (touch.steerRight && touch.steerLeft)
        c.steer = *touch.steerRight - *touch.steerLeft;
    c.throttle = autoAcceleration ? 1.0f : touch.accelerate.value_or(0.0f);
    c.brake = touch.brake.value_or(0.0f);
    c.handbrake = touch.handBrake.value_or(0.0f);
    c.nitro = touch.nitro.value_or(false);
    return c;
}

// A preset fixes the sensitivity and draws the other two values from its ranges.
std::optional<DifficultyValues> DrawDifficulty(AiDifficulty difficulty, engine::Random& random) {
    float sensitivity = 0, wanderMin = 0, wanderMax = 0, nitroMin = 0, nitroMax = 0;
    switch (difficulty) {
        case AiDifficulty::Easy:
            sensitivity = 0.1f, wanderMin = 0.75f, wanderMax = 0.95f, nitroMin = 0,
            nitroMax = 0.75f;
            break;
        case AiDifficulty::Meduim:
            sensitivity = 0.4f, wanderMin = 0.2f, wanderMax = 0.5f, nitroMin = 0.25f,
            nitroMax = 0.75f;
            break;
        case AiDifficulty::Hard:
            sensitivity = 1.0f, wanderMin = 0.1f, wanderMax = 0.4f, nitroMin = 0.5f,
            nitroMax = 1.0f;
            break;
        default:
            // Returns before any draw, so the generator does not advance for a difficulty without
            // a preset.
            return std::nullopt;
    }
    DifficultyValues v;
    v.accelerationSensitivity = v.brakeSensitivity = sensitivity;
    // Wander is drawn before nitro; swapping the two draws would change the values a given
    // generator state produces.
    v.accelerationWander = random.Range(wanderMin, wanderMax);
    v.nitroProbability = random.Range(nitroMin, nitroMax);
    return v;
}

float Caution(float spinningAngle, float approachingAngle, float cautionAngle) {
    // A zero caution angle means any turn at all asks for full caution.
    const float worst = std::max(spinningAngle, approachingAngle);
    if (cautionAngle <= 0) return worst > 0 ? 1.0f : 0.0f;
    // The larger angle alone decides: spin 10 and approach 25 against a caution angle of 50 give
    // 0.5.
    return Mathf::Clamp01(worst / cautionAngle);
}

float RequiredSpeed(float topSpeed, float cautionSpeed, float caution) {
    // With top speed 100, caution speed 0.4 and caution 0.5 the result is 70, halfway between 100
    // and 40.
    return Mathf::Lerp(topSpeed, topSpeed * cautionSpeed, caution);
}

float ThrottleSensitivity(float requiredSpeed, float currentSpeed, float accelerationSensitivity,
                          float brakeSensitivity) {
    return requiredSpeed < currentSpeed ? brakeSensitivity : accelerationSensitivity;
}

float Throttle(float requiredSpeed, float currentSpeed, float sensitivity, float wander,
               float noise) {
    // The sensitivity sets how soon the gain saturates: at 0.1 a gap of 10 is already full
    // throttle, at 1.0 a gap of 1.
    const float gain = Mathf::Clamp((requiredSpeed - currentSpeed) * sensitivity, -1.0f, 1.0f);
    // Wander 0.2 with noise 0.5 scales the gain by 0.8 + 0.1 = 0.9; with wander 0 the noise has no
    // effect.
    return gain * ((1 - wander) + noise * wander);
}

float Steer(float targetAngle, float steerSensitivity, float currentSpeed) {
    return Mathf::Clamp(targetAngle * steerSensitivity, -1.0f, 1.0f) * Mathf::Sign(currentSpeed);
}

float OvertakeOffset(float localX, float localZ, float overtakeStrength) {
    // The sign of atan2 follows localX whether the racer is in front or behind, so only the side
    // matters, not the distance.
    return -overtakeStrength * Mathf::Sign(std::atan2(localX, localZ));
}

FedInput Feed(float motor, float brake, float steer, float avoidanceSteer, bool reversing) {
    FedInput in;
    if (reversing) {
        in.motor = 0;
        in.brake = 1;
        // Mirrored before the avoidance is added, so the avoidance keeps its direction: steer 0.5
        // with avoidance 0.1 gives -0.5 + 0.2 = -0.3.
        steer = -steer;
    } else {
        in.motor = Mathf::Clamp(motor, 0.0f, 1.0f);
        in.brake = Mathf::Clamp(-brake, 0.0f, 1.0f);  // the negative half of the throttle
    }
    steer += avoidanceSteer;
    in.steer = steer + avoidanceSteer;
    return in;
}

StuckStep WatchStuck(float& stuckTimer, float currentSpeed, float deltaTime, bool reversing,
                     bool somethingFront, float respawnTime) {
    StuckStep step;
    if (currentSpeed > kStuckSpeed) {
        stuckTimer = 0;
    } else {
        stuckTimer += deltaTime;
        // Stays true on each slow frame until the caller passes reversing as true; the timer keeps
        // counting meanwhile, on towards the respawn.
        step.startReverse = stuckTimer >= kStuckReverseTime && !reversing && somethingFront;
    }
    step.respawn = stuckTimer >= respawnTime;
    return step;
}

}  // namespace game::DriverRules
