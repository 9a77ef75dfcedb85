/*
 * Each physics step settles on a waypoint that exists, measures how far it lies off the nose and
 * writes steer and gas to the VehicleController on the same object. Awake looks the vehicle up,
 * OnEnable takes it over and OnDisable hands it back, so without a vehicle all three later
 * callbacks do nothing.
 */
#include "kit/WaypointDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "kit/VehicleController.h"

namespace kit {

using engine::Mathf;
using engine::Vector3;

void WaypointDriver::Awake() {
    vehicle_ = GetComponent<VehicleController>();
    if (!vehicle_)
        log().Error("WaypointDriver on '" + gameObject().path() +
                    "' needs a VehicleController on its object; it will not drive");
    else if (waypoints.empty())
        log().Error("WaypointDriver on '" + gameObject().path() + "' has no waypoints");
}

void WaypointDriver::OnEnable() {
    if (!vehicle_) return;
    // The player's buttons must not fight the script for the wheel.
    wasComputer_ = vehicle_->aiControlled;
    vehicle_->aiControlled = true;
}

void WaypointDriver::OnDisable() {
    if (!vehicle_) return;
    vehicle_->aiControlled = wasComputer_;
    vehicle_->gasInput = vehicle_->steerInput = 0;
}

// The current waypoint, or null (reported once) when the list holds none that exists.
engine::GameObject* WaypointDriver::Target() {
    const int32_t n = static_cast<int32_t>(waypoints.size());
    const int32_t lapsBefore = laps;
    // Tries each slot at most once, so a list of missing waypoints cannot loop for ever, and an
    // empty list skips the clamp, whose upper bound would be -1.
    for (int32_t tries = 0; tries < n; ++tries) {
        // `current` is a public, reflected field and may hold an index outside the list.
        current = std::clamp(current, 0, n - 1);
        if (waypoints[current]) return waypoints[current];
        Advance();
    }
    laps = lapsBefore;  // going round missing waypoints is no lap
    if (!reported_ && n > 0)
        log().Error("WaypointDriver on '" + gameObject().path() + "': every waypoint is missing");
    reported_ = true;
    return nullptr;
}

void WaypointDriver::Advance() {
    if (++current >= static_cast<int32_t>(waypoints.size())) {
        current = 0;
        ++laps;
    }
}

void WaypointDriver::FixedUpdate() {
    if (!vehicle_) return;
    engine::GameObject* target = Target();
    if (!target) {
        vehicle_->gasInput = vehicle_->steerInput = 0;
        return;
    }
    Vector3 to = target->transform().position() - transform().position();
    // Height is dropped so that distance and angle are measured on the level.
    to.y = 0;
    if (to.magnitude() < reachDistance) {
        Advance();
        if (!(target = Target())) return;
        to = target->transform().position() - transform().position();
        to.y = 0;
    }
    Vector3 nose = transform().forward();
    nose.y = 0;
    float off = Vector3::SignedAngle(nose, to, Vector3::up());
    // A zero or negative angle would divide by zero or reverse the steering.
    float lock = fullLockAngle > 0 ? fullLockAngle : 1;
    // With the default 25, a target 10 degrees off gives 0.4 of the steering, and 40 degrees is
    // held at 1.
    vehicle_->steerInput = Mathf::Clamp(off / lock, -1.0f, 1.0f);
    vehicle_->gasInput = std::fabs(off) > slowAngle ? cornerGas : gas;
    vehicle_->brakeInput = 0;
}

void WaypointDriver::Describe(engine::TypeBuilder<WaypointDriver>& c) {
    c.FIELD(waypoints)
        .FIELD(reachDistance)
        .FIELD(gas)
        .FIELD(cornerGas)
        .FIELD(slowAngle)
        .FIELD(fullLockAngle)
        .FIELD(current)
        .FIELD(laps);
}

}  // namespace kit
