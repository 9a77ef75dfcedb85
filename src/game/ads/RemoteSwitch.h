#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineService.h"

namespace engine {
class Engine;
class TextFetch;
}  // namespace engine

namespace game {

/// The remote switch for advertising. At start-up it writes
/// "RemoteConfigCheck" (1 ads may be shown, 0 not) from the last value it
/// fetched (kept in the store under "ShowAdsAndroid"), or from the deployment's
/// `ShowAdsAndroidDefault` when it never fetched one, and fetches the remote
/// boolean "ShowAdsAndroid" anew from `RemoteConfigSource` (a file, or an
/// http or https address) off the main thread. A good answer is kept and
/// written at once; an unreachable source or a malformed answer leaves the
/// value as it was, with one log line.
class RemoteSwitch : public engine::EngineService {
  public:
    /// How long a web source may take before it counts as unreachable.
    static constexpr float kTimeoutSeconds = 3;
    /// The store key of the last value fetched (1 or 0).
    static constexpr char kCacheKey[] = "ShowAdsAndroid";

    explicit RemoteSwitch(engine::Engine& engine);
    ~RemoteSwitch() override;

    /// The engine's switch, or null when the engine was built without it.
    static RemoteSwitch* Find(engine::Engine& engine);

    /// Writes "RemoteConfigCheck" from the kept value or the default and starts the fetch.
    void Start(float timeoutSeconds = kTimeoutSeconds);
    /// A fetch is on its way.
    bool fetching() const { return fetch_ != nullptr; }
    /// Applies the answer of the fetch once it is there.
    void BeginFrame() override;

    /// Reads an answer: a JSON object whose "ShowAdsAndroid" is true or false
    /// (or the text "true" or "false"); nullopt with the reason otherwise.
    static std::optional<bool> ParseAnswer(std::string_view text, std::string& why);

  private:
    bool Fallback() const;
    void Write(bool showAds);
    void Apply(const std::string& text);

    engine::Engine& engine_;
    std::unique_ptr<engine::TextFetch> fetch_;
};

}  // namespace game
