/*
 * Chooses at the start between the terms panel and the promotion panel by the stored TermsShown
 * value. Only 1 counts as accepted; yes() writes that 1, and the next Start reads it. The
 * promotion handlers open links by setting name.
 */
#include "game/menu/varlow.h"

#include "engine/core/Engine.h"
#include "game/ads/MediationSettings.h"
#include "game/menu/MenuLinks.h"
#include "game/state/StoreKeys.h"

namespace game {

void varlow::Start() {
    if (store().GetInt(StoreKeys::TermsShown) == 1) {
        // Set before the panel check, so consent is passed on even in a scene without CONEST.
        MediationSettings::userConsent = true;
        if (!CONEST) return;
        CONEST->SetActive(false);
        if (PromotionPanel) PromotionPanel->SetActive(true);
    } else {
        if (!PromotionPanel) return;
        PromotionPanel->SetActive(false);
        if (CONEST) CONEST->SetActive(true);
    }
}

void varlow::yes() {
    // The consent flag and the promotion panel wait for the next visit.
    store().SetInt(StoreKeys::TermsShown, 1);
    if (CONEST) CONEST->SetActive(false);
}

void varlow::promoGameSix() {
    MenuLinks::Open(engine(), "PromoGameSixUrl");
}
void varlow::promoGameSeven() {
    MenuLinks::Open(engine(), "PromoGameSevenUrl");
}
void varlow::promoGameEight() {
    MenuLinks::Open(engine(), "PromoGameEightUrl");
}

void varlow::Describe(engine::TypeBuilder<varlow>& c) {
    c.FIELD(PromotionPanel)
        .FIELD(CONEST)
        .METHOD(yes)
        .METHOD(promoGameSix)
        .METHOD(promoGameSeven)
        .METHOD(promoGameEight);
}

}  // namespace game
