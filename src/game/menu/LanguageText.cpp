/*
 * Picks one of two reflected wordings from the stored language on enable and writes it to the text
 * component beside it.
 */
#include "game/menu/LanguageText.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredFlags.h"

namespace game {

void LanguageText::OnEnable() {
    BtnText = GetComponent<engine::Text>();
    // Without a label, neither the wording nor the log line is produced.
    if (!BtnText) return;
    BtnText->text = StoredFlags::ChineseTexts(store()) ? Chinesetext : Englishtext;
    log().Info("LangInt:" + std::to_string(store().GetInt(StoreKeys::LanguageSet)));
}

void LanguageText::Describe(engine::TypeBuilder<LanguageText>& c) {
    c.FIELD(BtnText).FIELD(Englishtext).FIELD(Chinesetext);
}

}  // namespace game
