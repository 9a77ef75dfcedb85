#pragma once

namespace engine {
class Engine;
}
namespace adsdk {
/// Registers the SDK's component types (banners, full-screen ads, rewarded video).
void RegisterAdsSdkTypes();
/// Adds the stand-in ad network (catalogue and record) to an engine.
void AddAdsSdkServices(engine::Engine& engine);
}  // namespace adsdk
