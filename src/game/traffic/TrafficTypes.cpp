#include "game/traffic/TrafficTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/traffic/AIShipTextChange.h"
#include "game/traffic/AIStuntControl.h"
#include "game/traffic/AiShipWaterSplashController.h"
#include "game/traffic/DestroyeAIShips.h"
#include "game/traffic/MovingCar.h"
#include "game/traffic/PlayerTextChange.h"
#include "game/traffic/WaterAITraffic.h"
#include "game/traffic/trafficcontrol.h"

namespace game {

void RegisterTrafficTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Traffic boats and what moves or switches them
    r.Add<WaterAITraffic>("WaterAITraffic");
    r.Add<trafficcontrol>("trafficcontrol");
    r.Add<MovingCar>("MovingCar");
    r.Add<DestroyeAIShips>("DestroyeAIShips");

    // The opponents' air time, paint and splash; the player's paint holder
    r.Add<AIStuntControl>("AIStuntControl");
    r.Add<AIShipTextChange>("AIShipTextChange");
    r.Add<AiShipWaterSplashController>("AiShipWaterSplashController");
    r.Add<PlayerTextChange>("PlayerTextChange");
}

}  // namespace game
