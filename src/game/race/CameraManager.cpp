/*
 * Decides which race camera is enabled and where it stands. The public Activate methods go through
 * one private switch, which records the shown role in activeCamera; Update and LateUpdate read
 * that role to decide whether the switch key counts and whether the cinematic view must follow.
 * The craft may appear late, so FindPlayer is tried each frame and links it to the follow camera.
 * The player camera's place is an index into a list, copied to the follow camera by ApplyPosition.
 */
#include "game/race/CameraManager.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/race/InputManager.h"
#include "kit/FollowCamera.h"

namespace game {

void CameraPosition::Describe(engine::TypeBuilder<CameraPosition>& c) {
    c.FIELD(distance).FIELD(height).FIELD(lookAtHeight);
}

const engine::EnumTable& DescribeEnum(RaceCamera) {
    static const engine::EnumTable t{
        {"None", 0}, {"Player", 1}, {"StartingGrid", 2}, {"Cinematic", 3}};
    return t;
}

int32_t CameraManager::NextPosition(int32_t current, int32_t count) {
    if (count <= 0) return 0;
    if (current < 0 || current >= count) return 0;
    // With three places, 1 gives 2, and 2 gives 3 % 3 = 0.
    return (current + 1) % count;
}

void CameraManager::Awake() {
    instance = this;
    // No snap is needed yet: FindPlayer snaps when it hands the follow camera a new target.
    ApplyPosition(false);
}

void CameraManager::OnDestroy() {
    // Cleared only when it still points here, so a manager that woke later keeps its registration.
    if (instance.get() == this) instance = nullptr;
}

kit::FollowCamera* CameraManager::follow() const {
    return playerCamera ? playerCamera->gameObject().GetComponent<kit::FollowCamera>() : nullptr;
}

// Returns whether the craft is known, even when there is no follow camera to receive it. The tag
// search runs only while player is empty.
bool CameraManager::FindPlayer() {
    if (!player && !playerTag.empty()) player = engine().FindWithTag(playerTag, true);
    if (!player) return false;
    // The craft is spawned after the scene loaded: hand it to the follow camera once it appears.
    if (kit::FollowCamera* f = follow(); f && f->target != player) {
        // LateUpdate comes through here each frame; the target check above limits the snap to a
        // change of craft.
        f->target = player;
        f->Snap();
    }
    return true;
}

void CameraManager::Activate(RaceCamera which) {
    // A scene without that camera shows the race from behind the craft rather than nothing.
    if ((which == RaceCamera::StartingGrid && !startingGridCamera) ||
        (which == RaceCamera::Cinematic && !cinematicCamera))
        which = RaceCamera::Player;
    const std::pair<engine::Camera*, RaceCamera> cameras[] = {
        {playerCamera, RaceCamera::Player},
        {startingGridCamera, RaceCamera::StartingGrid},
        {cinematicCamera, RaceCamera::Cinematic}};
    // The other cameras go off before the chosen one goes on. A camera linked in two roles
    // therefore still ends up enabled.
    for (auto [camera, role] : cameras)
        if (camera && role != which) camera->SetEnabled(false);
    for (auto [camera, role] : cameras)
        if (camera && role == which) {
            // The loop above clears only the camera's own switch, while here its object is made
            // active as well, in case the scene has it inactive.
            camera->gameObject().SetActive(true);
            camera->SetEnabled(true);
        }
    // Holds the role after the fallback: a cinematic request without that camera stores Player, so
    // the switch key works.
    activeCamera = which;
}

void CameraManager::ActivatePlayerCamera() {
    Activate(RaceCamera::Player);
    // FindPlayer does not snap for a craft that is already the target, so the return from another
    // camera needs its own snap.
    if (FindPlayer())
        if (kit::FollowCamera* f = follow()) f->Snap();
}

void CameraManager::ActivateStartingGridCamera() {
    Activate(RaceCamera::StartingGrid);
}

void CameraManager::ActivateCinematicCamera() {
    Activate(RaceCamera::Cinematic);
    FindPlayer();
    PlaceCinematic();
}

// Does not look at activeCamera: a call during another view still changes the place the player
// camera will have later.
void CameraManager::SwitchCamera() {
    if (playerCameraPositions.empty()) return;
    currentPosition =
        NextPosition(currentPosition, static_cast<int32_t>(playerCameraPositions.size()));
    ApplyPosition(true);
}

void CameraManager::ApplyPosition(bool snap) {
    if (playerCameraPositions.empty()) return;
    // The index is a described field and may hold any number; it is put back in range before it is
    // used below.
    if (currentPosition < 0 ||
        currentPosition >= static_cast<int32_t>(playerCameraPositions.size()))
        currentPosition = 0;
    kit::FollowCamera* f = follow();
    if (!f) return;
    const CameraPosition& p = playerCameraPositions[static_cast<size_t>(currentPosition)];
    f->distance = p.distance;
    f->height = p.height;
    f->lookAtHeight = p.lookAtHeight;
    if (snap) f->Snap();
}

// Without a usable spot the camera stays where it is and only turns to the craft.
void CameraManager::PlaceCinematic() {
    if (!cinematicCamera || !player) return;
    engine::Transform& cam = cinematicCamera->transform();
    const engine::Vector3 at = player->transform().position();
    // A trackside view: the spot nearest to the craft, looking at it.
    float best = std::numeric_limits<float>::max();
    for (const auto& spot : cinematicSpots) {
        if (!spot) continue;
        // Squared distances sort like real ones and need no root; at equal distance the earlier
        // spot in the list wins.
        const float d = (spot->transform().position() - at).sqrMagnitude();
        if (d < best) {
            best = d;
            cam.SetPosition(spot->transform().position());
        }
    }
    // Within 0.001 units of the craft (1e-6 squared) the camera keeps its rotation, as there is
    // hardly a direction to look in.
    if ((cam.position() - at).sqrMagnitude() > 1e-6f)
        cam.LookAt(at + engine::Vector3::up() * cinematicLookAtHeight);
}

// The input configuration's switch-camera binding (V, a controller's Back) cycles the
// player camera's positions, as the HUD's camera button does.
void CameraManager::Update() {
    const InputManager* input = InputManager::instance.get();
    if (!input || activeCamera != RaceCamera::Player) return;
    if (engine().input().GetKeyDown(input->keyboardInput.switchCamera) ||
        input->ControllerButtonDown(input->xboxControllerInput.switchCamera))
        SwitchCamera();
}

// Runs the nearest-spot choice anew each frame in the cinematic view, so the camera jumps to
// another spot as the craft passes.
void CameraManager::LateUpdate() {
    if (!FindPlayer()) return;
    if (activeCamera == RaceCamera::Cinematic) PlaceCinematic();
}

void CameraManager::Describe(engine::TypeBuilder<CameraManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(playerCamera)
        .FIELD(startingGridCamera)
        .FIELD(cinematicCamera)
        .FIELD(playerCameraPositions)
        .FIELD(currentPosition)
        .FIELD(cinematicSpots)
        .FIELD(cinematicLookAtHeight)
        .FIELD(playerTag)
        .FIELD(activeCamera)
        .FIELD(player)
        .METHOD(ActivatePlayerCamera)
        .METHOD(ActivateStartingGridCamera)
        .METHOD(ActivateCinematicCamera)
        .METHOD(SwitchCamera);
}

}  // namespace game
