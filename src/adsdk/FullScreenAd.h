#pragma once
#include <memory>
#include <optional>
#include <string>

#include "adsdk/AdCatalogue.h"
#include "adsdk/AdEvents.h"
#include "adsdk/AdLoad.h"
#include "adsdk/AdNetwork.h"
#include "adsdk/AdOverlay.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Listeners.h"

namespace adsdk {

/// An ad that covers the screen when shown (full-screen ad, rewarded video):
/// a load completes after a short wait, a shown ad runs its count and then
/// offers its close button; when there is no player to press it, the ad closes
/// by itself one frame later. Loading while one shows prepares the next.
/// Every load and show is recorded.
class FullScreenAd : public engine::Component {
  public:
    using Event = engine::Listeners<FullScreenAd&, const AdEventArgs&>;

    Event OnAdLoaded;
    engine::Listeners<FullScreenAd&, const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    Event OnAdOpening;
    /// The count ran out while the ad was open (rewarded videos pay on it).
    Event OnAdCompleted;
    Event OnAdClosed;

    ~FullScreenAd() override = 0;

    /// An ad is loaded and waits to be shown.
    bool IsLoaded() const { return loaded_.has_value(); }
    /// A load was asked for and has not completed.
    bool IsLoading() const { return load_.pending(); }
    /// An ad is open on screen.
    bool IsShowing() const { return showing_.has_value(); }
    /// Opens the loaded ad; does nothing (but is recorded) when none is loaded.
    void Show();
    /// Closes the open ad now, as its close button does.
    void Close();

    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<FullScreenAd>& c);

  protected:
    FullScreenAd(AdFormat format, AdApi api) : format_(format), api_(api) {}
    /// Starts a load for an ad unit (recorded as load(unit)).
    void BeginLoad(const std::string& adUnitId);

  private:
    AdNetwork* network() const;
    double now() const;
    void CompleteLoad();
    void Tick();

    void OpenPage();

    AdFormat format_;
    AdApi api_;
    AdLoad load_;
    std::optional<HouseAd> loaded_;
    std::optional<HouseAd> showing_;
    double countEnds_ = 0;
    double countSeconds_ = 1;
    bool completed_ = false;
    bool closeOffered_ = false;
    std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace adsdk
