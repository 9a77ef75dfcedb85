#pragma once
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/RewardedVideoButton.h"

namespace game {

class MainMenuDazoDudozav;

/// The menu's free-cash button: a rewarded-video button that goes through the
/// menu's own video operations, so one press asks the menu for a video and
/// ends in the menu's show (which logs its line and pays nothing by itself).
class FreeCashVideo : public RewardedVideoButton {
  public:
    engine::Ptr<MainMenuDazoDudozav> menu;

    static void Describe(engine::TypeBuilder<FreeCashVideo>& c);

  protected:
    adsdk::RewardBasedVideoAd* video() override;
    bool connected() const override { return menu != nullptr; }
    void Request() override;
    void Present() override;
};

}  // namespace game
