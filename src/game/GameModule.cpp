#include "game/GameModule.h"

namespace game {
void RegisterGameTypes() {}
void AddGameServices(engine::Engine&) {}
}  // namespace game
