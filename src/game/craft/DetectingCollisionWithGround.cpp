/*
 * Matches a wheel's visuals to the surface it touches. Each frame Update reads the wheel's ground
 * contact, then sets the spray from surface and speed and picks the wheel models from the surface
 * alone.
 */
#include "game/craft/DetectingCollisionWithGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "kit/VehicleController.h"

namespace game {
namespace {

constexpr size_t kLandModels = 4;

}  // namespace

void DetectingCollisionWithGround::Start() {
    if (!wc) wc = GetComponent<engine::WheelCollider>();
    if (!vehicle) vehicle = gameObject().GetComponentInParent<kit::VehicleController>();
}

void DetectingCollisionWithGround::Update() {
    // Without contact nothing is switched, so the visuals of the last contact remain.
    if (!wc || !wc->GetGroundHit(hit)) return;
    const bool onWater = hit.collider->gameObject().layer() == engine::Layers::kWater;
    if (vehicle) ShowSpray(onWater && vehicle->currentSpeed > kSprayAboveSpeed);
    ShowTyres(onWater);
}

void DetectingCollisionWithGround::ShowSpray(bool on) {
    for (auto& o : WaterParticles)
        if (o) o->SetActive(on);
}

void DetectingCollisionWithGround::ShowTyres(bool onWater) {
    // On water, index 3 gives false == true and is disabled, while index 4 gives true == true and
    // is enabled; on land the two swap.
    for (size_t i = 0; i < Tyres.size(); ++i)
        if (Tyres[i]) Tyres[i]->SetEnabled((i >= kLandModels) == onWater);
}

void DetectingCollisionWithGround::Describe(engine::TypeBuilder<DetectingCollisionWithGround>& c) {
    c.FIELD(hit).FIELD(wc).FIELD(WaterParticles).FIELD(vehicle).FIELD(Tyres);
}

}  // namespace game
