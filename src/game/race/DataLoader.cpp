#include "game/race/DataLoader.h"

#include "game/race/RaceManager.h"

namespace game {

void DataLoader::LoadRacePreferences() {}

void DataLoader::Describe(engine::TypeBuilder<DataLoader>& c) {
    c.FIELD(player).FIELD(ResourceFolder).METHOD(LoadRacePreferences);
}

}  // namespace game
