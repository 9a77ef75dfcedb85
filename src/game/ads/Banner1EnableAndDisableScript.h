#pragma once
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/BannerPlacement.h"

namespace game {

/// Places the small banner: flagged, it is up while the object is enabled;
/// unflagged, it is down while the object is enabled. Not in the hide-all and
/// show-all lists; its ShowAd and HideAd do nothing.
class Banner1EnableAndDisableScript : public BannerPlacement {
  public:
    bool ShowBanner = false;

    void ShowAd() override;
    void HideAd() override;

    static void Describe(engine::TypeBuilder<Banner1EnableAndDisableScript>& c);

  protected:
    bool flag() const override { return ShowBanner; }
    bool listed() const override { return false; }
    void RequestAndShow(AdsPlugin& ads) override;
    void Hide(AdsPlugin& ads) override;
};

}  // namespace game
