#include "kit/TouchButton.h"

#include "engine/core/GameObject.h"
#include "kit/KitControls.h"

namespace kit {

const engine::EnumTable& DescribeEnum(TouchRole) {
    static const engine::EnumTable t{{"None", 0},      {"Gas", 1},       {"Brake", 2},
                                     {"Handbrake", 3}, {"SteerLeft", 4}, {"SteerRight", 5}};
    return t;
}

void TouchButton::Awake() {
    if (role != TouchRole::None) return;
    // HUD scenes name the kit's buttons "Gas", "Brake" and "Handbrake".
    for (const auto& [name, value] : DescribeEnum(TouchRole{}))
        if (value != 0 && name == gameObject().name()) role = static_cast<TouchRole>(value);
}

void TouchButton::OnEnable() {
    if (KitControls* k = KitControls::Of(engine())) k->Add(*this);
}

void TouchButton::OnDisable() {
    pressing = false;
    pointers_.clear();
    if (KitControls* k = KitControls::Of(engine())) k->Remove(*this);
}

void TouchButton::OnPointerDown(const engine::PointerEventData& e) {
    pointers_.insert(e.pointerId);
    pressing = true;
}
void TouchButton::OnPointerUp(const engine::PointerEventData& e) {
    // Two thumbs on the gas: lifting one must not let go of it.
    pointers_.erase(e.pointerId);
    pressing = !pointers_.empty();
}

void TouchButton::Describe(engine::TypeBuilder<TouchButton>& c) {
    c.FIELD(role).FIELD(pressing);
}

}  // namespace kit
