#pragma once

namespace engine {
class Engine;
/// Registers the engine's own component types (UI, audio, helpers) and asset loaders.
void RegisterEngineTypes();
/// Adds the headless services every engine has (UI events, audio model).
void AddEngineServices(Engine& engine);
}  // namespace engine
