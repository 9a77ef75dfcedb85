/*
 * Runs the opponent's timed manoeuvres and reacts to contacts and triggers. The routines mostly
 * just hold state over several frames: overtaking sets aiState and avoidOffset, and reversing sets
 * reverse, which the physics step then turns into steering and pedals. Ray hits and collisions
 * both enter through StartOvertake. Brake zones set brakezone and brakeSpeed, from which the next
 * speed reading takes its cap.
 */
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/race/Brakezone.h"
#include "game/race/DriverRules.h"
#include "game/race/OpponentControl.h"
#include "game/race/ReflectedParts.h"
#include "game/race/Statistics.h"

// The opponent driver's routines (overtaking, reversing, nitro) and its
// trigger and contact events.

namespace game {
namespace {

using engine::Vector3;

constexpr char kNitroTag[] = "NitroTrigger";
constexpr float kNitroTime = 5.0f;
// An overtake ends once the target is behind and this far, or this far in any direction.
constexpr float kPassedDistance = 5.0f;
constexpr float kLostDistance = 20.0f;

}  // namespace

// Sensors may call this every frame. A running overtake simply switches to the new target and
// keeps its elapsed time, so changing targets does not extend the limit.
void OpponentControl::StartOvertake(engine::GameObject& racer) {
    overtakeTarget = &racer;
    if (aiState != AiState::Overtaking) StartRoutine("AttemptOvertake");
}

// Clearing overtakeNow ends the routine's loop at its next check, and resetting the counter gives
// the next overtake its full time.
void OpponentControl::EndOvertake() {
    overtakeNow = false;
    aiState = AiState::FollowingPath;
    overtakeCounter = 0;
}

engine::Routine OpponentControl::AttemptOvertake() {
    // A newer overtake replaces this one, so two never count the same time.
    const uint32_t run = ++overtakeRun_;
    aiState = AiState::Overtaking;
    overtakeNow = true;
    while (overtakeNow && run == overtakeRun_) {
        overtakeCounter += time().deltaTime();
        const engine::Transform& t = transform();
        if (overtakeCounter > maxOvertakeTime) {
            EndOvertake();
        } else if (overtakeTarget) {
            const Vector3 local = t.InverseTransformPoint(overtakeTarget->transform().position());
            // Recomputed every frame from where the target lies in the racer's own space, because
            // both keep moving.
            avoidOffset = DriverRules::OvertakeOffset(local.x, local.z, overtakeStrength);
        }
        if (overtakeTarget) {
            const Vector3 to = overtakeTarget->transform().position() - t.position();
            const float distance = to.magnitude();
            // A target 6 behind counts as passed, one 3 behind does not yet, and one 21 away is
            // given up in any direction. Ending twice in the same frame changes nothing.
            if ((Vector3::Angle(t.forward(), to) > 90 && distance > kPassedDistance) ||
                distance > kLostDistance)
                EndOvertake();
        } else {
            EndOvertake();
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine OpponentControl::Reverse() {
    reverse = true;
    // The routine only times the flag; the inputs are changed in FeedInput while it is set.
    while (reverseTimer < DriverRules::kReverseDuration) {
        reverseTimer += time().deltaTime();
        co_await engine::NextFrame{};
    }
    reverseTimer = 0;
    reverse = false;
}

engine::Routine OpponentControl::UseNitro(float seconds) {
    if (!enabled() || (stats && stats->knockedOut)) co_return;
    if (engine::Ptr<engine::Component> car = car_controller) {
        // A boost already running is left alone, so a second trigger 2 seconds in does not
        // lengthen it.
        if (ReflectedParts::GetBool(car, "usingNitro")) co_return;
        ReflectedParts::SetBool(car, "usingNitro", !somethingFront);  // no boost into something
        co_await engine::WaitSeconds{seconds};
        ReflectedParts::SetBool(car, "usingNitro", false);
    }
    if (engine::Ptr<engine::Component> bike = bike_controller) {
        if (ReflectedParts::GetBool(bike, "usingNitro")) co_return;
        ReflectedParts::SetBool(bike, "usingNitro", true);
        co_await engine::WaitSeconds{seconds};
        ReflectedParts::SetBool(bike, "usingNitro", false);
    }
}

void OpponentControl::OnCollisionEnter(const engine::Collision& c) {
    engine::GameObject* racer = RacerOf(c.transform);
    if (!racer || racer == &gameObject()) return;
    const Vector3 to = racer->transform().position() - transform().position();
    // Under 90 degrees means the other racer is in front; being hit from behind starts no
    // overtake.
    if (Vector3::Angle(transform().forward(), to) < 90) StartOvertake(*racer);
}

void OpponentControl::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kNitroTag)) return;
    // One draw per trigger entered: at the default 0.5 about half of them are used.
    if (engine().random().value() <= nitroProbability) StartRoutine(UseNitro(kNitroTime));
}

void OpponentControl::OnTriggerStay(engine::Collider& other) {
    if (auto* zone = other.gameObject().GetComponent<Brakezone>()) {
        // Set again on every stay event, so leaving one of two overlapping zones lifts the cap
        // only until the other one reports.
        brakezone = true;
        brakeSpeed = zone->targetSpeed;
    }
}

void OpponentControl::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<Brakezone>()) brakezone = false;
}

}  // namespace game
