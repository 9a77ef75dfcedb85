#pragma once

namespace engine {
class Engine;
}
namespace game {
/// Registers every game component type (one explicit list per folder).
void RegisterGameTypes();
void AddGameServices(engine::Engine& engine);
}  // namespace game
