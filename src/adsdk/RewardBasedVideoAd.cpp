/*
 * Keeps the rewarded video in the engine's persistent scene and hands its loads to the base class.
 */
#include "adsdk/RewardBasedVideoAd.h"

#include "engine/core/Engine.h"

namespace adsdk {

RewardBasedVideoAd& RewardBasedVideoAd::Instance(engine::Engine& engine) {
    if (auto* found = engine.persistentScene().FindObjectOfType<RewardBasedVideoAd>())
        return *found;
    engine::GameObject* holder = engine.persistentScene().CreateObject("RewardBasedVideoAd");
    return *holder->AddComponent<RewardBasedVideoAd>();
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    // The unit comes with the call, so one object can serve several units in turn.
    BeginLoad(adUnitId);
}

void RewardBasedVideoAd::Describe(engine::TypeBuilder<RewardBasedVideoAd>& c) {
    c.base<FullScreenAd>();
}

}  // namespace adsdk
