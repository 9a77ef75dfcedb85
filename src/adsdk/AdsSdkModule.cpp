/*
 * Makes the ad components known to the global type registry and gives an engine its ad network
 * service, built from catalogue.json in the ads folder of the assets directory.
 */
#include "adsdk/AdsSdkModule.h"

#include "adsdk/AdNetwork.h"
#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardBasedVideoAd.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace adsdk {

void RegisterAdsSdkTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Add<FullScreenAd>("FullScreenAd");
    r.Add<RewardBasedVideoAd>("RewardBasedVideoAd");
    r.Add<InterstitialAd>("InterstitialAd");
    r.Add<BannerView>("BannerView");
}

void AddAdsSdkServices(engine::Engine& engine) {
    // An engine that already has a network keeps it, so a repeated call changes nothing.
    if (AdNetwork::Find(engine)) return;
    engine.AddService(
        std::make_unique<AdNetwork>(engine, engine.options().assetsDir / "ads" / "catalogue.json"));
}

}  // namespace adsdk
