/*
 * Puts the floating objects, the scenery animations and the layout and debugging helpers into the
 * engine's global type registry, one Add call per class. Each string matches the class name
 * exactly, including odd spellings and lower case, and has to be kept when a class is renamed if
 * data refers to it by that string. No component is created here.
 */
#include "game/scenery/SceneryTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/scenery/CrowdData.h"
#include "game/scenery/DisableObjecta.h"
#include "game/scenery/FloatingObjectz.h"
#include "game/scenery/Rotate.h"
#include "game/scenery/RotatingTyres.h"
#include "game/scenery/RotationScript.h"
#include "game/scenery/ScrollingTextures.h"
#include "game/scenery/TESTSCRIPT.h"
#include "game/scenery/UiAnchor.h"
#include "game/scenery/floating_object_csharp.h"
#include "game/scenery/shrkAnimationScript.h"

namespace game {

void RegisterSceneryTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Floating objects
    r.Add<FloatingObjectz>("FloatingObjectz");
    r.Add<floating_object_csharp>("floating_object_csharp");

    // Scenery animation
    r.Add<ScrollingTextures>("ScrollingTextures");
    r.Add<Rotate>("Rotate");
    r.Add<RotationScript>("RotationScript");
    r.Add<RotatingTyres>("RotatingTyres");
    r.Add<shrkAnimationScript>("shrkAnimationScript");
    r.Add<DisableObjecta>("DisableObjecta");
    r.Add<CrowdData>("CrowdData");

    // Layout and debugging aids
    r.Add<UiAnchor>("UiAnchor");
    r.Add<TESTSCRIPT>("TESTSCRIPT");
}

}  // namespace game
