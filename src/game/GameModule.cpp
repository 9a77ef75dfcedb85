#include "game/GameModule.h"

#include "game/ads/AdsTypes.h"
#include "game/craft/CraftTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/race/RaceTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterAdsTypes();
    RegisterMenuTypes();
    RegisterRaceTypes();
    RegisterCraftTypes();
}
void AddGameServices(engine::Engine& engine) {
    AddAdsServices(engine);
}
}  // namespace game
