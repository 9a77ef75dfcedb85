/*
 * Supplies the left banner's calls for `BannerPlacement`. Since `RequestAndShow` is empty, the
 * enable and disable steps can only hide the banner, and no request is made here; `ShowAd` shows
 * it without asking for one first.
 */
#include "game/ads/ExtraBigBannerLeftEnableAndDisableScript.h"

namespace game {

void ExtraBigBannerLeftEnableAndDisableScript::RequestAndShow(AdsPlugin& ads) {
    // The left placement neither requests nor shows on its own.
    (void)ads;
}

void ExtraBigBannerLeftEnableAndDisableScript::Hide(AdsPlugin& ads) {
    ads.hideExtraBigBannerAdLeft();
}

void ExtraBigBannerLeftEnableAndDisableScript::ShowAd() {
    AdsPlugin::Instance(engine()).showExtraBigBannerAdLeft();
}

void ExtraBigBannerLeftEnableAndDisableScript::HideAd() {
    AdsPlugin::Instance(engine()).hideExtraBigBannerAdLeft();
}

void ExtraBigBannerLeftEnableAndDisableScript::Describe(
    engine::TypeBuilder<ExtraBigBannerLeftEnableAndDisableScript>& c) {
    c.FIELD(ShowExtraBigBanner).METHOD(ShowAd).METHOD(HideAd);
}

}  // namespace game
