#pragma once
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/BannerPlacement.h"

namespace game {

/// Places the left extra big banner. Unlike its right-hand twin it never asks
/// for its banner itself: flagged, enabling does nothing and disabling hides
/// it; unflagged, enabling hides it and disabling does nothing. The banner
/// comes up only through the show-all list. In the hide-all and show-all
/// lists while enabled.
class ExtraBigBannerLeftEnableAndDisableScript : public BannerPlacement {
  public:
    bool ShowExtraBigBanner = false;

    void ShowAd() override;
    void HideAd() override;

    static void Describe(engine::TypeBuilder<ExtraBigBannerLeftEnableAndDisableScript>& c);

  protected:
    bool flag() const override { return ShowExtraBigBanner; }
    void RequestAndShow(AdsPlugin& ads) override;
    void Hide(AdsPlugin& ads) override;
};

}  // namespace game
