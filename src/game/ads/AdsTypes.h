#pragma once

namespace engine {
class Engine;
}
namespace game {
/// Registers the ad wrapper's types and the ads SDK's.
void RegisterAdsTypes();
/// Adds the deployment settings and the ad network to an engine.
void AddAdsServices(engine::Engine& engine);
}  // namespace game
