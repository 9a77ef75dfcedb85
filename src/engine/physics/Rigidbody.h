#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class PhysicsWorld;

/// How AddForce and its relatives interpret their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
const EnumTable& DescribeEnum(ForceMode);

/// Axes a body may not move along or turn about (world axes), as flags.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
/// Every combination by name: "None", "FreezeRotation", or the frozen axes
/// joined by '|' ("FreezePositionY|FreezeRotationX").
const EnumTable& DescribeEnum(RigidbodyConstraints);
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

/// A simulated body. Its colliders are its own and its descendants' (up to
/// the next body). Velocities are plain fields: what game code writes is what
/// the next step starts from.
class Rigidbody : public Component {
  public:
    float mass = 1;
    float drag = 0;             // each step the velocity keeps 1 - drag × dt of itself
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 centerOfMass;  // in the object's own axes
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second, world axes
    float maxAngularVelocity = 7;

    /// Adds a world-space force for the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// AddForce in the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a world-space torque for the next step.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// AddTorque in the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the force plus the torque it makes about the centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    /// The centre of mass in world space.
    Vector3 worldCenterOfMass() const;
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the object; a kinematic body is swept there in the next step,
    /// pushing what it meets (setting the transform places it instead).
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    /// Clears velocities and pending forces (respawns, teleports).
    void StopMotion();
    /// Still long enough to be left out of the simulation until something wakes it.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Rigidbody>& c);

    /// What AddForce and friends gathered for the next step, in velocity terms
    /// where the mass is known now and as torque where inertia is needed.
    struct Pending {
        Vector3 acceleration;    // dv/dt
        Vector3 deltaVelocity;   // dv
        Vector3 torque;          // needs the inertia tensor
        Vector3 angularAccel;    // dw/dt
        Vector3 angularImpulse;  // needs the inertia tensor
        Vector3 deltaAngular;    // dw
    };
    /// Hands the gathered forces to the world and clears them.
    Pending TakePending();

  private:
    friend class PhysicsWorld;
    friend class BulletScene;
    float SafeMass() const { return mass > 1e-7f ? mass : 1e-7f; }

    PhysicsWorld* world_ = nullptr;
    Pending pending_;
    uint64_t sweptVersion_ = 0;  // the transform's version as the last Move left it
};

}  // namespace engine
