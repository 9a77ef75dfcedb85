/*
 * Switches an opponent craft between water and air handling. Leaving a ramp trigger sets drag,
 * constraints and InAirBool; while that flag is set, FixedUpdate levels the craft and keeps one
 * DelayBoolFalses call pending, which puts the water values back.
 */
#include "game/traffic/AIStuntControl.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr float kAirDrag = 0.5f;
constexpr float kWaterDrag = 0.05f;
constexpr float kAirTime = 3.5f;
constexpr float kLevelRate = 2.0f;

}  // namespace

void AIStuntControl::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject& ramp = other.gameObject();
    if (!ramp.CompareTag("inAir") && !ramp.CompareTag("inAirShort")) return;
    // Air handling is entered only with a body, since both the settings here and their reset act
    // on it.
    if (!AIBoatRig) return;
    AIBoatRig->drag = kAirDrag;
    // Physics no longer turns the craft, so collisions and spin don't work against the levelling
    // in FixedUpdate.
    AIBoatRig->constraints = engine::RigidbodyConstraints::FreezeRotation;
    InAirBool = true;
}

void AIStuntControl::FixedUpdate() {
    if (!InAirBool) return;
    if (AiBoatObj) {
        const engine::Vector3 e = AiBoatObj->transform().eulerAngles();
        engine::Transform& t = transform();
        // The target has no pitch but keeps the yaw and roll of AiBoatObj. With a step of 0.02 s
        // each pass covers 2 * 0.02 = 0.04 of the remaining turn, so the nose comes level
        // gradually.
        t.SetRotation(engine::Quaternion::Slerp(t.localRotation(),
                                                engine::Quaternion::Euler(0, e.y, e.z),
                                                kLevelRate * time().deltaTime()));
    }
    // One reset at a time: a reset a step would pile up through the air time,
    // and the late ones would cut the next jump short.
    if (!IsInvoking("DelayBoolFalses")) Invoke("DelayBoolFalses", kAirTime);
}

void AIStuntControl::DelayBoolFalses() {
    if (!AIBoatRig) return;
    AIBoatRig->drag = kWaterDrag;
    AIBoatRig->constraints = engine::RigidbodyConstraints::None;
    InAirBool = false;
}

void AIStuntControl::Describe(engine::TypeBuilder<AIStuntControl>& c) {
    c.FIELD(AIBoatRig).FIELD(AiBoatObj).FIELD(InAirBool).METHOD(DelayBoolFalses);
}

}  // namespace game
