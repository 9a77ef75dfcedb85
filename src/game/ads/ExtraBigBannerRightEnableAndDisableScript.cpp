/*
 * Supplies the right banner's calls for `BannerPlacement`. An unflagged placement requests and
 * shows its banner when it is disabled, just as a flagged one does when enabled; `ShowAd` and
 * `HideAd` serve the lists and make no request.
 */
#include "game/ads/ExtraBigBannerRightEnableAndDisableScript.h"

namespace game {

void ExtraBigBannerRightEnableAndDisableScript::RequestAndShow(AdsPlugin& ads) {
    ads.requestExtraBigBannerAdRight();
    ads.showExtraBigBannerAdRight();
}

void ExtraBigBannerRightEnableAndDisableScript::Hide(AdsPlugin& ads) {
    ads.hideExtraBigBannerAdRight();
}

void ExtraBigBannerRightEnableAndDisableScript::ShowAd() {
    AdsPlugin::Instance(engine()).showExtraBigBannerAdRight();
}

void ExtraBigBannerRightEnableAndDisableScript::HideAd() {
    AdsPlugin::Instance(engine()).hideExtraBigBannerAdRight();
}

void ExtraBigBannerRightEnableAndDisableScript::Describe(
    engine::TypeBuilder<ExtraBigBannerRightEnableAndDisableScript>& c) {
    c.FIELD(ShowExtraBigBanner).METHOD(ShowAd).METHOD(HideAd);
}

}  // namespace game
