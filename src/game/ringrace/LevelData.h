#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace kit {
class VehicleController;
}

namespace game {

/// A ring-race level's data: the parent of its checkpoint route and the
/// opponents' craft controllers, released at GO.
class LevelData : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    int32_t TotalAiShips = 0;
    std::vector<Object> waypoints;
    std::vector<Object> SpawnPoint;
    Object checkWaypoint;
    std::vector<engine::Ptr<kit::VehicleController>> Shipscontrol;

    static void Describe(engine::TypeBuilder<LevelData>& c);
};

}  // namespace game
