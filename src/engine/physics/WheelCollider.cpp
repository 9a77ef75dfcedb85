#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Share of a wheel's side slip removed per step: half keeps the four wheels
// of a car from over-correcting each other's yaw at 50 steps a second.
constexpr float kGripResponse = 0.5f;
// Hard stop when the ground reaches the wheel's hub.
constexpr float kBumpStiffness = 10;
}  // namespace

void JointSpring::Describe(TypeBuilder<JointSpring>& c) {
    c.FIELD(spring).FIELD(damper).FIELD(targetPosition);
}

void WheelFrictionCurve::Describe(TypeBuilder<WheelFrictionCurve>& c) {
    c.FIELD(extremumSlip)
        .FIELD(extremumValue)
        .FIELD(asymptoteSlip)
        .FIELD(asymptoteValue)
        .FIELD(stiffness);
}

void WheelHit::Describe(TypeBuilder<WheelHit>& c) {
    c.FIELD(collider)
        .FIELD(point)
        .FIELD(normal)
        .FIELD(forwardDir)
        .FIELD(sidewaysDir)
        .FIELD(force)
        .FIELD(forwardSlip)
        .FIELD(sidewaysSlip);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!isGrounded || !hit_.collider) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    float extension = isGrounded ? hitDistance_ - radius : suspensionDistance;
    extension = Mathf::Clamp(extension, 0.0f, std::max(suspensionDistance, 0.0f));
    position = t.TransformPoint(center) - t.up() * extension;
    rotation =
        t.rotation() * Quaternion::Euler(0, steerAngle, 0) * Quaternion::Euler(spinDegrees_, 0, 0);
}

void WheelCollider::Spin(float forwardSpeed, float dt) {
    float r = std::max(radius, 0.01f);
    if (isGrounded)
        rpm = forwardSpeed / (2 * Mathf::PI * r) * 60;
    else
        rpm *= 1.0f / (1.0f + dt * wheelDampingRate);
    spinDegrees_ = Mathf::Repeat(spinDegrees_ + rpm * 6 * dt, 360);
}

void WheelCollider::Simulate(PhysicsWorld& world, Rigidbody& body, float dt, int wheelsOnBody) {
    const Transform& t = transform();
    const Vector3 up = t.up();
    const Vector3 mount = t.TransformPoint(center);
    const float r = std::max(radius, 0.01f);
    const float travel = std::max(suspensionDistance, 1e-4f);
    const float reach = travel + r;
    // The tyre is part of the body: it stands on what the body collides with.
    const int32_t layers = PhysicsWorld::kDefaultRaycastLayers &
                           world.collisionMatrix().Row(body.gameObject().layer());
    RaycastHit ray;
    isGrounded = world.Raycast(mount, -up, reach, ray, layers, false, &body);
    if (!isGrounded) {
        hit_ = {};
        hitDistance_ = reach;
        Spin(0, dt);
        return;
    }
    hitDistance_ = ray.distance;
    float compression = Mathf::Clamp(reach - ray.distance, 0.0f, travel);
    float rest = travel * Mathf::Clamp01(suspensionSpring.targetPosition);
    float closing = -Vector3::Dot(body.GetPointVelocity(ray.point), up);
    float load = suspensionSpring.spring * (compression - rest) + suspensionSpring.damper * closing;
    if (ray.distance < r) load += suspensionSpring.spring * kBumpStiffness * (r - ray.distance);
    load = std::max(load, 0.0f);

    hit_.collider = ray.collider;
    hit_.point = ray.point;
    hit_.normal = ray.normal;
    hit_.force = load;
    // Along the ground normal: a body pitched on its springs must not push
    // itself along a flat surface.
    body.AddForceAtPosition(ray.normal * load, ray.point + up * forceAppPointDistance);
    ApplyTyre(body, dt, load, wheelsOnBody);
}

void WheelCollider::ApplyTyre(Rigidbody& body, float dt, float load, int wheelsOnBody) {
    const Transform& t = transform();
    const Vector3 n = hit_.normal;
    Quaternion steer = Quaternion::AngleAxis(steerAngle, t.up());
    Vector3 fwd = Vector3::ProjectOnPlane(steer * t.forward(), n).normalized();
    Vector3 side = Vector3::Cross(n, fwd).normalized();
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;

    Vector3 at = hit_.point + t.up() * forceAppPointDistance;
    Vector3 v = body.GetPointVelocity(hit_.point);
    float vf = Vector3::Dot(v, fwd);
    float vs = Vector3::Dot(v, side);
    float share = body.mass / static_cast<float>(std::max(wheelsOnBody, 1));
    float r = std::max(radius, 0.01f);

    float maxForward =
        std::max(forwardFriction.extremumValue * forwardFriction.stiffness, 0.0f) * load;
    float maxSide =
        std::max(sidewaysFriction.extremumValue * sidewaysFriction.stiffness, 0.0f) * load;
    float drive = motorTorque / r;
    // A brake stops the wheel's share of the body but never drives it backwards.
    float stop = share * std::fabs(vf) / dt * kGripResponse;
    float brake = -Mathf::Sign(vf) * std::min(std::max(brakeTorque, 0.0f) / r, stop);
    float wanted = drive + brake;
    float fx = Mathf::Clamp(wanted, -maxForward, maxForward);
    // Side grip builds up with the slip angle to its full value at
    // `extremumSlip`: a tyre has to slide a little before it holds the turn.
    hit_.sidewaysSlip = std::atan2(vs, std::max(std::fabs(vf), 1.0f));
    float build = sidewaysFriction.extremumSlip > 0
                      ? Mathf::Clamp01(std::fabs(hit_.sidewaysSlip) / sidewaysFriction.extremumSlip)
                      : 1.0f;
    float wantedSide = -vs * share / dt * kGripResponse;
    float fy = Mathf::Clamp(wantedSide, -maxSide * build, maxSide * build);
    hit_.forwardSlip = maxForward > 0 ? (wanted - fx) / maxForward : 0;
    body.AddForceAtPosition(fwd * fx + side * fy, at);
    Spin(vf, dt);
}

void WheelCollider::Describe(TypeBuilder<WheelCollider>& c) {
    c.base<Collider>()
        .FIELD(mass)
        .FIELD(radius)
        .FIELD(wheelDampingRate)
        .FIELD(suspensionDistance)
        .FIELD(forceAppPointDistance)
        .FIELD(suspensionSpring)
        .FIELD(forwardFriction)
        .FIELD(sidewaysFriction)
        .FIELD(motorTorque)
        .FIELD(brakeTorque)
        .FIELD(steerAngle)
        .FIELD(isGrounded)
        .FIELD(rpm);
}

}  // namespace engine
