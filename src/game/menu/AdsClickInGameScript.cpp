/*
 * Hands the address held in a reflected field to the device when the click method runs.
 */
#include "game/menu/AdsClickInGameScript.h"

#include "engine/core/Engine.h"

namespace game {

void AdsClickInGameScript::OpenGameOnClick() {
    engine().device().OpenURL(ClickAds);
}

void AdsClickInGameScript::Describe(engine::TypeBuilder<AdsClickInGameScript>& c) {
    c.FIELD(ClickAds).METHOD(OpenGameOnClick);
}

}  // namespace game
