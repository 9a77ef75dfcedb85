#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

class PlayerControl;
class UIButton;

/// The race HUD's mobile control panel: shows the touch or the tilt layout
/// as stored in "MobileControlType" and binds its touch buttons to the
/// input configuration's slots and to respawn, pause and camera.
class MobileControlManager : public engine::Component {
  public:
    /// The scene-wide instance; cleared when its object is destroyed.
    static inline engine::Ptr<MobileControlManager> instance;

    engine::Ptr<PlayerControl> playerControl;
    engine::Ptr<engine::GameObject> touchPanel;
    engine::Ptr<engine::GameObject> tiltPanel;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the stored layout, sets the player's steer type and binds the
    /// active touch buttons on or below this object.
    void UpdateControls(PlayerControl* player);

    static void Describe(engine::TypeBuilder<MobileControlManager>& c);

  private:
    void BindClick(UIButton& button);

    // Click listeners this panel added, so binding again does not double them.
    std::vector<std::pair<engine::Ptr<UIButton>, int>> clickListeners_;
};

}  // namespace game
