#pragma once
#include <map>
#include <string>
#include <vector>

#include "adsdk/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace adsdk {
class InterstitialAd;
}

namespace game {

/// The ad service wrapper: the one object through which the game asks for
/// ads, found or created on first access and kept across scene changes. Its
/// operations return at once and never fail towards the caller; they do
/// nothing unless "RemoteConfigCheck" reads 1, but every call is recorded.
class AdsPlugin : public engine::Component {
  public:
    /// The engine's wrapper, found or created on first access.
    static AdsPlugin& Instance(engine::Engine& engine);

    /// Starts loading a full-screen ad for the unit unless one is loaded or on its way.
    void requestInterstitialPreLoadAd(std::string adUnit);
    /// Shows the unit's full-screen ad if one has finished loading.
    void showInterstitialPreLoadAd(std::string adUnit);
    /// Starts the ad service with the player's answer on personalised ads. Later calls
    /// replace the answer; the house-ad network serves the same ads either way.
    void initiliazePlugin(bool consent);
    bool initialised() const { return initialised_; }
    /// The answer the service was last started with.
    bool personalisedAds() const { return personalisedAds_; }

    /// The wrapper's record: its own calls and the SDK's rewarded-video calls, in order.
    static std::vector<adsdk::AdCall> Record(engine::Engine& engine);
    /// Starts the record afresh.
    static void ClearRecord(engine::Engine& engine);

    static void Describe(engine::TypeBuilder<AdsPlugin>& c);

  private:
    void Note(const char* op, const std::string& arg) const;
    bool AdsAllowed() const;
    adsdk::InterstitialAd& AdFor(const std::string& adUnit);

    std::map<std::string, engine::Ptr<adsdk::InterstitialAd>> interstitials_;
    bool initialised_ = false;
    bool personalisedAds_ = false;
};

}  // namespace game
