#include "game/traffic/AiShipWaterSplashController.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

constexpr const char* kGridPanel = "Canvas/Starting Grid Panel";
constexpr float kAfterGrid = 8.0f;
constexpr float kAfterRaceStart = 14.0f;

}  // namespace

void AiShipWaterSplashController::Start() {
    StartScreenObj = scene() ? scene()->Find(kGridPanel) : nullptr;
    if (WaterSplashEffect) WaterSplashEffect->SetActive(false);
}

void AiShipWaterSplashController::LateUpdate() {
    if (!WaterEffcetBool || !StartScreenObj) return;
    if (StartScreenObj->activeInHierarchy()) {
        if (WaterSplashEffect) WaterSplashEffect->SetActive(false);
        return;
    }
    // One call at a time is enough: the first one shows the splash. A call a
    // frame would pile up without bound while the game is paused.
    if (gridCallPending_) return;
    gridCallPending_ = true;
    Invoke("WaterEffectCall", kAfterGrid);
}

void AiShipWaterSplashController::RaceStartCall() {
    Invoke("WaterEffectCall", kAfterRaceStart);
}

void AiShipWaterSplashController::WaterEffectCall() {
    gridCallPending_ = false;
    if (WaterSplashEffect) WaterSplashEffect->SetActive(true);
    WaterEffcetBool = false;
}

void AiShipWaterSplashController::Describe(engine::TypeBuilder<AiShipWaterSplashController>& c) {
    c.FIELD(StartScreenObj)
        .FIELD(WaterSplashEffect)
        .FIELD(WaterEffcetBool)
        .METHOD(RaceStartCall)
        .METHOD(WaterEffectCall);
}

}  // namespace game
