#pragma once

namespace engine {
class Engine;
}
namespace game {
/// Registers the ad wrapper's types, the placements and the ads SDK's.
void RegisterAdsTypes();
/// Adds the deployment settings, the ad network and the remote ads switch to an engine.
void AddAdsServices(engine::Engine& engine);
/// The game's start-up step of the remote ads switch (scripts and tests leave it off,
/// so their store starts empty).
void StartRemoteSwitch(engine::Engine& engine);
}  // namespace game
