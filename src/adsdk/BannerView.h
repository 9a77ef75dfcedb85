#pragma once
#include <memory>
#include <optional>
#include <string>

#include "adsdk/AdCatalogue.h"
#include "adsdk/AdEvents.h"
#include "adsdk/AdLoad.h"
#include "adsdk/AdRequest.h"
#include "adsdk/AdSize.h"
#include "adsdk/BannerOverlay.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Listeners.h"

namespace adsdk {

class AdNetwork;

/// A banner of one ad unit at a fixed size and position. A load completes
/// after a short wait; the banner is on the screen while it is shown and has
/// an ad, so showing before the load completes puts it up once it does, and
/// hiding keeps the ad for the next show. A new load keeps the old ad up until
/// the new one arrives. Tapping it opens the advertised game's page. Loads,
/// shows, hides and taps are recorded.
class BannerView : public engine::Component {
  public:
    using Event = engine::Listeners<BannerView&, const AdEventArgs&>;

    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;

    Event OnAdLoaded;
    engine::Listeners<BannerView&, const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    /// The player tapped the banner.
    Event OnAdOpening;

    /// A new banner for the unit on an object of its own under `parent`.
    static BannerView& Create(engine::GameObject& parent, const std::string& adUnitId, AdSize size,
                              AdPosition position);

    /// Asks the network for an ad for this unit.
    void LoadAd(const AdRequest& request);
    /// Puts the banner up (now if it has an ad, else once one loads).
    void Show();
    /// Takes it down, keeping its ad.
    void Hide();
    /// Taps the banner, as its button does.
    void Click();

    bool IsLoaded() const { return ad_.has_value(); }
    bool IsLoading() const { return load_.pending(); }
    /// Asked to be up (whether or not it has an ad yet).
    bool IsShown() const { return shown_; }
    /// Up on the screen: shown and with an ad.
    bool IsVisible() const { return shown_ && ad_.has_value(); }
    /// The ad it shows, or null.
    const HouseAd* ad() const { return ad_ ? &*ad_ : nullptr; }
    /// Its rectangle on the screen (while it has an ad), for a tap.
    engine::GameObject* frame() const { return overlay_ ? overlay_->frame() : nullptr; }

    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<BannerView>& c);

  private:
    AdNetwork* network() const;
    double now() const;
    void Record(const char* op, const std::string& arg) const;
    void CompleteLoad();
    void Refresh();

    AdLoad load_;
    std::optional<HouseAd> ad_;
    bool shown_ = false;
    std::unique_ptr<BannerOverlay> overlay_;
};

}  // namespace adsdk
