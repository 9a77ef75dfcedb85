/*
 * Keeps a widget's pressed flag and shows it on a graphic. Pointer down, pointer up and disabling
 * each set the flag first and then call ShowState, which works out the look afresh from the flag
 * and the transition.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Image.h"

namespace engine {

const EnumTable& DescribeEnum(Transition) {
    static const EnumTable table = {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}};
    return table;
}

Selectable::~Selectable() = default;

Graphic* Selectable::stateGraphic() const {
    if (targetGraphic) return targetGraphic.get();
    return GetComponent<Image>();
}

void Selectable::ShowState() {
    Graphic* g = stateGraphic();
    if (!g) return;
    const bool tint = pressed_ && transition == Transition::ColorTint;
    // Both the tint and the override sprite are written on every call, so a `transition` changed
    // during a press leaves neither behind on the same graphic after release.
    g->SetStateTint(tint ? pressedColor : Color::white());
    if (auto* image = dynamic_cast<Image*>(g)) {
        const bool swap = pressed_ && transition == Transition::SpriteSwap && pressedSprite;
        image->SetOverrideSprite(swap ? pressedSprite : nullptr);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ShowState();
}

void Selectable::Describe(TypeBuilder<Selectable>& c) {
    c.FIELD(interactable)
        .FIELD(transition)
        .FIELD(targetGraphic)
        .FIELD(pressedColor)
        .FIELD(pressedSprite);
}

}  // namespace engine
