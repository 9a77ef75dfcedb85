#include "game/race/RacerPointer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace game {

void RacerPointer::LateUpdate() {
    // A marker made for a racer goes with it; one still waiting for its racer stays.
    if (!target || target->destroyPending()) {
        if (hadTarget_) Destroy(&gameObject());
        return;
    }
    hadTarget_ = true;
    const auto t = static_cast<float>(time().time());
    const float bob = bobHeight * std::sin(2 * std::numbers::pi_v<float> * bobSpeed * t);
    spin_ = std::fmod(spin_ + spinSpeed * time().deltaTime(), 360.0f);
    transform().SetPositionAndRotation(
        target->transform().position() + offset + engine::Vector3::up() * bob,
        engine::Quaternion::Euler(0, spin_, 0));
}

void RacerPointer::Describe(engine::TypeBuilder<RacerPointer>& c) {
    c.FIELD(target).FIELD(offset).FIELD(bobHeight).FIELD(bobSpeed).FIELD(spinSpeed);
}

}  // namespace game
