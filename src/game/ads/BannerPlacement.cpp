/*
 * Runs the shared enable and disable sequence of the banner placements, leaving the banner calls
 * to the subclasses.
 */
#include "game/ads/BannerPlacement.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"

namespace game {

void BannerPlacement::Join(AdsPlugin& ads) {
    if (!listed()) return;
    ads.hideAllList().Add(*this, [this] { HideAd(); });
    ads.showAllList().Add(*this, [this] { ShowAd(); });
    // Stays null for an unlisted placement, so `OnDestroy` skips it.
    joined_ = &ads;
}

void BannerPlacement::Leave(AdsPlugin& ads) {
    ads.hideAllList().Remove(*this);
    ads.showAllList().Remove(*this);
    joined_ = nullptr;
}

void BannerPlacement::OnEnable() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    Join(ads);
    if (flag())
        RequestAndShow(ads);
    else
        Hide(ads);
}

void BannerPlacement::OnDisable() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    // The flag is read afresh, so a change made while enabled decides what disabling does.
    if (flag())
        Hide(ads);
    else
        RequestAndShow(ads);
    Leave(ads);
}

void BannerPlacement::OnDestroy() {
    // Disabling has taken it out already; this makes sure whatever way it goes.
    if (AdsPlugin* ads = joined_) Leave(*ads);
}

}  // namespace game
