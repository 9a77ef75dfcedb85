#pragma once

namespace engine {
class Engine;
/// Registers the UI widget types.
void RegisterUiTypes();
/// Adds the UI event service (pointer routing) to an engine.
void AddUiServices(Engine& engine);
}  // namespace engine
