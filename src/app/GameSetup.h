#pragma once
#include <memory>

#include "engine/core/Engine.h"

namespace app {
/// Registers every component type of the game (idempotent), without making an engine.
void RegisterGameTypes();
/// An engine with every component type registered and every service added:
/// the same set-up for the game, the script runner, tests and benchmarks.
std::unique_ptr<engine::Engine> CreateGameEngine(engine::EngineOptions options);
}  // namespace app
