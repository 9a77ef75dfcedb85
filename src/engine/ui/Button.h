#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A push button: its click list runs when a pointer goes down and up on it
/// while it is interactable. Going down, it gives a short pulse: it shrinks to
/// `pressScale` and back within `pressSeconds` of unscaled time (so it pulses
/// in a paused game too). The pulse is only drawn: what the pointer hits stays
/// the button's rectangle, so a tap near its edge still clicks.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent onClick;
    float pressScale = 0.92f;
    float pressSeconds = 0.14f;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

    /// How much the button and what it holds are drawn scaled round its pivot
    /// now: 1 at rest, down to `pressScale` halfway through a pulse.
    float pulseScale() const;
    /// The pulse's scale `seconds` after the press (the rule pulseScale follows).
    static float PulseAt(float seconds, float duration, float deepest);

    static void Describe(TypeBuilder<Button>& c);

  private:
    float pulseAge_ = -1;  // seconds since the press; below 0 when no pulse runs
};

}  // namespace engine
