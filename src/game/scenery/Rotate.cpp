/*
 * Keeps its own copy of the angles and writes all three back every frame, so a rotation set
 * elsewhere after Start is overwritten.
 */
#include "game/scenery/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += time().deltaTime() * kDegreesPerSecond;
    transform().SetEulerAngles(angle);
}

void Rotate::Describe(engine::TypeBuilder<Rotate>& c) {
    c.FIELD(angle);
}

}  // namespace game
