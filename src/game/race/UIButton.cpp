/*
 * Turns pointer events into an analogue value: down and up only set a flag, and Update then moves
 * the value towards 1 or 0 a little each frame. Clicks take a separate path, straight to the
 * handlers added by code.
 */
#include "game/race/UIButton.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

const engine::EnumTable& DescribeEnum(ButtonAction) {
    static const engine::EnumTable t{{"Accelerate", 0},   {"Brake", 1},      {"Handbrake", 2},
                                     {"SteerLeft", 3},    {"SteerRight", 4}, {"Nitro", 5},
                                     {"SwitchCamera", 6}, {"Respawn", 7},    {"Pause", 8}};
    return t;
}

void UIButton::Update() {
    // At the default sensitivity of 1.5 a full ramp takes 1 / 1.5, about 0.67 s, and the clamp
    // holds it at either end.
    const float step = time().deltaTime() * inputSensitivity;
    inputValue = engine::Mathf::Clamp01(inputValue + (buttonPressed ? step : -step));
}

void UIButton::OnDisable() {
    // A hidden control gets no pointer up: it must not hold the craft's throttle.
    buttonPressed = false;
    inputValue = 0;
}

void UIButton::OnPointerDown(const engine::PointerEventData&) {
    buttonPressed = true;
}

void UIButton::OnPointerUp(const engine::PointerEventData&) {
    buttonPressed = false;
}

void UIButton::OnPointerClick(const engine::PointerEventData&) {
    onClick.Invoke();
}

void UIButton::Describe(engine::TypeBuilder<UIButton>& c) {
    c.FIELD(buttonAction).FIELD(inputValue).FIELD(inputSensitivity).FIELD(buttonPressed);
}

}  // namespace game
