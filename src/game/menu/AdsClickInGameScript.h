#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// A clickable object that opens the web address the scene gives it.
class AdsClickInGameScript : public engine::Component {
  public:
    std::string ClickAds;

    /// Opens `ClickAds` (http and https only, like every address the game opens).
    void OpenGameOnClick();

    static void Describe(engine::TypeBuilder<AdsClickInGameScript>& c);
};

}  // namespace game
