#pragma once
#include <string>

#include "adsdk/AdRequest.h"
#include "adsdk/FullScreenAd.h"

namespace engine {
class GameObject;
}

namespace adsdk {

/// A full-screen ad for one ad unit: load it, then show it when loaded.
class InterstitialAd : public FullScreenAd {
  public:
    std::string adUnitId;

    InterstitialAd() : FullScreenAd(AdFormat::Interstitial, AdApi::Interstitial) {}

    /// A new ad for the unit on an object of its own under `parent`.
    static InterstitialAd& Create(engine::GameObject& parent, const std::string& adUnitId);

    /// Asks the network for an ad for this ad unit.
    void LoadAd(const AdRequest& request);

    static void Describe(engine::TypeBuilder<InterstitialAd>& c);
};

}  // namespace adsdk
