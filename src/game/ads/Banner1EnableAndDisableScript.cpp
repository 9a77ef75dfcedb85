#include "game/ads/Banner1EnableAndDisableScript.h"

namespace game {

void Banner1EnableAndDisableScript::RequestAndShow(AdsPlugin& ads) {
    ads.requestBannerAd();
    ads.showBannerAd();
}

void Banner1EnableAndDisableScript::Hide(AdsPlugin& ads) {
    ads.hideBannerAd();
}

void Banner1EnableAndDisableScript::ShowAd() {
    // Not listed: nothing shows the small banner from here.
}

void Banner1EnableAndDisableScript::HideAd() {
    // Not listed: nothing hides the small banner from here.
}

void Banner1EnableAndDisableScript::Describe(
    engine::TypeBuilder<Banner1EnableAndDisableScript>& c) {
    c.FIELD(ShowBanner).METHOD(ShowAd).METHOD(HideAd);
}

}  // namespace game
