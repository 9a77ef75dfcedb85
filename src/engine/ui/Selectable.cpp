#include "engine/ui/Selectable.h"

namespace engine {

Selectable::~Selectable() = default;

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

void Selectable::Describe(TypeBuilder<Selectable>& c) {
    c.FIELD(interactable);
}

}  // namespace engine
