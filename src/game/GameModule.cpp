#include "game/GameModule.h"

#include "game/ads/AdsTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/race/RaceTypes.h"
#include "game/traffic/TrafficTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterAdsTypes();
    RegisterMenuTypes();
    RegisterRaceTypes();
    RegisterTrafficTypes();
}
void AddGameServices(engine::Engine& engine) {
    AddAdsServices(engine);
}
}  // namespace game
