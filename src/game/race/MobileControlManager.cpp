/*
 * Switches the on-screen controls between two layouts and wires up the buttons of the visible one.
 * UpdateControls reads the stored layout, toggles the panels, drops its old click listeners and
 * then walks the active buttons. Held controls such as throttle and steering are handed to
 * InputManager as slots, while one-shot actions get a click listener through BindClick. It has to
 * be called again whenever the stored layout or the player changes.
 */
#include "game/race/MobileControlManager.h"

#include "engine/core/Engine.h"
#include "game/race/CameraManager.h"
#include "game/race/InputManager.h"
#include "game/race/PlayerControl.h"
#include "game/race/RaceUI.h"
#include "game/race/UIButton.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

constexpr char kTouch[] = "Touch";
constexpr char kTilt[] = "Tilt";

void Show(const engine::Ptr<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void MobileControlManager::Awake() {
    instance = this;
    // Only a missing key gets the default, so a layout the player has chosen survives.
    if (!store().HasKey(StoreKeys::MobileControlType))
        store().SetString(StoreKeys::MobileControlType, kTouch);
}

void MobileControlManager::OnDestroy() {
    // A newer panel may already have taken over the instance; destroying this one must not clear
    // it.
    if (instance.get() == this) instance = nullptr;
}

void MobileControlManager::UpdateControls(PlayerControl* player) {
    const std::string type = store().GetString(StoreKeys::MobileControlType);
    // Any other stored value leaves the panels and the steer type as they are, but the buttons are
    // still bound again below.
    if (type == kTouch) {
        Show(touchPanel, true);
        Show(tiltPanel, false);
        if (player) player->mobileSteerType = MobileSteerType::TouchSteer;
    } else if (type == kTilt) {
        Show(touchPanel, false);
        Show(tiltPanel, true);
        if (player) player->mobileSteerType = MobileSteerType::TiltToSteer;
    }
    // Click handlers read this field when they fire, so they act on the player set last.
    playerControl = player;

    // The stored ids are needed for removal, so the list is cleared only afterwards. Buttons
    // destroyed since the last call are skipped.
    for (auto& [button, id] : clickListeners_)
        if (button) button->onClick.RemoveListener(id);
    clickListeners_.clear();

    // Only the buttons of the layout now shown: the hidden one's are inactive.
    InputManager* config = InputManager::instance;
    // The search has to follow the panel switch above, because that decides which buttons are
    // active.
    for (UIButton* b : GetComponentsInChildren<UIButton>(false)) {
        if (!b->isActiveAndEnabled()) continue;
        engine::Ptr<UIButton>* slot = nullptr;
        if (config) {
            MobileInput& m = config->mobileInput;
            switch (b->buttonAction) {
                case ButtonAction::Accelerate:
                    slot = &m.accelerate;
                    break;
                case ButtonAction::Brake:
                    slot = &m.brake;
                    break;
                case ButtonAction::Handbrake:
                    slot = &m.handBrake;
                    break;
                case ButtonAction::SteerLeft:
                    slot = &m.steerLeft;
                    break;
                case ButtonAction::SteerRight:
                    slot = &m.steerRight;
                    break;
                case ButtonAction::Nitro:
                    slot = &m.nitro;
                    break;
                default:
                    break;
            }
        }
        // If two active buttons share an action, the one found last holds the slot. Without an
        // InputManager no slot is filled, yet the click actions are still bound.
        if (slot)
            *slot = b;
        else if (b->buttonAction == ButtonAction::SwitchCamera ||
                 b->buttonAction == ButtonAction::Respawn || b->buttonAction == ButtonAction::Pause)
            BindClick(*b);
    }
}

void MobileControlManager::BindClick(UIButton& button) {
    // The handler runs later: it checks that this panel and its player still exist.
    engine::Ptr<MobileControlManager> self(this);
    // The action is copied so that the handler does not depend on the button reference outliving
    // this call.
    const ButtonAction action = button.buttonAction;
    int id = button.onClick.AddListener([self, action] {
        if (!self) return;
        switch (action) {
            case ButtonAction::Respawn:
                if (self->playerControl) self->playerControl->Respawn();
                break;
            case ButtonAction::Pause:
                if (RaceUI::instance) RaceUI::instance->PauseResume();
                break;
            case ButtonAction::SwitchCamera:
                if (CameraManager::instance) CameraManager::instance->SwitchCamera();
                break;
            default:
                break;
        }
    });
    // UpdateControls uses this pair to take the listener off again.
    clickListeners_.emplace_back(&button, id);
}

void MobileControlManager::Describe(engine::TypeBuilder<MobileControlManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(playerControl)
        .FIELD(touchPanel)
        .FIELD(tiltPanel)
        .METHOD(UpdateControls);
}

}  // namespace game
