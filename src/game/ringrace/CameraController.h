#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// The three race cameras of a ring-race level: far, following the player's
/// craft, and side. The far one is forced at start-up and again at 10 s
/// unless the intro was skipped; the camera button cycles far, player, side.
class CameraController : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    /// The camera shown: 0 far, 1 player, 2 side.
    static inline int32_t counter = 0;

    Object PlayerCam;
    Object FarCam;
    Object SideCam;
    bool SkipBtnPressBool = false;

    void Start() override;

    /// Delayed (0.2 s): finds the side camera by its tag.
    void SideCamInitialised();
    /// Delayed (0.2 s after the side camera is found): the far camera.
    void CamSettings();
    /// Delayed (10 s): the far camera again, unless the intro was skipped.
    void CameraActive();
    /// The camera button: the next camera of the cycle.
    void CameraChange_Click();
    /// The skip button: the intro was skipped.
    void SkipBtn_Click();

    static void Describe(engine::TypeBuilder<CameraController>& c);

  private:
    void ShowOnly(int32_t camera);
};

}  // namespace game
