/*
 * Adds a small turn to the local rotation each frame, scaled by the frame time: 15 degrees per
 * second over 0.02 seconds gives 0.3 degrees.
 */
#include "game/menu/Turntable.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace game {

void Turntable::Update() {
    const float step = degreesPerSecond * time().deltaTime();
    // Each rotation builds on the last, so one non-finite step would spoil all later ones.
    if (!std::isfinite(step) || step == 0) return;
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() *
                       engine::Quaternion::AngleAxis(step, engine::Vector3::up()));
}

void Turntable::Describe(engine::TypeBuilder<Turntable>& c) {
    c.FIELD(degreesPerSecond);
}

}  // namespace game
