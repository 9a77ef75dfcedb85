#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A push button: its click list runs when a pointer goes down and up on it
/// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent onClick;

    void OnPointerClick(const PointerEventData& e) override;

    static void Describe(TypeBuilder<Button>& c);
};

}  // namespace engine
