#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Component;

/// A transient value crossing the reflection boundary: operation arguments
/// and results (enums travel as their number).
using Value = std::variant<std::monostate, bool, int32_t, float, std::string, Vector2, Vector3,
                           Quaternion, Color, GameObject*, Component*>;

}  // namespace engine
