#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"
#include "kit/DriveRules.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace kit {

/// Which wheels the engine turns.
enum class WheelDrive { Rear, Front, All };
const engine::EnumTable& DescribeEnum(WheelDrive);

/// The kit's craft controller: turns gas, brake, handbrake and steer into
/// wheel torques and steer angles each physics step. A player's vehicle reads
/// the kit's touch buttons, steering wheel or tilt (as VehicleSettings says)
/// and the keyboard axes; a computer-controlled one uses the inputs as written.
class VehicleController final : public engine::Component {
  public:
    /// Set by every vehicle each physics step: going forward faster than 20.
    static inline bool fastForward = false;
    /// Holds the flag at a value; nullopt lets the vehicles set it again.
    static void HoldFastForward(std::optional<bool> value);
    static const std::optional<bool>& fastForwardHold() { return fastForwardHold_; }

    float gasInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float steerInput = 0;
    float engineTorque = 1600;   // newton metres over the driven wheels
    float maxSpeed = 120;        // km/h, whatever unit the kit shows
    float maxReverseSpeed = 30;  // km/h
    float brakeTorque = 2500;    // per wheel
    float handbrakeTorque = 4000;
    float handbrakeGrip = 0.4f;  // rear side grip kept under a full handbrake
    float maxSteerAngle = 30;
    float highSpeedSteerAngle = 8;
    float downforce = 20;        // newtons per m/s, keeps the craft on the water
    float tiltSensitivity = 2;   // accelerometer x to steer
    float crashImpactSpeed = 6;  // m/s along the contact normal that counts as a crash
    int32_t gearCount = 5;
    WheelDrive wheelDrive = WheelDrive::Rear;
    engine::Ptr<engine::WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel,
        rearRightWheel;
    float currentSpeed = 0;  // in the unit the kit shows
    int32_t currentGear = 1;
    bool canControl = true;
    bool aiControlled = false;
    bool raceStarted = true;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    static void Describe(engine::TypeBuilder<VehicleController>& c);

  private:
    void FindWheels();
    void ReadPlayerInput();
    void ApplyToWheels(const DriveOutput& out, float kmh);

    static inline std::optional<bool> fastForwardHold_;
    engine::Ptr<engine::Rigidbody> body_;
    float rearGrip_[2] = {-1, -1};  // designer side stiffness, before the handbrake
};

}  // namespace kit
