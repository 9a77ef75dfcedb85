#include "game/craft/CraftTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/craft/AccelerateControl.h"
#include "game/craft/BoatRacerAnimationController.h"
#include "game/craft/CheckNosBtn.h"
#include "game/craft/NOSController.h"
#include "game/craft/RotatingPlayerCarTyre.h"

namespace game {

void RegisterCraftTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Drive buttons
    r.Add<AccelerateControl>("AccelerateControl");
    r.Add<RotatingPlayerCarTyre>("RotatingPlayerCarTyre");

    // Nitro
    r.Add<NOSController>("NOSController");
    r.Add<CheckNosBtn>("CheckNosBtn");

    // Rider animation
    r.Add<BoatRacerAnimationController>("BoatRacerAnimationController");
}

}  // namespace game
