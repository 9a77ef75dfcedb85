/*
 * Adds the player craft's component classes to the global type registry, each under a string name
 * and grouped by purpose.
 */
#include "game/craft/CraftTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/craft/AccelerateControl.h"
#include "game/craft/BoatRacerAnimationController.h"
#include "game/craft/CarStablizerInAir.h"
#include "game/craft/CheckNosBtn.h"
#include "game/craft/DetectingCollisionWithGround.h"
#include "game/craft/LandingSplash.h"
#include "game/craft/NOSController.h"
#include "game/craft/PLayerCol.h"
#include "game/craft/RotatingPlayerCarTyre.h"
#include "game/craft/WaterEffcetControoler.h"
#include "game/craft/jumpcontrol.h"

namespace game {

// A new craft component needs its header included above and an Add line here. Each name repeats
// its class letter for letter, PLayerCol and jumpcontrol included, so tidying a string's spelling
// would register the type under a different name.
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

    // Air time and crates
    r.Add<PLayerCol>("PLayerCol");
    r.Add<CarStablizerInAir>("CarStablizerInAir");
    r.Add<jumpcontrol>("jumpcontrol");

    // Spray and wheel models
    r.Add<WaterEffcetControoler>("WaterEffcetControoler");
    r.Add<DetectingCollisionWithGround>("DetectingCollisionWithGround");
    r.Add<LandingSplash>("LandingSplash");
}

}  // namespace game
