/*
 * Loads the house ad catalogue once, at construction, and serves ads from it under the consent
 * last given to Initialize. A failed read does not stop the engine: the error is logged and kept,
 * and Serve then returns null with it as the reason.
 */
#include "adsdk/AdNetwork.h"

#include "engine/core/Engine.h"

namespace adsdk {

AdNetwork::AdNetwork(engine::Engine& engine, const std::filesystem::path& catalogueFile)
    : engine_(engine) {
    catalogue_ = AdCatalogue::Read(catalogueFile, catalogueError_);
    if (!catalogue_) engine_.log().Error("Ad network serves no ads: " + catalogueError_);
}

AdNetwork* AdNetwork::Find(engine::Engine& engine) {
    return engine.service<AdNetwork>();
}

void AdNetwork::Initialize(const std::string& appId, bool personalisedAds) {
    Record({AdApi::Sdk, "initialize", {appId, personalisedAds ? "true" : "false"}});
    initialized_ = true;
    personalised_ = personalisedAds;
}

const HouseAd* AdNetwork::Serve(AdFormat format, std::string& why) {
    if (!catalogue_) {
        why = "no ad catalogue (" + catalogueError_ + ")";
        return nullptr;
    }
    // Until Initialize has run, personalised_ is false, so personalised ads are held back by
    // default.
    const HouseAd* ad = catalogue_->Next(format, personalised_);
    if (!ad)
        why = std::string("no ") + (personalised_ ? "" : "non-personalised ") +
              AdCatalogue::FormatName(format) + " ad in the catalogue";
    return ad;
}

double AdNetwork::now() const {
    return engine_.time().unscaledTime();
}

bool AdNetwork::closesByItself() const {
    return unattended_ || engine_.options().headless;
}

}  // namespace adsdk
