/*
 * Gathers what game code asks of a body between steps and keeps it until the world takes it.
 * Forces and torques add up in pending_, sorted by whether they act over time or at once, and
 * TakePending hands over the sum and resets it. Velocities bypass this and are written directly.
 * Enabling the component registers it with the engine's PhysicsWorld, and disabling or destroying
 * it unregisters it.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

const EnumTable& DescribeEnum(ForceMode) {
    static const EnumTable t{
        {"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}};
    return t;
}

namespace {

// Position and rotation are named separately, each collapsing to its group name when all three
// axes are set. For example, 84 (4 + 16 + 64) gives
// "FreezePositionY|FreezeRotationX|FreezeRotationZ", and 30 (14 + 16) gives
// "FreezePosition|FreezeRotationX".
std::string ConstraintName(int v) {
    if (v == 0) return "None";
    if ((v & 126) == 126) return "FreezeAll";
    std::string out;
    auto add = [&](const char* part) { out += (out.empty() ? "" : "|") + std::string(part); };
    if ((v & 14) == 14)
        add("FreezePosition");
    else {
        if (v & 2) add("FreezePositionX");
        if (v & 4) add("FreezePositionY");
        if (v & 8) add("FreezePositionZ");
    }
    if ((v & 112) == 112)
        add("FreezeRotation");
    else {
        if (v & 16) add("FreezeRotationX");
        if (v & 32) add("FreezeRotationY");
        if (v & 64) add("FreezeRotationZ");
    }
    return out;
}

}  // namespace

const EnumTable& DescribeEnum(RigidbodyConstraints) {
    static const EnumTable t = [] {
        EnumTable table;
        // Bit 0 belongs to no flag, so stepping by 2 from 0 to 126 covers all 64 combinations.
        for (int v = 0; v <= 126; v += 2) table.emplace_back(ConstraintName(v), v);
        return table;
    }();
    return t;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Mass is applied at the time of the call, so changing it later does not rescale what
            // was gathered. A force of 10 on mass 2 adds 5. SafeMass keeps a zero or negative mass
            // from breaking the division.
            pending_.acceleration += f / SafeMass();
            break;
        case ForceMode::Acceleration:
            pending_.acceleration += f;
            break;
        case ForceMode::Impulse:
            pending_.deltaVelocity += f / SafeMass();
            break;
        case ForceMode::VelocityChange:
            pending_.deltaVelocity += f;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) {
    AddForce(transform().rotation() * f, mode);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Unlike a linear force, a torque is not divided here, because the inertia tensor it
            // needs is not held by this component.
            pending_.torque += t;
            break;
        case ForceMode::Acceleration:
            pending_.angularAccel += t;
            break;
        case ForceMode::Impulse:
            pending_.angularImpulse += t;
            break;
        case ForceMode::VelocityChange:
            pending_.deltaAngular += t;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) {
    AddTorque(transform().rotation() * t, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the centre of mass: a force (0, 0, 10) applied at offset (1, 0, 0)
    // adds torque (0, -10, 0), while a force through the centre adds none.
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 p) const {
    return velocity + Vector3::Cross(angularVelocity, p - worldCenterOfMass());
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return transform().position() + transform().rotation() * centerOfMass;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::MovePosition(Vector3 p) {
    transform().SetPosition(p);
    // Read after the write, so that it holds the version this move produced.
    sweptVersion_ = transform().version();
}
void Rigidbody::MoveRotation(Quaternion q) {
    transform().SetRotation(q);
    sweptVersion_ = transform().version();
}

void Rigidbody::StopMotion() {
    velocity = Vector3::zero();
    angularVelocity = Vector3::zero();
    // Without this, forces gathered before a respawn would still push the body in the next step.
    pending_ = {};
}

bool Rigidbody::IsSleeping() const {
    return world_ && world_->IsSleeping(*this);
}

Rigidbody::Pending Rigidbody::TakePending() {
    Pending p = pending_;
    pending_ = {};
    return p;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnDestroy() {
    // Unregister clears world_, so this does nothing when OnDisable has already run.
    if (world_) world_->Unregister(*this);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& c) {
    c.FIELD(mass)
        .FIELD(drag)
        .FIELD(angularDrag)
        .FIELD(useGravity)
        .FIELD(isKinematic)
        .FIELD(constraints)
        .FIELD(centerOfMass)
        .FIELD(velocity)
        .FIELD(angularVelocity)
        .FIELD(maxAngularVelocity)
        .METHOD(AddForce)
        .METHOD(AddRelativeForce)
        .METHOD(AddTorque)
        .METHOD(AddRelativeTorque)
        .METHOD(AddForceAtPosition)
        .METHOD(GetPointVelocity)
        .METHOD(MovePosition)
        .METHOD(MoveRotation)
        .METHOD(StopMotion);
}

}  // namespace engine
