#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke(&log(), "Button '" + gameObject().path() + "'");
}

void Button::Describe(TypeBuilder<Button>& c) {
    c.base<Selectable>().FIELD(onClick);
}

}  // namespace engine
