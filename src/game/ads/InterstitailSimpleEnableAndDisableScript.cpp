/*
 * Requests the simple full-screen ad and then asks to show it, on every enabling, with the
 * identifier `MediationSettings` holds at that moment. Disabling has no step here.
 */
#include "game/ads/InterstitailSimpleEnableAndDisableScript.h"

#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"

namespace game {

void InterstitailSimpleEnableAndDisableScript::OnEnable() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    ads.requestInterstitialAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
    ads.showInterstitialAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void InterstitailSimpleEnableAndDisableScript::Describe(
    engine::TypeBuilder<InterstitailSimpleEnableAndDisableScript>&) {}

}  // namespace game
