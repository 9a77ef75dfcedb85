/*
 * Turns a press into a short scale pulse and a click into a run of `onClick`. A press sets the
 * pulse's age to 0, Update ages it, and pulseScale turns the age into a scale. An age of -1 means
 * no pulse.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

float Button::PulseAt(float seconds, float duration, float deepest) {
    // The negated comparisons also catch NaN, so a bad duration or age gives the resting scale.
    if (!(duration > 0) || !(seconds >= 0) || seconds >= duration || !std::isfinite(deepest))
        return 1;
    // Down and back up along half a sine: quick, with no jump at either end.
    return 1 - (1 - deepest) * std::sin(Mathf::PI * seconds / duration);
}

float Button::pulseScale() const {
    return pulseAge_ < 0 ? 1.0f : PulseAt(pulseAge_, pressSeconds, pressScale);
}

void Button::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) pulseAge_ = 0;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke(&log(), "Button '" + gameObject().path() + "'");
}

void Button::Update() {
    if (pulseAge_ < 0) return;
    pulseAge_ += time().unscaledDeltaTime();
    // Negated so that a NaN `pressSeconds` ends the pulse instead of keeping it running.
    if (!(pulseAge_ < pressSeconds)) pulseAge_ = -1;
}

void Button::OnDisable() {
    Selectable::OnDisable();
    pulseAge_ = -1;
}

void Button::Describe(TypeBuilder<Button>& c) {
    c.base<Selectable>().FIELD(onClick).FIELD(pressScale).FIELD(pressSeconds);
}

}  // namespace engine
