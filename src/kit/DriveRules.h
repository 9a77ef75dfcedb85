#pragma once
#include <cstdint>

namespace kit {

/// What a vehicle's drive rules read: the inputs and how it moves.
struct DriveInput {
    float gas = 0, brake = 0, handbrake = 0, steer = 0;
    float forwardSpeed = 0;  // m/s along the vehicle's forward, negative when backing
    float speed = 0;         // km/h
    float maxSpeed = 0;      // km/h
    float maxReverseSpeed = 0;
    bool canControl = true;
};

/// What the wheels get: signed engine share (negative: reverse), brake,
/// handbrake and steer, each -1..1 or 0..1.
struct DriveOutput {
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;
    float steer = 0;
    bool reversing = false;
};

/// The kit's pure driving rules, apart from the physics that carries them out.
struct DriveRules {
    /// Below this speed (m/s) a vehicle counts as standing: brake then reverses.
    static constexpr float kStill = 0.5f;
    /// Reverse uses this share of the engine.
    static constexpr float kReverseShare = 0.5f;

    /// Gas drives (or brakes out of a reverse); brake brakes while rolling
    /// forward and reverses from a stand; the engine fades out at the speed limit;
    /// a vehicle that may not be controlled holds its brakes.
    static DriveOutput Drive(const DriveInput& in);
    /// Engine share left at a fraction of the top speed: full at rest, none at the limit.
    static float TorqueCurve(float speedFraction);
    /// 1..gears by the fraction of the top speed; -1 while backing.
    static int32_t Gear(float forwardSpeed, float speed, float maxSpeed, int32_t gears);
    /// Steering lock: `low` at rest down to `high` at the top speed.
    static float SteerLimit(float speed, float maxSpeed, float low, float high);
    /// The shared fast-forward flag for one vehicle: going forward faster than 20.
    static bool FastForward(float forwardSpeed, float speed) {
        return forwardSpeed > 0 && speed > 20;
    }
};

}  // namespace kit
