#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a contact, as the receiving side sees it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider toward this one
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A contact as one side receives it: what it touches and where.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // the other body's transform, else its collider's
    Vector3 relativeVelocity;          // the other's velocity minus ours, before the step
    Vector3 impulse;                   // total impulse the solver applied, toward us
    std::vector<ContactPoint> contacts;

    /// Number of contact points.
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The i-th contact point (the first when out of range; callers check contactCount).
    const ContactPoint& GetContact(int i) const {
        static const ContactPoint none;
        if (contacts.empty()) return none;
        return contacts[i >= 0 && i < contactCount() ? i : 0];
    }
};

}  // namespace engine
