/*
 * Applies a spring-like lift with vertical damping on each physics step while the body's centre of
 * mass is below waterLevel.
 */
#include "kit/Floater.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

void Floater::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_)
        log().Error("Floater on '" + gameObject().path() + "' needs a Rigidbody on its object");
}

void Floater::FixedUpdate() {
    if (!body_) return;
    float depth = waterLevel - body_->worldCenterOfMass().y;
    if (depth <= 0) return;
    auto* world = engine().service<engine::PhysicsWorld>();
    float g = world ? -world->gravity().y : 9.81f;
    // With gravity at -9.81 and no vertical speed, a depth of 0.15 and floatDepth 0.3 give 4.905,
    // half the weight; the 0.01 floor avoids dividing by zero.
    float lift = g * depth / std::max(floatDepth, 0.01f) - bounceDamping * body_->velocity.y;
    body_->AddForce({0, lift, 0}, engine::ForceMode::Acceleration);
}

void Floater::Describe(engine::TypeBuilder<Floater>& c) {
    c.FIELD(waterLevel).FIELD(floatDepth).FIELD(bounceDamping);
}

}  // namespace kit
