/*
 * Checks that the camera manager keeps exactly one of three cameras drawing, steps the chase
 * camera through its positions, and follows a craft that may appear after the camera was chosen.
 * The fixture wires the manager to a player, a grid and a cinematic camera; the tests switch
 * between them, run frames and compare the drawing camera, the enabled flags and the transforms.
 * The last test checks that the static instances of three managers empty once their objects are
 * destroyed.
 */
#include "ExtrasFixture.h"
#include "engine/render/Camera.h"
#include "game/race/CameraManager.h"
#include "game/race/InputManager.h"
#include "game/race/ReplayManager.h"
#include "game/race/SoundManager.h"
#include "kit/FollowCamera.h"

namespace extrastest {
namespace {

using game::CameraManager;
using game::RaceCamera;

class CameraTest : public ExtrasTest {
  protected:
    CameraTest() {
        // A scene camera of a higher depth than the race cameras would always win; none here.
        playerCam = Object("PlayerCamera")->AddComponent<Camera>();
        // Sits on the player camera's own object, so distance and height set here show up in
        // playerCam's transform.
        follow = playerCam->gameObject().AddComponent<kit::FollowCamera>();
        gridCam = Object("GridCamera", {0, 20, -30})->AddComponent<Camera>();
        cinematicCam = Object("CinematicCamera")->AddComponent<Camera>();
        GameObject* o = Object("Cameras");
        // The object stays inactive while the component is added and its cameras are assigned, so
        // the manager first wakes with all three in place.
        o->SetActive(false);
        cameras = o->AddComponent<CameraManager>();
        cameras->playerCamera = playerCam;
        cameras->startingGridCamera = gridCam;
        cameras->cinematicCamera = cinematicCam;
        o->SetActive(true);
    }
    // Places a craft under the tag the manager searches for. Yaw is in degrees about the up axis,
    // so 90 makes it face +x.
    GameObject* Player(Vector3 at, float yaw = 0) {
        GameObject* p = Object("Player(Clone)", at);
        p->SetTag("Player");
        p->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        return p;
    }

    Camera *playerCam, *gridCam, *cinematicCam;
    kit::FollowCamera* follow;
    CameraManager* cameras;
};

TEST_F(CameraTest, EachSwitchLeavesExactlyItsCameraDrawing) {
    // Player appears twice so that it is entered both from the grid camera and from the cinematic
    // one.
    for (RaceCamera which : {RaceCamera::StartingGrid, RaceCamera::Player, RaceCamera::Cinematic,
                             RaceCamera::Player}) {
        SCOPED_TRACE(static_cast<int>(which));
        if (which == RaceCamera::StartingGrid) cameras->ActivateStartingGridCamera();
        if (which == RaceCamera::Player) cameras->ActivatePlayerCamera();
        if (which == RaceCamera::Cinematic) cameras->ActivateCinematicCamera();
        // The choice has to survive a frame of the manager's own updates, not just the switching
        // call.
        Frames(1);
        Camera* expected = which == RaceCamera::Player         ? playerCam
                           : which == RaceCamera::StartingGrid ? gridCam
                                                               : cinematicCam;
        EXPECT_EQ(cameras->activeCamera, which);
        EXPECT_EQ(Camera::Active(*engine), expected);
        for (Camera* cam : {playerCam, gridCam, cinematicCam})
            EXPECT_EQ(cam->enabled(), cam == expected) << cam->gameObject().name();
    }
}

TEST_F(CameraTest, AMissingCameraLeavesThePlayerCameraDrawing) {
    // Starts on the grid camera, so ending on the player camera must come from the fallback and
    // not from the state before.
    cameras->ActivateStartingGridCamera();
    cameras->cinematicCamera = nullptr;
    cameras->ActivateCinematicCamera();
    EXPECT_EQ(cameras->activeCamera, RaceCamera::Player);
    EXPECT_EQ(Camera::Active(*engine), playerCam);
}

TEST_F(CameraTest, AnInactiveCameraObjectIsBroughtBackWhenChosen) {
    // Switches off the whole object rather than the camera component; enabling the component alone
    // would not make it draw.
    gridCam->gameObject().SetActive(false);
    cameras->ActivateStartingGridCamera();
    EXPECT_TRUE(gridCam->gameObject().activeInHierarchy());
    EXPECT_EQ(Camera::Active(*engine), gridCam);
}

TEST_F(CameraTest, PositionCycleStepsThroughEveryPlaceAndWraps) {
    cameras->playerCameraPositions = {{5, 2, 1}, {9, 3, 1}, {3, 1, 0.5f}};
    cameras->ActivatePlayerCamera();
    // Starting from position 0, three places give 1, 2, then back to 0, then 1. Each step must
    // also reach the follow camera's own settings.
    for (int expected : {1, 2, 0, 1}) {
        cameras->SwitchCamera();
        EXPECT_EQ(cameras->currentPosition, expected);
        const game::CameraPosition& p = cameras->playerCameraPositions[expected];
        EXPECT_FLOAT_EQ(follow->distance, p.distance);
        EXPECT_FLOAT_EQ(follow->height, p.height);
        EXPECT_FLOAT_EQ(follow->lookAtHeight, p.lookAtHeight);
    }
    struct Case {
        int current, count, next;
    };
    // An index outside the list restarts at 0 (5 of 3 and -1 of 3), and an empty list also gives
    // 0, so the step must not divide by the count.
    for (Case c : {Case{0, 3, 1}, Case{2, 3, 0}, Case{0, 1, 0}, Case{5, 3, 0}, Case{-1, 3, 0},
                   Case{0, 0, 0}})
        EXPECT_EQ(CameraManager::NextPosition(c.current, c.count), c.next)
            << c.current << " of " << c.count;
    cameras->playerCameraPositions.clear();
    cameras->SwitchCamera();  // nothing to step through: no change, no crash
    // Position 1 and distance 9 are what the last pass of the loop above left behind.
    EXPECT_EQ(cameras->currentPosition, 1);
    EXPECT_FLOAT_EQ(follow->distance, 9);
}

// The keyboard's V and a controller's Back step the chase camera, and only the chase camera.
TEST_F(CameraTest, TheSwitchCameraBindingCyclesThePlayerCamera) {
    Object("Input")->AddComponent<game::InputManager>();
    cameras->playerCameraPositions = {{5, 2, 1}, {9, 3, 1}};
    cameras->ActivatePlayerCamera();
    // Press and release each get a frame of their own, so that the next tap of the same key
    // registers as a new press.
    auto tap = [&](const std::string& key) {
        engine->input().QueueKey(key, true);
        Frames(1);
        engine->input().QueueKey(key, false);
        Frames(1);
    };
    tap("V");
    EXPECT_EQ(cameras->currentPosition, 1);
    tap(game::InputManager::ControllerButtonKey("Back"));
    EXPECT_EQ(cameras->currentPosition, 0);
    cameras->ActivateStartingGridCamera();
    tap("V");
    EXPECT_EQ(cameras->currentPosition, 0) << "the grid view has no positions to cycle";
}

TEST_F(CameraTest, PlayerCameraFindsTheCraftSpawnedLaterAndSitsBehindIt) {
    follow->targetTag = "";  // only the manager hands it the craft
    cameras->ActivatePlayerCamera();
    // The camera is chosen before any craft exists and finds none for three frames, so the manager
    // must keep looking after activation.
    Frames(3);
    EXPECT_FALSE(cameras->player);
    GameObject* craft = Player({50, 0, 20}, 90);  // facing +x
    Frames(1);
    EXPECT_EQ(cameras->player.get(), craft);
    EXPECT_EQ(follow->target.get(), craft);
    const Vector3 cam = playerCam->transform().position();
    const game::CameraPosition& p = cameras->playerCameraPositions[0];
    // The craft faces +x, so behind it means a smaller x and an unchanged z. One frame is enough
    // to get there, which requires the camera to jump to its place instead of easing over from
    // afar.
    EXPECT_NEAR(cam.x, 50 - p.distance, 0.05f);
    EXPECT_NEAR(cam.z, 20, 0.05f);
    EXPECT_NEAR(cam.y, p.height, 0.05f);
    // Looking toward the craft.
    EXPECT_GT(Vector3::Dot(playerCam->transform().forward(),
                           (craft->transform().position() - cam).normalized()),
              0.95f);
}

// The names near and far describe the craft's first position. From x = 0, SpotA at 40 beats SpotB
// at -200; from x = -180 the distances are about 220 and 20, so the choice must flip while the
// camera is running. The far spot is listed first, so simply taking the first entry would fail.
TEST_F(CameraTest, CinematicCameraShowsTheCraftFromTheNearestSpot) {
    GameObject* near = Object("SpotA", {40, 5, 0});
    GameObject* far = Object("SpotB", {-200, 5, 0});
    cameras->cinematicSpots = {far, near};
    GameObject* craft = Player({0, 0, 0});
    cameras->ActivateCinematicCamera();
    Frames(1);
    EXPECT_EQ(cinematicCam->transform().position(), near->transform().position());
    craft->transform().SetPosition({-180, 0, 0});
    Frames(1);
    const Vector3 cam = cinematicCam->transform().position();
    EXPECT_EQ(cam, far->transform().position());
    // The camera aims one unit above the craft's origin. A dot product over 0.999 allows it to be
    // off by about 2.5 degrees.
    const Vector3 toCraft = (craft->transform().position() + Vector3::up() - cam).normalized();
    EXPECT_GT(Vector3::Dot(cinematicCam->transform().forward(), toCraft), 0.999f);
}

// Uses the base fixture because CameraTest already creates a CameraManager, and a second one would
// blur whose instance is being checked.
TEST_F(ExtrasTest, SceneWideInstancesAreClearedWithTheirObjects) {
    GameObject* s = Object("Sound");
    s->AddComponent<game::SoundManager>();
    GameObject* c = Object("Cameras");
    c->AddComponent<CameraManager>();
    GameObject* r = Object("Replay");
    r->AddComponent<game::ReplayManager>();
    EXPECT_TRUE(game::SoundManager::instance);
    EXPECT_TRUE(CameraManager::instance);
    EXPECT_TRUE(game::ReplayManager::instance);
    // The instances are checked after a further frame, which gives the destruction time to take
    // effect.
    for (GameObject* o : {s, c, r}) engine->Destroy(o);
    Frames(1);
    EXPECT_FALSE(game::SoundManager::instance);
    EXPECT_FALSE(CameraManager::instance);
    EXPECT_FALSE(game::ReplayManager::instance);
}

}  // namespace
}  // namespace extrastest
