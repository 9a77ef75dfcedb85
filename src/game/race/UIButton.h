#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Listeners.h"

namespace game {

/// What an on-screen control of the mobile control panel does.
enum class ButtonAction {
    Accelerate = 0,
    Brake = 1,
    Handbrake = 2,
    SteerLeft = 3,
    SteerRight = 4,
    Nitro = 5,
    SwitchCamera = 6,
    Respawn = 7,
    Pause = 8
};
const engine::EnumTable& DescribeEnum(ButtonAction);

/// A touch control of the race HUD: held from pointer down to pointer up,
/// with an analogue value that ramps up while held and down when let go.
class UIButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
  public:
    ButtonAction buttonAction = ButtonAction::Accelerate;
    float inputValue = 0;
    float inputSensitivity = 1.5f;
    bool buttonPressed = false;

    /// Click handlers added by code (camera, respawn and pause buttons).
    engine::Listeners<> onClick;

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<UIButton>& c);
};

}  // namespace game
