#pragma once
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// A suspension spring: stiffness, damping and rest point (0 extended, 1 compressed).
struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
    static void Describe(TypeBuilder<JointSpring>& c);
};

/// Grip of a tyre in one direction; `extremumValue` × `stiffness` is its
/// friction coefficient, the other values shape the slide beyond that.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;
    static void Describe(TypeBuilder<WheelFrictionCurve>& c);
};

/// Where a wheel touches the ground.
struct WheelHit {
    Ptr<Collider> collider;  // weak: the ground may be destroyed under a standing wheel
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0;  // suspension force, newtons
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    static void Describe(TypeBuilder<WheelHit>& c);
};

/// A suspended ray wheel of the body above it: it casts down along its
/// object's -up, pushes the body up with its spring and grips with its tyre.
class WheelCollider : public Collider {
  public:
    float mass = 20;
    float radius = 0.5f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    float forceAppPointDistance = 0;  // above the hit point; lower values roll less
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;  // degrees about the object's up
    bool isGrounded = false;
    float rpm = 0;

    /// The last ground contact; false (and `hit` untouched) while in the air
    /// or once the collider it touched has been destroyed.
    bool GetGroundHit(WheelHit& hit) const;
    /// Where the wheel's centre is and how it is turned (steer and spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    ColliderShape shape() const override { return {}; }
    bool isWheel() const override { return true; }
    /// One fixed step on its body: cast, suspension and tyre forces.
    void Simulate(PhysicsWorld& world, Rigidbody& body, float dt, int wheelsOnBody);

    static void Describe(TypeBuilder<WheelCollider>& c);

  private:
    void ApplyTyre(Rigidbody& body, float dt, float load, int wheelsOnBody);
    void Spin(float forwardSpeed, float dt);

    WheelHit hit_;
    float hitDistance_ = 0;  // from the mount point along -up
    float spinDegrees_ = 0;
};

}  // namespace engine
