/*
 * Reads two stored numbers on enable and maps them to one of four labels through a static function
 * that needs no component.
 */
#include "game/menu/CheckCompleteBtns.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/state/StoreKeys.h"

namespace game {

std::string CheckCompleteBtns::LabelFor(int32_t next, int32_t languageSet) {
    const bool chinese = languageSet == 1;
    // With LanguageSet 1, Next 1 gives "下" and Next 0 gives "主菜单".
    if (next == 1) return chinese ? "下" : "Next";
    return chinese ? "主菜单" : "Main Menu";
}

void CheckCompleteBtns::OnEnable() {
    BtnText = GetComponent<engine::Text>();
    if (!BtnText) return;
    const int32_t next = store().GetInt(StoreKeys::Next);
    BtnText->text = LabelFor(next, store().GetInt(StoreKeys::LanguageSet));
}

void CheckCompleteBtns::Describe(engine::TypeBuilder<CheckCompleteBtns>& c) {
    c.FIELD(BtnText).METHOD(LabelFor);
}

}  // namespace game
