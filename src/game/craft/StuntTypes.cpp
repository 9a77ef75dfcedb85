/*
 * Adds five component types to the global type registry, each under a string equal to its class
 * name.
 */
#include "game/craft/StuntTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/craft/CarStablizerInAir.h"
#include "game/craft/DetectingCollisionWithGround.h"
#include "game/craft/PLayerCol.h"
#include "game/craft/WaterEffcetControoler.h"
#include "game/craft/jumpcontrol.h"

namespace game {

// A new component of this group needs its header included above and a line here, with the name
// spelled exactly like the class.
void RegisterStuntTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Air time and crates
    r.Add<PLayerCol>("PLayerCol");
    r.Add<CarStablizerInAir>("CarStablizerInAir");
    r.Add<jumpcontrol>("jumpcontrol");

    // Spray and wheel models
    r.Add<WaterEffcetControoler>("WaterEffcetControoler");
    r.Add<DetectingCollisionWithGround>("DetectingCollisionWithGround");
}

}  // namespace game
