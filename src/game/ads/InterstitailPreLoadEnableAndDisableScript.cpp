/*
 * Requests the preloaded full-screen ad and at once asks to show it, on every enabling. The
 * identifier is read each time, so an overridden setting counts from the next enabling.
 */
#include "game/ads/InterstitailPreLoadEnableAndDisableScript.h"

#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"

namespace game {

void InterstitailPreLoadEnableAndDisableScript::OnEnable() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    ads.requestInterstitialPreLoadAd(MediationSettings::InterstitialPreLoadAdUnitId);
    ads.showInterstitialPreLoadAd(MediationSettings::InterstitialPreLoadAdUnitId);
}

void InterstitailPreLoadEnableAndDisableScript::Describe(
    engine::TypeBuilder<InterstitailPreLoadEnableAndDisableScript>&) {}

}  // namespace game
