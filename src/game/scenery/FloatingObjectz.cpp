/*
 * Every frame the current RandVar selects a float height, FloatRules turns the uplift point's
 * depth into a factor, and the body receives that multiple of reversed gravity at the point. Awake
 * must have found the body first; without one no force is applied and the repeating draws never
 * begin.
 */
#include "game/scenery/FloatingObjectz.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenery/FloatRules.h"

namespace game {
namespace {

constexpr engine::Vector3 kCentreOfMass{0, -0.3f, 0};  // low, so the object rights itself
constexpr float kFirstRandCall = 2.5f;
constexpr float kRandCallInterval = 1.0f;

}  // namespace

void FloatingObjectz::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
}

void FloatingObjectz::Start() {
    RandCall();
}

void FloatingObjectz::LateUpdate() {
    float height;
    // Any value other than 0 or 1 gives no uplift at all.
    if (RandVar == 0)
        height = floatHeight;
    else if (RandVar == 1)
        height = floatHeight2;
    else
        return;
    if (!body_) return;
    // Paused, no physics step takes the force: a frame's uplift would pile onto the next
    // and throw the object out of the water on resuming.
    if (time().deltaTime() <= 0) return;
    body_->centerOfMass = kCentreOfMass;
    const engine::Transform& t = transform();
    const engine::Vector3 point = t.position() + t.rotation() * buoyancyCentreOffset;
    // A falling body has negative y velocity, which raises the factor: at 2 units a second
    // downwards and a bounceDamp of 0.05 it gains 0.1.
    const auto factor =
        FloatRules::UpliftFactor(point.y, waterLevel, height, body_->velocity.y, bounceDamp);
    if (!factor) return;
    const auto* world = engine().service<engine::PhysicsWorld>();
    const engine::Vector3 gravity = world ? world->gravity() : engine::Vector3{0, -9.81f, 0};
    // The minus sign turns gravity into lift. The body's mass is not part of the product, so a
    // heavier body gets no more lift at the same depth.
    body_->AddForceAtPosition(gravity * -*factor, point, engine::ForceMode::Force);
    // The draws start with the first uplift, not in Start; the flag keeps later frames from adding
    // another repeating call.
    if (!randCallStarted_) {
        randCallStarted_ = true;
        InvokeRepeating("RandCall", kFirstRandCall, kRandCallInterval);
    }
}

void FloatingObjectz::RandCall() {
    RandVar = engine().random().Range(0, 2);
}

void FloatingObjectz::Describe(engine::TypeBuilder<FloatingObjectz>& c) {
    c.FIELD(waterLevel)
        .FIELD(floatHeight)
        .FIELD(floatHeight2)
        .FIELD(buoyancyCentreOffset)
        .FIELD(bounceDamp)
        .FIELD(RandVar)
        .METHOD(RandCall);
}

}  // namespace game
