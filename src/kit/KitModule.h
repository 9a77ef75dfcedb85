#pragma once

namespace engine {
class Engine;
}
namespace kit {
/// Registers the vehicle kit's component types.
void RegisterKitTypes();
void AddKitServices(engine::Engine& engine);
}  // namespace kit
