/*
 * Puts a full-screen ad on a child object named after its ad unit, and leaves loading and showing
 * to the base class.
 */
#include "adsdk/InterstitialAd.h"

#include "engine/core/Engine.h"

namespace adsdk {

InterstitialAd& InterstitialAd::Create(engine::GameObject& parent, const std::string& adUnitId) {
    engine::GameObject* holder =
        parent.scene()->CreateObject("InterstitialAd " + adUnitId, &parent);
    auto* ad = holder->AddComponent<InterstitialAd>();
    ad->adUnitId = adUnitId;
    return *ad;
}

void InterstitialAd::LoadAd(const AdRequest&) {
    // Uses the unit held at the time of the call; the request is not read.
    BeginLoad(adUnitId);
}

void InterstitialAd::Describe(engine::TypeBuilder<InterstitialAd>& c) {
    c.base<FullScreenAd>().FIELD(adUnitId);
}

}  // namespace adsdk
