#include "game/GameModule.h"

#include "game/ads/AdsTypes.h"
#include "game/menu/MenuTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterAdsTypes();
    RegisterMenuTypes();
}
void AddGameServices(engine::Engine& engine) {
    AddAdsServices(engine);
}
}  // namespace game
