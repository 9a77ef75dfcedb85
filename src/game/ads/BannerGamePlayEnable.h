#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Places the gameplay banner of an ad unit (`ID`): on enabling, with
/// `EnableCheck` it is requested and shown, without it hidden; on disabling
/// the same by `DisableCheck`.
class BannerGamePlayEnable : public engine::Component {
  public:
    std::string ID;
    bool EnableCheck = false;
    bool DisableCheck = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<BannerGamePlayEnable>& c);

  private:
    void Step(bool show);
};

}  // namespace game
