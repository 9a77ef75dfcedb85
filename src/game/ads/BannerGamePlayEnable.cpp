/*
 * Drives one gameplay banner by its `ID`, with enabling and disabling going through the same step.
 */
#include "game/ads/BannerGamePlayEnable.h"

#include "game/ads/AdsPlugin.h"

namespace game {

void BannerGamePlayEnable::Step(bool show) {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    if (show) {
        ads.requestGameBanner(ID);
        ads.showBannerAd(ID);
    } else {
        ads.hideBannerAd(ID);
    }
}

void BannerGamePlayEnable::OnEnable() {
    Step(EnableCheck);
}

void BannerGamePlayEnable::OnDisable() {
    // True means show here as well: a set `DisableCheck` brings the banner up on disabling.
    Step(DisableCheck);
}

void BannerGamePlayEnable::Describe(engine::TypeBuilder<BannerGamePlayEnable>& c) {
    c.FIELD(ID).FIELD(EnableCheck).FIELD(DisableCheck);
}

}  // namespace game
