/*
 * Turns driver inputs and measured speeds into wheel commands, a gear number and a steering lock,
 * keeping no state between calls. Drive clamps the inputs first, then settles gas before brake,
 * because reversing is allowed only when there is no gas.
 */
#include "kit/DriveRules.h"

#include <algorithm>

namespace kit {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

float DriveRules::TorqueCurve(float x) {
    x = std::max(x, 0.0f);
    // Cubic fade: at half the limit 1 - 0.125 leaves 0.875 of the engine, and past the limit the
    // result is 0 instead of a negative share.
    return x >= 1 ? 0 : 1 - x * x * x;
}

DriveOutput DriveRules::Drive(const DriveInput& in) {
    DriveOutput out;
    if (!in.canControl) {
        out.brake = 1;
        return out;
    }
    const float gas = Clamp01(in.gas);
    const float brake = Clamp01(in.brake);
    out.handbrake = Clamp01(in.handbrake);
    out.steer = std::clamp(in.steer, -1.0f, 1.0f);
    const float limit = in.maxSpeed > 0 ? in.maxSpeed : 1;
    if (gas > 0 && in.forwardSpeed < -kStill)
        out.brake = gas;
    else if (gas > 0)
        out.throttle = gas * TorqueCurve(in.speed / limit);
    if (brake > 0) {
        if (in.forwardSpeed > kStill) {
            out.brake = std::max(out.brake, brake);
        } else if (gas == 0) {
            const float reverseLimit = in.maxReverseSpeed > 0 ? in.maxReverseSpeed : 1;
            out.reversing = true;
            out.throttle = -brake * kReverseShare * TorqueCurve(in.speed / reverseLimit);
        }
    }
    return out;
}

int32_t DriveRules::Gear(float forwardSpeed, float speed, float maxSpeed, int32_t gears) {
    if (forwardSpeed < -kStill) return -1;
    gears = std::max(gears, 1);
    const float limit = maxSpeed > 0 ? maxSpeed : 1;
    // Four gears at 50 of 100 km/h give 1 + 2 = 3; at full speed 1 + 4 is clamped to 4.
    return std::clamp(1 + static_cast<int32_t>(speed / limit * static_cast<float>(gears)), 1,
                      gears);
}

float DriveRules::SteerLimit(float speed, float maxSpeed, float low, float high) {
    const float t = Clamp01(maxSpeed > 0 ? speed / maxSpeed : 0);
    return low + (high - low) * t;
}

}  // namespace kit
