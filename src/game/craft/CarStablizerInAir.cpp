/*
 * Switches a craft's rotation lock and drag according to wheel contact. Start delays the work;
 * after that FixedUpdate checks the wheels each physics step, freezing rotation in the air and
 * restoring normal handling on contact. A delayed call sets SmoothLandingBool, which Update turns
 * into higher drag.
 */
#include "game/craft/CarStablizerInAir.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace game {
namespace {

constexpr float kStartDelay = 5.5f;
constexpr float kSmoothLandingDelay = 2.0f;
constexpr float kNormalDrag = 0.05f;
constexpr float kSmoothLandingDrag = 1.0f;

}  // namespace

void CarStablizerInAir::Start() { Invoke("DelayCallBool", kStartDelay); }

void CarStablizerInAir::FixedUpdate() {
    if (!StartBool) return;
    const std::optional<bool> grounded = AnyWheelGrounded();
    // An unknown wheel state counts as neither ground nor air, so constraints and drag stay as
    // they are.
    if (!grounded || !Player) return;
    if (*grounded) {
        // None lifts every constraint on the body, including those set elsewhere.
        Player->constraints = engine::RigidbodyConstraints::None;
        Player->drag = kNormalDrag;
        SmoothLandingBool = false;
    } else {
        Player->constraints = engine::RigidbodyConstraints::FreezeRotation;
        Invoke("DelaySmoothLandCall", kSmoothLandingDelay);
    }
}

void CarStablizerInAir::Update() {
    // Reapplied each frame while the flag is set; a grounded physics step clears the flag and puts
    // drag back to 0.05.
    if (SmoothLandingBool && Player) Player->drag = kSmoothLandingDrag;
}

void CarStablizerInAir::DelayCallBool() { StartBool = true; }

void CarStablizerInAir::DelaySmoothLandCall() { SmoothLandingBool = true; }

std::optional<bool> CarStablizerInAir::AnyWheelGrounded() const {
    const engine::WheelCollider* wheels[] = {FrontLeftWheelObj, FrontRightWheelObj,
                                             RearLeftWheelObj, RearRightWheelObj};
    bool any = false;
    for (const engine::WheelCollider* w : wheels) {
        // One missing wheel makes the answer unknown, even if an earlier wheel is grounded.
        if (!w) return std::nullopt;
        any = any || w->isGrounded;
    }
    return any;
}

void CarStablizerInAir::Describe(engine::TypeBuilder<CarStablizerInAir>& c) {
    c.FIELD(FrontLeftWheelObj)
        .FIELD(FrontRightWheelObj)
        .FIELD(RearLeftWheelObj)
        .FIELD(RearRightWheelObj)
        .FIELD(StartBool)
        .FIELD(Player)
        .FIELD(SmoothLandingBool)
        .METHOD(DelayCallBool)
        .METHOD(DelaySmoothLandCall);
}

}  // namespace game
