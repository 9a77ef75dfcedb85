#pragma once
#include <string>

#include "adsdk/AdRequest.h"
#include "adsdk/FullScreenAd.h"

namespace engine {
class Engine;
}

namespace adsdk {

/// The SDK's rewarded video: one per engine, living across scene changes.
/// Loads for an ad unit with a request; a shown video runs its count, pays
/// (OnAdCompleted) and closes (OnAdClosed).
class RewardBasedVideoAd : public FullScreenAd {
  public:
    RewardBasedVideoAd() : FullScreenAd(AdFormat::Rewarded, AdApi::RewardedVideo) {}

    /// The engine's rewarded-video object, found or created on first access.
    static RewardBasedVideoAd& Instance(engine::Engine& engine);

    /// Asks the network for a video for the ad unit.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);

    static void Describe(engine::TypeBuilder<RewardBasedVideoAd>& c);
};

}  // namespace adsdk
