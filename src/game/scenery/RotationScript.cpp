/*
 * Scales each step by the frame time, so a full turn takes 18 s whatever the frame rate.
 */
#include "game/scenery/RotationScript.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {
namespace {

constexpr float kDegreesPerSecond = 20;

}  // namespace

void RotationScript::Update() {
    transform().Rotate({0, kDegreesPerSecond * time().deltaTime(), 0});
}

void RotationScript::Describe(engine::TypeBuilder<RotationScript>&) {}

}  // namespace game
