#pragma once
#include <map>
#include <string>
#include <vector>

#include "adsdk/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/ads/AdCallbackList.h"

namespace adsdk {
class BannerView;
class InterstitialAd;
}  // namespace adsdk

namespace game {

/// The ad service wrapper: the one object through which the game asks for
/// ads, found or created on first access and kept across scene changes. Its
/// operations return at once and never fail towards the caller, and every
/// call is recorded. Nothing is requested or shown unless "RemoteConfigCheck"
/// reads 1; hiding always works, and while the switch is off no banner stays
/// up. The first request or show initialises the ad service with the stored
/// consent when nobody has called `initiliazePlugin`.
///
/// Banners: request prepares one (a new ad each time, the old one staying up
/// until it arrives), show puts it up as soon as it has an ad (a banner never
/// requested stays down until it is), hide takes it down and keeps its ad.
/// Full-screen ads: the preloaded kind shows only an ad that has finished
/// loading; the simple kind shows its ad as soon as it has loaded. Only one
/// full-screen ad is open at a time.
class AdsPlugin : public engine::Component {
  public:
    /// The engine's wrapper, found or created on first access.
    static AdsPlugin& Instance(engine::Engine& engine);

    /// Starts the ad service; with consent it may show personalised ads. A later call
    /// replaces the answer.
    void initiliazePlugin(bool consent);
    bool initialised() const { return initialised_; }
    /// The answer the service was last started with.
    bool personalisedAds() const { return personalisedAds_; }

    void requestInterstitialPreLoadAd(std::string adUnit);
    void showInterstitialPreLoadAd(std::string adUnit);
    void requestInterstitialAd(std::string adUnit);
    void showInterstitialAd(std::string adUnit);

    void requestBannerAd();
    void showBannerAd();
    void hideBannerAd();
    void requestBigBannerAd();
    void showBigBannerAd();
    void hideBigBannerAd();
    void requestExtraBigBannerAdLeft();
    void showExtraBigBannerAdLeft();
    void hideExtraBigBannerAdLeft();
    void requestExtraBigBannerAdRight();
    void showExtraBigBannerAdRight();
    void hideExtraBigBannerAdRight();
    /// The gameplay banner of an ad unit.
    void requestGameBanner(std::string id);
    void showBannerAd(std::string id);
    void hideBannerAd(std::string id);

    /// Calls every operation of the hide-all list.
    void hideAllAds();
    /// Calls every operation of the show-all list.
    void showAllAds();
    AdCallbackList& hideAllList() { return hideAll_; }
    AdCallbackList& showAllList() { return showAll_; }

    /// The banner of a role ("small", "big", "left", "right") or of a gameplay
    /// unit ("game " + id), or null when none was made yet.
    adsdk::BannerView* banner(const std::string& slot) const;
    /// The full-screen ad of a unit, or null when none was made yet.
    adsdk::InterstitialAd* interstitial(const std::string& adUnit) const;

    void Update() override;

    /// The wrapper's record: its own calls and the SDK's rewarded-video calls, in order.
    static std::vector<adsdk::AdCall> Record(engine::Engine& engine);
    /// Starts the record afresh.
    static void ClearRecord(engine::Engine& engine);

    static void Describe(engine::TypeBuilder<AdsPlugin>& c);

  private:
    struct BannerSlot {
        std::string key;
        std::string adUnitId;
        std::string size;
        std::string position;
    };
    static BannerSlot SmallBanner();
    static BannerSlot BigBanner();
    static BannerSlot LeftBanner();
    static BannerSlot RightBanner();
    static BannerSlot GameBanner(const std::string& id);

    void Note(const char* op, std::vector<std::string> args = {}) const;
    /// Whether ads may be asked for; initialises the service on the first yes.
    bool Allowed();
    bool SwitchOn() const;
    void InitialiseWithStoredConsent();
    void Initialise(bool consent);
    bool FullScreenOpen() const;

    adsdk::InterstitialAd& AdFor(const std::string& adUnit);
    void Preload(const std::string& adUnit);
    void ShowLoaded(adsdk::InterstitialAd& ad);
    void ShowPending();

    adsdk::BannerView& ViewFor(const BannerSlot& slot);
    void RequestBanner(const BannerSlot& slot);
    void ShowBanner(const BannerSlot& slot);
    void HideBanner(const BannerSlot& slot);
    void HideEveryBanner();

    bool initialised_ = false;
    bool personalisedAds_ = false;
    std::map<std::string, engine::Ptr<adsdk::InterstitialAd>> interstitials_;
    std::vector<std::string> showWhenLoaded_;
    std::map<std::string, engine::Ptr<adsdk::BannerView>> banners_;
    AdCallbackList hideAll_;
    AdCallbackList showAll_;
};

}  // namespace game
