#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class Camera;
}
namespace kit {
class FollowCamera;
}

namespace game {

/// One place of the player camera behind the craft (the follow camera's offsets).
struct CameraPosition {
    float distance = 7;
    float height = 2.5f;
    float lookAtHeight = 1;

    static void Describe(engine::TypeBuilder<CameraPosition>& c);
};

/// Which of the race cameras shows the race.
enum class RaceCamera { None = 0, Player = 1, StartingGrid = 2, Cinematic = 3 };
const engine::EnumTable& DescribeEnum(RaceCamera);

/// The race's camera switch: the player camera (a follow camera behind the
/// player's craft, with a cycle of places), the starting-grid camera and the
/// cinematic replay camera. Exactly one of them is enabled at a time.
class CameraManager : public engine::Component {
  public:
    /// The scene-wide instance; null once its object is gone.
    static inline engine::Ptr<CameraManager> instance;

    engine::Ptr<engine::Camera> playerCamera;
    engine::Ptr<engine::Camera> startingGridCamera;
    engine::Ptr<engine::Camera> cinematicCamera;
    /// The places that SwitchCamera steps through; the first is used at the start.
    std::vector<CameraPosition> playerCameraPositions{{7, 2.5f, 1}, {11, 4, 1}, {4.5f, 1.6f, 1.2f}};
    int32_t currentPosition = 0;
    /// Trackside spots of the cinematic camera: it shows the craft from the nearest.
    std::vector<engine::Ptr<engine::GameObject>> cinematicSpots;
    float cinematicLookAtHeight = 1;
    std::string playerTag = "Player";
    RaceCamera activeCamera = RaceCamera::None;
    /// The player's craft once it has appeared.
    engine::Ptr<engine::GameObject> player;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Shows the race from behind the player's craft.
    void ActivatePlayerCamera();
    /// Shows the starting grid.
    void ActivateStartingGridCamera();
    /// Shows the replay from the cinematic camera.
    void ActivateCinematicCamera();
    /// Steps the player camera to its next place behind the craft (wraps around).
    void SwitchCamera();
    /// The place after `current` in a cycle of `count` (0 after the last, or when out of range).
    static int32_t NextPosition(int32_t current, int32_t count);

    static void Describe(engine::TypeBuilder<CameraManager>& c);

  private:
    void Activate(RaceCamera which);
    bool FindPlayer();
    void ApplyPosition(bool snap);
    void PlaceCinematic();
    kit::FollowCamera* follow() const;
};

}  // namespace game
