/*
 * Sets the active flag of one linked panel; without a panel both handlers do nothing.
 */
#include "game/menu/PanelSwitch.h"

namespace game {

void PanelSwitch::Show() {
    if (panel) panel->SetActive(true);
}

void PanelSwitch::Hide() {
    if (panel) panel->SetActive(false);
}

void PanelSwitch::Describe(engine::TypeBuilder<PanelSwitch>& c) {
    c.FIELD(panel).METHOD(Show).METHOD(Hide);
}

}  // namespace game
