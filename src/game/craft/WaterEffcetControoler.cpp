/*
 * Re-evaluates two particle objects every physics step from PLayerCol's hold flag and the kit's
 * static fast-forward flag.
 */
#include "game/craft/WaterEffcetControoler.h"

#include "engine/core/GameObject.h"
#include "kit/VehicleController.h"

namespace game {

void WaterEffcetControoler::Start() { Show(false, true); }

void WaterEffcetControoler::FixedUpdate() {
    // Without the link, the ripples switched on in Start simply stay.
    if (!PLayerColScript) return;
    // The hold is tested first, so it wins over fast driving.
    if (PLayerColScript->WaterParticleDisableBool)
        Show(false, false);
    else if (kit::VehicleController::fastForward)
        Show(true, false);
    else
        Show(false, true);
}

void WaterEffcetControoler::Delay() {
    // Leaves the spray untouched.
    if (Stopparticles) Stopparticles->SetActive(true);
}

void WaterEffcetControoler::Show(bool spray, bool ripples) {
    if (Speedparticles) Speedparticles->SetActive(spray);
    if (Stopparticles) Stopparticles->SetActive(ripples);
}

void WaterEffcetControoler::Describe(engine::TypeBuilder<WaterEffcetControoler>& c) {
    c.FIELD(Speedparticles).FIELD(Stopparticles).FIELD(PLayerColScript).METHOD(Delay);
}

}  // namespace game
