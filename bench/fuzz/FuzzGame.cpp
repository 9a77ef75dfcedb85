/*
 * Sets up the game's engine, then quiets it for fuzzing.
 */
#include "FuzzGame.h"

#include "app/GameSetup.h"

namespace fuzz {

std::unique_ptr<engine::Engine> MakeQuietEngine(const std::string& build) {
    engine::EngineOptions o;
    o.build = build;
    o.headless = true;
    // Fixed, so that a failing input can be replayed.
    o.seed = 1;
    auto e = app::CreateGameEngine(std::move(o));
    e->log().SetEcho(engine::Log::Echo::None);
    e->device().SetLaunchUrls(false);
    // Drops what setup logged.
    e->log().Clear();
    return e;
}

}  // namespace fuzz
