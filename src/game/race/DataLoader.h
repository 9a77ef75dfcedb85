#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Copies the stored race preferences (craft, name, laps, racers, difficulty,
/// race type) into the race manager while the race scene is created.
class DataLoader : public engine::Component {
  public:
    engine::Ptr<engine::GameObject> player;
    std::string ResourceFolder = "PlayerVehicles/";

    /// Writes every stored preference into the race manager's instance.
    void LoadRacePreferences();

    static void Describe(engine::TypeBuilder<DataLoader>& c);
};

}  // namespace game
