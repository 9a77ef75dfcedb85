/*
 * Drives a rigid body through up to four wheel colliders on each physics step. FixedUpdate reads
 * the player's input unless aiControlled is set, measures the motion, lets DriveRules decide and
 * has ApplyToWheels write the result to the wheels. Under aiControlled the input fields keep the
 * values they were last given. The static fastForward flag is shared by all vehicles, so the last
 * one to step decides it unless a hold is set.
 */
#include "kit/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kit/KitControls.h"
#include "kit/VehicleSettings.h"

namespace kit {

using engine::Vector3;
using engine::WheelCollider;

const engine::EnumTable& DescribeEnum(WheelDrive) {
    static const engine::EnumTable t{{"Rear", 0}, {"Front", 1}, {"All", 2}};
    return t;
}

void VehicleController::HoldFastForward(std::optional<bool> value) {
    // A held value is written at once and FixedUpdate stops overwriting it; nullopt ends the hold
    // but leaves the flag until a vehicle's next physics step.
    fastForwardHold_ = value;
    if (value) fastForward = *value;
}

void VehicleController::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_)
        log().Error("VehicleController on '" + gameObject().path() +
                    "' needs a Rigidbody on its object; it will not drive");
    FindWheels();
}

// Wheels not named in the template are found below the vehicle: ahead of
// the body's origin is front, right of it is right.
void VehicleController::FindWheels() {
    // One wheel set in the template is enough to skip the search, so the remaining slots then stay
    // empty.
    if (frontLeftWheel || frontRightWheel || rearLeftWheel || rearRightWheel) return;
    for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) {
        Vector3 local = transform().InverseTransformPoint(w->transform().position());
        bool front = local.z > 0, right = local.x > 0;
        auto& slot = front ? (right ? frontRightWheel : frontLeftWheel)
                           : (right ? rearRightWheel : rearLeftWheel);
        // The first wheel found for a corner keeps it; later ones in the same quarter are ignored.
        if (!slot) slot = w;
    }
    if (!frontLeftWheel && !frontRightWheel && !rearLeftWheel && !rearRightWheel)
        log().Warning("VehicleController on '" + gameObject().path() + "' has no wheels");
}

void VehicleController::ReadPlayerInput() {
    if (!raceStarted) {
        gasInput = brakeInput = handbrakeInput = steerInput = 0;
        return;
    }
    KitControls* k = KitControls::Of(engine());
    engine::Input& in = engine().input();
    auto pressing = [&](TouchRole r) { return k && k->Pressing(r) ? 1.0f : 0.0f; };
    float vertical = in.GetAxis("Vertical");
    gasInput = std::max(pressing(TouchRole::Gas), std::max(vertical, 0.0f));
    brakeInput = std::max(pressing(TouchRole::Brake), std::max(-vertical, 0.0f));
    handbrakeInput = std::max(pressing(TouchRole::Handbrake), in.GetKey("Space") ? 1.0f : 0.0f);
    float steer = 0;
    if (VehicleSettings::useSteeringWheel)
        steer = k ? k->SteerInput() : 0;
    else if (VehicleSettings::useAccelerometer)
        steer = in.acceleration().x * tiltSensitivity;
    else
        steer = pressing(TouchRole::SteerRight) - pressing(TouchRole::SteerLeft);
    steerInput = std::clamp(steer + in.GetAxis("Horizontal"), -1.0f, 1.0f);
}

void VehicleController::ApplyToWheels(const DriveOutput& out, float kmh) {
    WheelCollider* wheels[4] = {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
    auto driven = [&](int i) {
        // Indexes 0 and 1 are front, 2 and 3 rear. With Rear drive the left comparison is false,
        // so i = 2 gives false == false and is driven.
        return wheelDrive == WheelDrive::All || (wheelDrive == WheelDrive::Front) == (i < 2);
    };
    int drivenCount = 0;
    for (int i = 0; i < 4; ++i) drivenCount += wheels[i] && driven(i);
    float steerLock = DriveRules::SteerLimit(kmh, maxSpeed, maxSteerAngle, highSpeedSteerAngle);
    for (int i = 0; i < 4; ++i) {
        WheelCollider* w = wheels[i];
        if (!w) continue;
        bool front = i < 2;
        // The torque is split among the driven wheels present: 600 over two gives 300 each, and a
        // missing wheel's share goes to the others.
        w->motorTorque = driven(i) ? engineTorque * out.throttle / std::max(drivenCount, 1) : 0;
        w->brakeTorque = brakeTorque * out.brake + (front ? 0 : handbrakeTorque * out.handbrake);
        if (front)
            w->steerAngle = out.steer * steerLock;
        else {
            float& grip = rearGrip_[i - 2];
            // A negative entry counts as not yet read, so the wheel's own stiffness is taken once;
            // scaling the current stiffness instead would shrink it further on each step.
            if (grip < 0) grip = w->sidewaysFriction.stiffness;
            // With handbrakeGrip 0.4, a full handbrake leaves 0.4 of the grip, a half one 0.7, and
            // none the whole.
            w->sidewaysFriction.stiffness = grip * (1 - (1 - handbrakeGrip) * out.handbrake);
        }
    }
}

void VehicleController::FixedUpdate() {
    if (!body_) return;
    if (!aiControlled) ReadPlayerInput();
    Vector3 v = body_->velocity;
    float forward = Vector3::Dot(v, transform().forward());
    // The limits are in km/h; the unit setting only changes what is shown.
    const float kmh = v.magnitude() * 3.6f;
    currentSpeed = v.magnitude() * VehicleSettings::SpeedFactor();
    DriveInput in{gasInput, brakeInput, handbrakeInput,  steerInput, forward,
                  kmh,      maxSpeed,   maxReverseSpeed, canControl};
    ApplyToWheels(DriveRules::Drive(in), kmh);
    // Pushes along the vehicle's own down axis, in proportion to speed in m/s: a downforce of 50
    // at 10 m/s gives 500.
    if (downforce > 0) body_->AddForce(-transform().up() * downforce * v.magnitude());
    currentGear = DriveRules::Gear(forward, kmh, maxSpeed, gearCount);
    if (!fastForwardHold_) fastForward = DriveRules::FastForward(forward, currentSpeed);
}

void VehicleController::OnCollisionEnter(const engine::Collision& c) {
    // The player's phone shakes; landing on the water is no crash.
    if (aiControlled || !c.gameObject || c.gameObject->layer() == engine::Layers::kWater) return;
    // With no contact point the impact direction itself serves as the normal, so the test below
    // then measures the full impact speed.
    Vector3 n = c.contactCount() > 0 ? c.GetContact(0).normal : c.relativeVelocity.normalized();
    // Only the part along the normal counts, so a fast scrape along a wall can stay under the
    // threshold; fabs makes the normal's sign irrelevant.
    if (std::fabs(Vector3::Dot(c.relativeVelocity, n)) < crashImpactSpeed) return;
    if (store().GetString("Vibration") == "True") engine().device().Vibrate();
}

void VehicleController::Describe(engine::TypeBuilder<VehicleController>& c) {
    c.STATIC_FIELD(fastForward)
        .FIELD(gasInput)
        .FIELD(brakeInput)
        .FIELD(handbrakeInput)
        .FIELD(steerInput)
        .FIELD(engineTorque)
        .FIELD(maxSpeed)
        .FIELD(maxReverseSpeed)
        .FIELD(brakeTorque)
        .FIELD(handbrakeTorque)
        .FIELD(handbrakeGrip)
        .FIELD(maxSteerAngle)
        .FIELD(highSpeedSteerAngle)
        .FIELD(downforce)
        .FIELD(tiltSensitivity)
        .FIELD(crashImpactSpeed)
        .FIELD(gearCount)
        .FIELD(wheelDrive)
        .FIELD(frontLeftWheel)
        .FIELD(frontRightWheel)
        .FIELD(rearLeftWheel)
        .FIELD(rearRightWheel)
        .FIELD(currentSpeed)
        .FIELD(currentGear)
        .FIELD(canControl)
        .FIELD(aiControlled)
        .FIELD(raceStarted);
}

}  // namespace kit
