/*
 * Moves its own object toward the current target and advances the index once Player is near that
 * target. Arrival is measured from Player, not from the moved object, so the two must travel
 * together for the loop to go on.
 */
#include "game/traffic/MovingCar.h"

#include "engine/core/Engine.h"
#include "engine/device/Log.h"
#include "engine/math/Format.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {

constexpr float kArrival = 1.0f;
// Per frame, whatever the frame time: a decoration, not a racer.
constexpr float kStep = 0.5f;
constexpr float kTurn = 0.5f;

}  // namespace

void MovingCar::Update() {
    // Also covers an empty list, where no index is valid.
    if (i < 0 || i >= static_cast<int32_t>(Targets.size())) return;
    engine::GameObject* target = Targets[i];
    if (!target || !Player) return;
    const engine::Transform& goal = target->transform();
    if (engine::Vector3::Distance(Player->transform().position(), goal.position()) > kArrival) {
        engine::Transform& t = transform();
        log().Info(engine::Format::ShortestFloat(
            engine::Vector3::Distance(t.position(), goal.position())));
        // MoveTowards stops at the goal, so a step of 0.5 can't overshoot it.
        t.SetPosition(engine::Vector3::MoveTowards(t.position(), goal.position(), kStep));
        t.SetRotation(engine::Quaternion::Slerp(t.rotation(), goal.rotation(), kTurn));
        return;
    }
    log().Info("aya vannnnnnnnnnnnnnnnnnnn");
    InrementingTarget();
}

void MovingCar::InrementingTarget() {
    // With three targets the index runs 0, 1, 2, 0; a negative or too large one also returns to 0.
    i = i >= 0 && i + 1 < static_cast<int32_t>(Targets.size()) ? i + 1 : 0;
}

void MovingCar::Describe(engine::TypeBuilder<MovingCar>& c) {
    c.FIELD(Targets).FIELD(Player).FIELD(i).METHOD(InrementingTarget);
}

}  // namespace game
