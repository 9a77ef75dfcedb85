/*
 * Registers the level's data fields with the engine's type builder and holds no race logic.
 */
#include "game/ringrace/LevelData.h"

#include "kit/VehicleController.h"

namespace game {

void LevelData::Describe(engine::TypeBuilder<LevelData>& c) {
    c.FIELD(TotalAiShips)
        .FIELD(waypoints)
        .FIELD(SpawnPoint)
        .FIELD(checkWaypoint)
        .FIELD(Shipscontrol);
}

}  // namespace game
