/*
 * Looks the gear selector up once at the start, then turns its two latches into an angle each
 * frame and rotates the object by it.
 */
#include "game/craft/RotatingPlayerCarTyre.h"

#include "engine/core/Engine.h"
#include "game/craft/AccelerateControl.h"

namespace game {

void RotatingPlayerCarTyre::Start() {
    AC = engine().FindObjectOfType<AccelerateControl>();
}

float RotatingPlayerCarTyre::SpinStep(bool gas, bool brake) {
    if (gas) return 50;
    if (brake) return -50;
    return 0;
}

void RotatingPlayerCarTyre::Update() {
    AccelerateControl* selector = AC.get();
    // The lookup is not repeated, so without a selector the object stays still.
    if (!selector) return;
    float step = SpinStep(selector->GasPressing(), selector->BrakePressing());
    if (step != 0) transform().Rotate({step, 0, 0});
}

void RotatingPlayerCarTyre::Describe(engine::TypeBuilder<RotatingPlayerCarTyre>& c) {
    c.FIELD(AC);
}

}  // namespace game
