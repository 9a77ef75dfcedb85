#include "app/GameSetup.h"

#include "engine/EngineModule.h"
#include "engine/physics/PhysicsModule.h"
#include "game/GameModule.h"
#include "kit/KitModule.h"

namespace app {

std::unique_ptr<engine::Engine> CreateGameEngine(engine::EngineOptions options) {
    engine::RegisterEngineTypes();
    engine::RegisterPhysicsTypes();
    kit::RegisterKitTypes();
    game::RegisterGameTypes();
    auto e = std::make_unique<engine::Engine>(std::move(options));
    engine::AddEngineServices(*e);
    engine::AddPhysicsServices(*e);
    kit::AddKitServices(*e);
    game::AddGameServices(*e);
    return e;
}

}  // namespace app
