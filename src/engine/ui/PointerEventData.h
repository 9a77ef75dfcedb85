#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// What a pointer handler learns about a pointer (mouse or touch): positions
/// in screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;              // since the previous event of this pointer
    GameObject* hit = nullptr;  // the topmost raycast target under the pointer
};

}  // namespace engine
