#include "game/race/RaceTypes.h"

#include "engine/reflection/TypeRegistry.h"

namespace game {

void RegisterRaceTypes() {
    [[maybe_unused]] engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Race manager, rewards and preferences

    // Statistics, route and ranking

    // HUD and screens

    // Player input and opponents

    // Race extras (sound, cameras, name plates, replay)
}

}  // namespace game
