#include "game/menu/MenuLinks.h"

#include "engine/core/Engine.h"
#include "game/ads/DeploymentSettings.h"

namespace game::MenuLinks {

void Open(engine::Engine& engine, const char* settingName) {
    const DeploymentSettings* settings = DeploymentSettings::Find(engine);
    // The device refuses anything but http and https and logs why.
    engine.device().OpenURL(settings ? settings->Get(settingName) : std::string());
}

}  // namespace game::MenuLinks
