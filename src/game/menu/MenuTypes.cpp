/*
 * Puts the menu's component classes into the global type registry, each under a text name that
 * equals its class name.
 */
#include "game/menu/MenuTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/menu/AdsClickInGameScript.h"
#include "game/menu/CheckCompleteBtns.h"
#include "game/menu/FreeCashVideo.h"
#include "game/menu/LanguageText.h"
#include "game/menu/LevelLockCheck.h"
#include "game/menu/MainMenuDazoDudozav.h"
#include "game/menu/Menu.h"
#include "game/menu/PanelSwitch.h"
#include "game/menu/Turntable.h"
#include "game/menu/cp.h"
#include "game/menu/levelLoadingMenuStart.h"
#include "game/menu/varlow.h"

namespace game {

// The names are plain strings: renaming a class leaves its registered name as it was until the
// string is changed too, and a component class left out here gets no entry from this function.
void RegisterMenuTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Add<MainMenuDazoDudozav>("MainMenuDazoDudozav");
    r.Add<LevelLockCheck>("LevelLockCheck");
    r.Add<LanguageText>("LanguageText");
    r.Add<CheckCompleteBtns>("CheckCompleteBtns");
    r.Add<levelLoadingMenuStart>("levelLoadingMenuStart");
    r.Add<varlow>("varlow");
    r.Add<cp>("cp");
    r.Add<AdsClickInGameScript>("AdsClickInGameScript");
    r.Add<FreeCashVideo>("FreeCashVideo");
    r.Add<PanelSwitch>("PanelSwitch");
    r.Add<Turntable>("Turntable");
    r.Add<Menu>("Menu");
}

}  // namespace game
