/*
 * Wires the game's ad code into an engine in three separate steps: the types go into the one
 * global registry, the services into the engine passed in, and the remote switch is started by a
 * call of its own. Adding the services does not start the switch, so the start step has to come
 * after them to have any effect.
 */
#include "game/ads/AdsTypes.h"

#include "adsdk/AdsSdkModule.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/ads/AdsActivatorDeActovatorScript.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/Banner1EnableAndDisableScript.h"
#include "game/ads/Banner2EnableAndDisableScript.h"
#include "game/ads/BannerGamePlayEnable.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/ExtraBigBannerLeftEnableAndDisableScript.h"
#include "game/ads/ExtraBigBannerRightEnableAndDisableScript.h"
#include "game/ads/InGameAdsScript.h"
#include "game/ads/InterstitailPreLoadEnableAndDisableScript.h"
#include "game/ads/InterstitailSimpleEnableAndDisableScript.h"
#include "game/ads/MediationSettings.h"
#include "game/ads/RemoteSwitch.h"
#include "game/ads/RewardedVideoButton.h"

namespace game {

void RegisterAdsTypes() {
    adsdk::RegisterAdsSdkTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Add<MediationSettings>("MediationSettings");
    r.Add<AdsPlugin>("AdsPlugin");
    r.Add<RewardedVideoButton>("RewardedVideoButton");
    r.Add<Banner1EnableAndDisableScript>("Banner1EnableAndDisableScript");
    r.Add<Banner2EnableAndDisableScript>("Banner2EnableAndDisableScript");
    r.Add<ExtraBigBannerLeftEnableAndDisableScript>("ExtraBigBannerLeftEnableAndDisableScript");
    r.Add<ExtraBigBannerRightEnableAndDisableScript>("ExtraBigBannerRightEnableAndDisableScript");
    r.Add<BannerGamePlayEnable>("BannerGamePlayEnable");
    r.Add<InterstitailPreLoadEnableAndDisableScript>("InterstitailPreLoadEnableAndDisableScript");
    r.Add<InterstitailSimpleEnableAndDisableScript>("InterstitailSimpleEnableAndDisableScript");
    r.Add<AdsActivatorDeActovatorScript>("AdsActivatorDeActovatorScript");
    r.Add<InGameAdsScript>("InGameAdsScript");
}

void AddAdsServices(engine::Engine& engine) {
    // Constructing the settings reads the file, refills `MediationSettings` and sets its
    // `userConsent` back to false. The check keeps a second call from doing that again and losing
    // overrides. A new instance comes before the SDK's services, so the ad unit identifiers are
    // filled in by then.
    if (!DeploymentSettings::Find(engine))
        engine.AddService(std::make_unique<DeploymentSettings>(
            engine, engine.options().assetsDir / "config" / "deployment.json"));
    adsdk::AddAdsSdkServices(engine);
    if (!RemoteSwitch::Find(engine)) engine.AddService(std::make_unique<RemoteSwitch>(engine));
}

void StartRemoteSwitch(engine::Engine& engine) {
    // Without the service this does nothing, so it may be called on an engine that never had the
    // ad services added.
    if (auto* remote = RemoteSwitch::Find(engine)) remote->Start();
}

}  // namespace game
