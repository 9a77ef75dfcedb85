#pragma once
#include "engine/core/Component.h"
#include "game/ads/AdsPlugin.h"

namespace game {

/// What the banner placements share: on enabling, a flagged placement asks
/// for its banner and an unflagged one hides it; on disabling the reverse.
/// A listed placement is in the wrapper's hide-all and show-all lists exactly
/// while it is enabled: it joins them before its banner step and leaves them
/// after it, and leaves them too when it is destroyed or unloaded, so the
/// lists never hold a placement that is gone.
class BannerPlacement : public engine::Component {
  public:
    /// Shows this placement's banner without a new request (the show-all list calls it).
    virtual void ShowAd() = 0;
    /// Hides this placement's banner (the hide-all list calls it).
    virtual void HideAd() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    /// The designer's flag: show while enabled (true) or while disabled (false).
    virtual bool flag() const = 0;
    /// Whether the placement goes into the hide-all and show-all lists.
    virtual bool listed() const { return true; }
    /// Request and show, and hide, of this placement's banner.
    virtual void RequestAndShow(AdsPlugin& ads) = 0;
    virtual void Hide(AdsPlugin& ads) = 0;

  private:
    void Join(AdsPlugin& ads);
    void Leave(AdsPlugin& ads);

    engine::Ptr<AdsPlugin> joined_;
};

}  // namespace game
