#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// Base of the widgets a player operates (button, slider, input field): the
/// interactable switch and the pressed state. A non-interactable widget still
/// takes the pointer, so nothing below it reacts, but it does nothing itself.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;

    ~Selectable() override = 0;
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// A pointer went down on it and has not been released.
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Selectable>& c);

  private:
    bool pressed_ = false;
};

}  // namespace engine
