/*
 * Registers the component types and builds an engine from the modules, going in both passes from
 * the engine's own through render, physics and kit to the game.
 */
#include "app/GameSetup.h"

#include "engine/core/EngineModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "game/GameModule.h"
#include "kit/KitModule.h"

namespace app {

void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    kit::RegisterKitTypes();
    game::RegisterGameTypes();
}

std::unique_ptr<engine::Engine> CreateGameEngine(engine::EngineOptions options) {
    // Runs on each call, so a caller need not register the types first.
    RegisterGameTypes();
    auto e = std::make_unique<engine::Engine>(std::move(options));
    engine::AddEngineServices(*e);
    engine::AddRenderServices(*e);
    engine::AddPhysicsServices(*e);
    kit::AddKitServices(*e);
    game::AddGameServices(*e);
    return e;
}

}  // namespace app
