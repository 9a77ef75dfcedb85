/*
 * Registers the circuit race's components with the engine's global type registry, each under a
 * string name. RegisterRaceTypes makes one Add call per class on the single shared registry, so it
 * has to run before anything asks for one of these components by name. Add is a template
 * instantiated with each class, which is why the header of each component is included here.
 */
#include "game/race/RaceTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/race/Brakezone.h"
#include "game/race/CameraManager.h"
#include "game/race/Checkpoint.h"
#include "game/race/DataLoader.h"
#include "game/race/EngineSound.h"
#include "game/race/InputManager.h"
#include "game/race/MobileControlManager.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/RacerName.h"
#include "game/race/RacerPointer.h"
#include "game/race/RaceUI.h"
#include "game/race/RankManager.h"
#include "game/race/ReplayManager.h"
#include "game/race/SoundManager.h"
#include "game/race/Statistics.h"
#include "game/race/UIButton.h"
#include "game/race/WaypointCircuit.h"

namespace game {

void RegisterRaceTypes() {
    // The string, not the C++ identifier, is the name a lookup uses. Renaming a class therefore
    // leaves lookups working as long as its string stays the same, while changing a string breaks
    // code or data that still uses the old one.
    [[maybe_unused]] engine::TypeRegistry& r = engine::TypeRegistry::Global();
    // Race manager, rewards and preferences
    r.Add<RaceManager>("RaceManager");
    r.Add<DataLoader>("DataLoader");

    // Statistics, route and ranking
    r.Add<Statistics>("Statistics");
    r.Add<Checkpoint>("Checkpoint");
    r.Add<WaypointCircuit>("WaypointCircuit");
    r.Add<ProgressTracker>("ProgressTracker");
    r.Add<RankManager>("RankManager");

    // HUD and screens
    r.Add<RaceUI>("RaceUI");

    // Player input and opponents
    r.Add<PlayerControl>("PlayerControl");
    r.Add<InputManager>("InputManager");
    r.Add<MobileControlManager>("MobileControlManager");
    r.Add<UIButton>("UIButton");
    r.Add<OpponentControl>("OpponentControl");
    r.Add<Brakezone>("Brakezone");

    // Race extras (sound, cameras, name plates, replay)
    r.Add<SoundManager>("SoundManager");
    r.Add<EngineSound>("EngineSound");
    r.Add<CameraManager>("CameraManager");
    r.Add<RacerName>("RacerName");
    r.Add<RacerPointer>("RacerPointer");
    r.Add<ReplayManager>("ReplayManager");
}

}  // namespace game
