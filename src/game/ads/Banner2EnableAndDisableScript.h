#pragma once
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/BannerPlacement.h"

namespace game {

/// Places the big banner: flagged, it is up while the object is enabled;
/// unflagged, it is down while the object is enabled. In the hide-all and
/// show-all lists while enabled.
class Banner2EnableAndDisableScript : public BannerPlacement {
  public:
    bool ShowBigBanner = false;

    void ShowAd() override;
    void HideAd() override;

    static void Describe(engine::TypeBuilder<Banner2EnableAndDisableScript>& c);

  protected:
    bool flag() const override { return ShowBigBanner; }
    void RequestAndShow(AdsPlugin& ads) override;
    void Hide(AdsPlugin& ads) override;
};

}  // namespace game
