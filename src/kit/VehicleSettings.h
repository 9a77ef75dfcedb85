#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"

namespace kit {

/// The unit the kit shows speeds in (its limits are always km/h).
enum class SpeedUnit { KMH, MPH };
const engine::EnumTable& DescribeEnum(SpeedUnit);

/// The kit's process-wide settings: how the player steers and the speed unit.
/// The menu sets them once and they hold in every race of the run; a scene
/// may carry the component, but the values are shared.
class VehicleSettings : public engine::Component {
  public:
    static inline bool useSteeringWheel = false;
    static inline bool useAccelerometer = false;
    static inline SpeedUnit speedUnit = SpeedUnit::KMH;

    /// "KMH" or "MPH", as speed read-outs print it.
    static std::string SpeedUnitName();
    /// Metres per second to the current unit.
    static float SpeedFactor();
    /// Back to a fresh run's values.
    static void Reset();

    static void Describe(engine::TypeBuilder<VehicleSettings>& c);
};

}  // namespace kit
