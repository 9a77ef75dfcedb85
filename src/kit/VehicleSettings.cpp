/*
 * Names the kit's speed unit, converts to it, restores the default settings and exposes them by
 * reflection.
 */
#include "kit/VehicleSettings.h"

namespace kit {

const engine::EnumTable& DescribeEnum(SpeedUnit) {
    static const engine::EnumTable t{{"KMH", 0}, {"MPH", 1}};
    return t;
}

std::string VehicleSettings::SpeedUnitName() {
    return speedUnit == SpeedUnit::MPH ? "MPH" : "KMH";
}

float VehicleSettings::SpeedFactor() {
    // A speed of 10 m/s comes out as 36 in km/h and about 22.4 in mph.
    return speedUnit == SpeedUnit::MPH ? 2.2369363f : 3.6f;
}

void VehicleSettings::Reset() {
    useSteeringWheel = false;
    useAccelerometer = false;
    speedUnit = SpeedUnit::KMH;
}

void VehicleSettings::Describe(engine::TypeBuilder<VehicleSettings>& c) {
    c.STATIC_FIELD(useSteeringWheel)
        .STATIC_FIELD(useAccelerometer)
        .STATIC_FIELD(speedUnit)
        .METHOD(SpeedUnitName);
}

}  // namespace kit
