/*
 * Start draws the drift and the spin once and gives the first kick; each physics step then
 * advances the bobbing phase, overwrites the body's velocity and counts towards the next kick. The
 * drawn values stay the same, so each kick repeats the same torque.
 */
#include "game/scenery/floating_object_csharp.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenery/FloatRules.h"
#include "kit/VehicleController.h"

namespace game {
namespace {

constexpr float kDrift = 0.5f;
constexpr float kSpin = 5.0f;
constexpr float kKickInterval = 10.0f;

}  // namespace

void floating_object_csharp::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
}

void floating_object_csharp::Start() {
    engine::Random& random = engine().random();
    // Drawn in this order, so a seeded run repeats.
    xMovement = random.Range(-kDrift, kDrift) * horizontalSpeed;
    xtorque = random.Range(-kSpin, kSpin) * spinSpeed;
    ytorque = random.Range(-kSpin, kSpin) * spinSpeed;
    ztorque = random.Range(-kSpin, kSpin) * spinSpeed;
    Kick();
}

void floating_object_csharp::FixedUpdate() {
    const float dt = time().deltaTime();
    // The phase and the kick timer keep running during fast-forward; only the velocity write is
    // skipped.
    const FloatRules::Phase phase = FloatRules::AdvancePhase({sine, sw}, dt);
    sine = phase.sine;
    sw = phase.sw;
    if (body_ && !kit::VehicleController::fastForward)
        body_->velocity = {xMovement, std::sin(2 * sine * verticalSpeed) * verticalDistance, 0};
    if (timer < kKickInterval) timer += dt;
    // Tested after the addition, so the kick comes in the very step that reaches 10 s.
    if (timer >= kKickInterval) {
        timer = 0;
        Kick();
    }
}

void floating_object_csharp::Kick() {
    if (body_) body_->AddRelativeTorque({xtorque, ytorque, ztorque}, engine::ForceMode::Force);
}

void floating_object_csharp::Describe(engine::TypeBuilder<floating_object_csharp>& c) {
    c.FIELD(sine)
        .FIELD(sw)
        .FIELD(timer)
        .FIELD(xMovement)
        .FIELD(xtorque)
        .FIELD(ytorque)
        .FIELD(ztorque)
        .FIELD(verticalSpeed)
        .FIELD(verticalDistance)
        .FIELD(horizontalSpeed)
        .FIELD(spinSpeed);
}

}  // namespace game
