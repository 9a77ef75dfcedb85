/*
 * Gathers the registration functions of the game's folders, so that start-up code needs one call
 * for the component types and one for the services. A folder whose function is not called here
 * stays unregistered by this route.
 */
#include "game/GameModule.h"

#include "game/ads/AdsTypes.h"
#include "game/craft/CraftTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/race/RaceTypes.h"
#include "game/ringrace/RingRaceTypes.h"
#include "game/scenery/SceneryTypes.h"
#include "game/state/StateTypes.h"
#include "game/traffic/TrafficTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterStateTypes();
    RegisterAdsTypes();
    RegisterMenuTypes();
    RegisterRaceTypes();
    RegisterCraftTypes();
    RegisterRingRaceTypes();
    RegisterTrafficTypes();
    RegisterSceneryTypes();
}
void AddGameServices(engine::Engine& engine) {
    AddAdsServices(engine);
}
}  // namespace game
