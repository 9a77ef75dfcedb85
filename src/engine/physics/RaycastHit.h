#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest thing a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null
    Transform* transform = nullptr;  // the collider's transform
};

}  // namespace engine
