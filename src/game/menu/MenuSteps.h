#pragma once
#include "engine/core/GameObject.h"

/// One step of a menu handler on a scene object.
namespace game::MenuSteps {

/// Sets the object's own active flag; false when the object is missing, which
/// ends the handler there (the menu does not check its scene objects).
inline bool Set(engine::GameObject* object, bool active) {
    if (!object) return false;
    object->SetActive(active);
    return true;
}

}  // namespace game::MenuSteps
