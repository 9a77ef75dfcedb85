/*
 * Adds the ring race's components to the engine's global type registry, each under a string
 * spelled like its class. It creates no component: it hands over the class together with its name,
 * so it has to run before anything looks one of these types up in the registry. The strings are
 * literals, separate from the C++ names, so renaming a class does not change its registered name.
 * A new ring race component needs its own header and its own Add call here.
 */
#include "game/ringrace/RingRaceTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/ringrace/AIcheckpoint.h"
#include "game/ringrace/AiRingsGenerator.h"
#include "game/ringrace/CameraController.h"
#include "game/ringrace/CarPositioning.h"
#include "game/ringrace/EasyDifficultyTrigger.h"
#include "game/ringrace/GameManager.h"
#include "game/ringrace/LevelData.h"
#include "game/ringrace/RaceRankShow.h"
#include "game/ringrace/RaceStartNumber.h"
#include "game/ringrace/RingsGenerator.h"
#include "game/ringrace/StartCamAnimationz.h"
#include "game/ringrace/checkpointa.h"
#include "game/ringrace/gamefinishscript.h"

namespace game {

void RegisterRingRaceTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Manager, rings and the finish line
    r.Add<GameManager>("GameManager");
    r.Add<RingsGenerator>("RingsGenerator");
    r.Add<AiRingsGenerator>("AiRingsGenerator");
    r.Add<gamefinishscript>("gamefinishscript");

    // Start sequence and cameras
    r.Add<StartCamAnimationz>("StartCamAnimationz");
    r.Add<RaceStartNumber>("RaceStartNumber");
    r.Add<CameraController>("CameraController");

    // Routes and level data
    r.Add<LevelData>("LevelData");
    r.Add<checkpointa>("checkpointa");
    r.Add<AIcheckpoint>("AIcheckpoint");
    r.Add<EasyDifficultyTrigger>("EasyDifficultyTrigger");

    // Positions
    r.Add<CarPositioning>("CarPositioning");
    r.Add<RaceRankShow>("RaceRankShow");
}

}  // namespace game
