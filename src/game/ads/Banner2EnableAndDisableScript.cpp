/*
 * Supplies the big banner's calls for the enable and disable steps of `BannerPlacement`. Only
 * `RequestAndShow` makes a request; `ShowAd`, run from the show-all list, just shows the banner.
 */
#include "game/ads/Banner2EnableAndDisableScript.h"

namespace game {

void Banner2EnableAndDisableScript::RequestAndShow(AdsPlugin& ads) {
    ads.requestBigBannerAd();
    ads.showBigBannerAd();
}

void Banner2EnableAndDisableScript::Hide(AdsPlugin& ads) {
    ads.hideBigBannerAd();
}

void Banner2EnableAndDisableScript::ShowAd() {
    AdsPlugin::Instance(engine()).showBigBannerAd();
}

void Banner2EnableAndDisableScript::HideAd() {
    AdsPlugin::Instance(engine()).hideBigBannerAd();
}

void Banner2EnableAndDisableScript::Describe(
    engine::TypeBuilder<Banner2EnableAndDisableScript>& c) {
    c.FIELD(ShowBigBanner).METHOD(ShowAd).METHOD(HideAd);
}

}  // namespace game
