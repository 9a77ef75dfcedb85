/*
 * Keeps a stored yes-or-no for showing ads in step with a remote value. Start first writes a
 * fallback, then opens a fetch; BeginFrame polls that fetch and passes a good result to Apply,
 * which parses the text and updates two store keys. A non-null fetch_ marks a round in progress,
 * and each finished round clears it.
 */
#include "game/ads/RemoteSwitch.h"

#include "engine/core/Engine.h"
#include "engine/device/TextFetch.h"
#include "engine/reflection/JsonLines.h"
#include "game/ads/DeploymentSettings.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

RemoteSwitch::RemoteSwitch(engine::Engine& engine) : engine_(engine) {}

RemoteSwitch::~RemoteSwitch() = default;

RemoteSwitch* RemoteSwitch::Find(engine::Engine& engine) {
    return engine.service<RemoteSwitch>();
}

std::optional<bool> RemoteSwitch::ParseAnswer(std::string_view text, std::string& why) {
    int line = 0;
    std::optional<engine::JsonLines::json> doc = engine::JsonLines::Parse(text, why, line);
    if (!doc) {
        why = "not JSON: " + why;
        return std::nullopt;
    }
    if (!doc->is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto it = doc->find(kCacheKey);
    if (it == doc->end()) {
        why = "no \"ShowAdsAndroid\"";
        return std::nullopt;
    }
    if (it->is_boolean()) return it->get<bool>();
    // The text must match exactly: "true" gives true, while "True" or the number 1 falls through
    // to the error below.
    if (it->is_string() && (*it == "true" || *it == "false")) return *it == "true";
    why = "\"ShowAdsAndroid\" is neither true nor false";
    return std::nullopt;
}

// The kept value when there is one, else the deployment's default (true unless it says false).
bool RemoteSwitch::Fallback() const {
    engine::SettingsStore& store = engine_.store();
    // HasKey separates a kept 0 from no value at all: a kept 0 returns false here and the
    // deployment's default isn't consulted.
    if (store.HasKey(kCacheKey)) return store.GetInt(kCacheKey) != 0;
    auto* settings = DeploymentSettings::Find(engine_);
    return !settings || settings->Get("ShowAdsAndroidDefault") != "false";
}

void RemoteSwitch::Write(bool showAds) {
    engine_.store().SetInt(StoreKeys::RemoteConfigCheck, showAds ? 1 : 0);
}

void RemoteSwitch::Start(float timeoutSeconds) {
    // Written before the source is looked up, so the key holds a value even when there is nothing
    // to fetch.
    Write(Fallback());
    // Drops a fetch left from an earlier Start, so its answer can't be applied later, even if the
    // source is now empty.
    fetch_.reset();
    auto* settings = DeploymentSettings::Find(engine_);
    const std::string source = settings ? settings->Get("RemoteConfigSource") : std::string();
    if (source.empty()) return;
    fetch_ = std::make_unique<engine::TextFetch>(source, timeoutSeconds);
}

void RemoteSwitch::Apply(const std::string& text) {
    std::string why;
    std::optional<bool> value = ParseAnswer(text, why);
    if (!value) {
        // Uses fetch_ for the source name, so Apply must run before BeginFrame clears it.
        engine_.log().Warning("Remote config: malformed answer from " + fetch_->source() + " (" +
                              why + "); ShowAdsAndroid stays " + Flag(Fallback()));
        return;
    }
    // The cached copy is what Fallback reads at the next Start; Write sets the value for this run.
    engine_.store().SetInt(kCacheKey, *value ? 1 : 0);
    Write(*value);
    engine_.log().Info("Remote config: ShowAdsAndroid = " + Flag(*value));
}

void RemoteSwitch::BeginFrame() {
    if (!fetch_) return;
    std::optional<engine::TextFetch::Result> result = fetch_->Poll();
    if (!result) return;
    if (result->ok)
        Apply(result->text);
    else
        engine_.log().Warning("Remote config: " + result->error + "; ShowAdsAndroid stays " +
                              Flag(Fallback()));
    // Cleared after success and failure alike, so nothing is fetched again until Start is called.
    fetch_.reset();
}

}  // namespace game
