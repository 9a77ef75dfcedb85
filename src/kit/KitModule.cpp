/*
 * Registers the kit's component types by name and sets up its per-engine service and process-wide
 * state. The controls service is added only if the engine has none, while the reset runs on each
 * AddKitServices call.
 */
#include "kit/KitModule.h"

#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "kit/Floater.h"
#include "kit/FollowCamera.h"
#include "kit/KitControls.h"
#include "kit/SteeringWheel.h"
#include "kit/TouchButton.h"
#include "kit/VehicleController.h"
#include "kit/VehicleSettings.h"
#include "kit/WaypointDriver.h"

namespace kit {

void RegisterKitTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Add<VehicleSettings>("VehicleSettings");
    r.Add<VehicleController>("VehicleController");
    r.Add<TouchButton>("TouchButton");
    r.Add<SteeringWheel>("SteeringWheel");
    r.Add<FollowCamera>("FollowCamera");
    r.Add<WaypointDriver>("WaypointDriver");
    r.Add<Floater>("Floater");
}

void AddKitServices(engine::Engine& engine) {
    if (!engine.service<KitControls>()) engine.AddService(std::make_unique<KitControls>());
    ResetKitState();
}

void ResetKitState() {
    VehicleSettings::Reset();
    // Dropping the hold leaves the flag as it was, so the next line has to clear it.
    VehicleController::HoldFastForward(std::nullopt);
    VehicleController::fastForward = false;
    SteeringWheel::riderPose = 0;
}

}  // namespace kit
