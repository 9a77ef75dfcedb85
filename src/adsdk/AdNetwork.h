#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "adsdk/AdCatalogue.h"
#include "engine/core/EngineService.h"

namespace engine {
class Engine;
}

namespace adsdk {

/// Which layer of the ads stack an operation belongs to.
enum class AdApi { Wrapper, RewardedVideo, Interstitial, Banner, Sdk };

/// One operation of the ads stack, as its record lists it: the operation's
/// name and its arguments as text.
struct AdCall {
    AdApi api = AdApi::Wrapper;
    std::string op;
    std::vector<std::string> args;
};

/// The stand-in ad network of one engine: it serves the house ads of the
/// catalogue (personalised ones only after an initialisation with consent)
/// and keeps one record of every request and show of the ads stack, the SDK's
/// own and the game wrapper's, in the order they happened.
class AdNetwork : public engine::EngineService {
  public:
    /// A load completes this long after it was asked for, in unscaled seconds.
    static constexpr float kLoadSeconds = 0.3f;
    /// An open full-screen ad closes by itself this long after its count, headless.
    static constexpr float kMaxOpenSeconds = 5.0f;

    /// Reads the catalogue file; a bad or missing one is logged and serves nothing.
    AdNetwork(engine::Engine& engine, const std::filesystem::path& catalogueFile);

    /// The engine's network, or null when the engine was built without it.
    static AdNetwork* Find(engine::Engine& engine);

    /// Starts the network for an application; with consent it may serve personalised ads.
    void Initialize(const std::string& appId, bool personalisedAds);
    bool initialized() const { return initialized_; }
    /// Personalised ads may be served (the player consented at initialisation).
    bool personalisedAds() const { return personalised_; }

    /// The next house ad of a format; null with the reason in `why` when there is none.
    const HouseAd* Serve(AdFormat format, std::string& why);
    const std::optional<AdCatalogue>& catalogue() const { return catalogue_; }

    /// Appends one operation to the record, which keeps the last kMaxRecorded operations at
    /// least: it serves scripts and tests, and hours of play must not grow it without end.
    void Record(AdCall call) {
        if (calls_.size() >= 2 * kMaxRecorded)
            calls_.erase(calls_.begin(), calls_.begin() + kMaxRecorded);
        calls_.push_back(std::move(call));
    }
    static constexpr size_t kMaxRecorded = 1000;
    const std::vector<AdCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    /// Seconds on the network's clock: unscaled time, so a game pause holds no ad.
    double now() const;
    /// Open ads close by themselves (no player to press their close button):
    /// headless, or when scripts drive the game (`SetUnattended`).
    bool closesByItself() const;
    /// Nobody watches the screen: open ads close by themselves even in a window.
    void SetUnattended(bool unattended) { unattended_ = unattended; }

    /// Full-screen ads (interstitials and videos) open now; they open and close through here.
    int fullScreenOpen() const { return fullScreenOpen_; }
    void FullScreenOpened() { ++fullScreenOpen_; }
    void FullScreenClosed() {
        if (fullScreenOpen_ > 0) --fullScreenOpen_;
    }

  private:
    engine::Engine& engine_;
    std::optional<AdCatalogue> catalogue_;
    std::string catalogueError_;
    std::vector<AdCall> calls_;
    bool initialized_ = false;
    bool personalised_ = false;
    bool unattended_ = false;
    int fullScreenOpen_ = 0;
};

}  // namespace adsdk
