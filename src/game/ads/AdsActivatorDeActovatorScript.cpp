/*
 * Runs the wrapper's hide-all list when enabled and its show-all list when disabled, creating the
 * wrapper if none exists yet.
 */
#include "game/ads/AdsActivatorDeActovatorScript.h"

#include "game/ads/AdsPlugin.h"

namespace game {

void AdsActivatorDeActovatorScript::OnEnable() {
    AdsPlugin::Instance(engine()).hideAllAds();
}

void AdsActivatorDeActovatorScript::OnDisable() {
    AdsPlugin::Instance(engine()).showAllAds();
}

void AdsActivatorDeActovatorScript::Describe(engine::TypeBuilder<AdsActivatorDeActovatorScript>&) {}

}  // namespace game
