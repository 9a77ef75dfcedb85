#pragma once
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/BannerPlacement.h"

namespace game {

/// Places the right extra big banner: flagged, it is up while the object is
/// enabled; unflagged, it is down while the object is enabled. In the
/// hide-all and show-all lists while enabled.
class ExtraBigBannerRightEnableAndDisableScript : public BannerPlacement {
  public:
    bool ShowExtraBigBanner = false;

    void ShowAd() override;
    void HideAd() override;

    static void Describe(engine::TypeBuilder<ExtraBigBannerRightEnableAndDisableScript>& c);

  protected:
    bool flag() const override { return ShowExtraBigBanner; }
    void RequestAndShow(AdsPlugin& ads) override;
    void Hide(AdsPlugin& ads) override;
};

}  // namespace game
