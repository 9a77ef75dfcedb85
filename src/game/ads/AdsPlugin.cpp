#include "game/ads/AdsPlugin.h"

#include "adsdk/InterstitialAd.h"
#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"

namespace game {

AdsPlugin& AdsPlugin::Instance(engine::Engine& engine) {
    if (auto* found = engine.FindObjectOfType<AdsPlugin>()) return *found;
    engine::GameObject* holder = engine.persistentScene().CreateObject("AdsPlugin");
    return *holder->AddComponent<AdsPlugin>();
}

void AdsPlugin::Note(const char* op, const std::string& arg) const {
    if (auto* network = adsdk::AdNetwork::Find(engine()))
        network->Record({adsdk::AdApi::Wrapper, op, {arg}});
}

bool AdsPlugin::AdsAllowed() const {
    return store().GetInt(StoreKeys::RemoteConfigCheck) == 1;
}

adsdk::InterstitialAd& AdsPlugin::AdFor(const std::string& adUnit) {
    engine::Ptr<adsdk::InterstitialAd>& ad = interstitials_[adUnit];
    if (!ad) ad = &adsdk::InterstitialAd::Create(gameObject(), adUnit);
    return *ad;
}

void AdsPlugin::requestInterstitialPreLoadAd(std::string adUnit) {
    Note("requestInterstitialPreLoadAd", adUnit);
    if (!AdsAllowed()) return;
    adsdk::InterstitialAd& ad = AdFor(adUnit);
    if (!ad.IsLoaded() && !ad.IsLoading()) ad.LoadAd(adsdk::AdRequest::Builder().Build());
}

void AdsPlugin::showInterstitialPreLoadAd(std::string adUnit) {
    Note("showInterstitialPreLoadAd", adUnit);
    if (!AdsAllowed()) return;
    adsdk::InterstitialAd& ad = AdFor(adUnit);
    if (ad.IsLoaded()) ad.Show();
}

void AdsPlugin::initiliazePlugin(bool consent) {
    Note("initiliazePlugin", consent ? "true" : "false");
    initialised_ = true;
    personalisedAds_ = consent;
}

std::vector<adsdk::AdCall> AdsPlugin::Record(engine::Engine& engine) {
    std::vector<adsdk::AdCall> out;
    if (auto* network = adsdk::AdNetwork::Find(engine))
        for (const adsdk::AdCall& call : network->calls())
            if (call.api == adsdk::AdApi::Wrapper || call.api == adsdk::AdApi::RewardedVideo)
                out.push_back(call);
    return out;
}

void AdsPlugin::ClearRecord(engine::Engine& engine) {
    if (auto* network = adsdk::AdNetwork::Find(engine)) network->ClearCalls();
}

void AdsPlugin::Describe(engine::TypeBuilder<AdsPlugin>& c) {
    c.METHOD(requestInterstitialPreLoadAd)
        .METHOD(showInterstitialPreLoadAd)
        .METHOD(initiliazePlugin)
        .field("initialised", &AdsPlugin::initialised_)
        .field("personalisedAds", &AdsPlugin::personalisedAds_);
}

}  // namespace game
