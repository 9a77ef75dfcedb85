#include "game/ads/AdsTypes.h"

#include "adsdk/AdsSdkModule.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/MediationSettings.h"

namespace game {

void RegisterAdsTypes() {
    adsdk::RegisterAdsSdkTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Add<MediationSettings>("MediationSettings");
    r.Add<AdsPlugin>("AdsPlugin");
}

void AddAdsServices(engine::Engine& engine) {
    if (!DeploymentSettings::Find(engine))
        engine.AddService(std::make_unique<DeploymentSettings>(
            engine, engine.options().assetsDir / "config" / "deployment.json"));
    adsdk::AddAdsSdkServices(engine);
}

}  // namespace game
