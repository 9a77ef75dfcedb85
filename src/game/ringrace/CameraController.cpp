/*
 * Switches between three cameras by index, turning the others off before the chosen one goes on.
 * Start sets off two separate timers: one leads through the side camera's lookup to the first
 * switch, the other forces the far camera later on.
 */
#include "game/ringrace/CameraController.h"

#include "engine/core/Engine.h"

namespace game {
namespace {
constexpr int32_t kFar = 0, kPlayer = 1, kSide = 2;
}

void CameraController::Start() {
    // The counter is static and outlives the component, so a value left by an earlier level is
    // reset here.
    counter = kFar;
    Invoke("SideCamInitialised", 0.2f);
    Invoke("CameraActive", 10);
}

void CameraController::SideCamInitialised() {
    SideCam = engine().FindWithTag("sidecam");
    Invoke("CamSettings", 0.2f);
}

void CameraController::CamSettings() {
    ShowOnly(kFar);
}

void CameraController::CameraActive() {
    // The player who skipped the intro keeps the camera they chose.
    if (SkipBtnPressBool) return;
    counter = kFar;
    ShowOnly(kFar);
}

void CameraController::CameraChange_Click() {
    // Values from 2 up wrap round, so repeated clicks from the far camera give 1, 2, 0.
    counter = counter >= kSide ? kFar : counter + 1;
    ShowOnly(counter);
}

void CameraController::SkipBtn_Click() {
    SkipBtnPressBool = true;
}

void CameraController::ShowOnly(int32_t camera) {
    // The shown camera last, so two cameras are never on together.
    const std::pair<engine::GameObject*, int32_t> cams[] = {
        {FarCam.get(), kFar}, {PlayerCam.get(), kPlayer}, {SideCam.get(), kSide}};
    // A camera that was not set or not found is skipped in both passes.
    for (auto [cam, id] : cams)
        if (cam && id != camera) cam->SetActive(false);
    for (auto [cam, id] : cams)
        if (cam && id == camera) cam->SetActive(true);
}

void CameraController::Describe(engine::TypeBuilder<CameraController>& c) {
    c.STATIC_FIELD(counter)
        .FIELD(PlayerCam)
        .FIELD(FarCam)
        .FIELD(SideCam)
        .FIELD(SkipBtnPressBool)
        .METHOD(SideCamInitialised)
        .METHOD(CamSettings)
        .METHOD(CameraActive)
        .METHOD(CameraChange_Click)
        .METHOD(SkipBtn_Click);
}

}  // namespace game
