/*
 * Loads the deployment's settings from a JSON file into a map of texts and passes the ad values on
 * to `MediationSettings`. The constructor parses the file, logs what is wrong and applies the
 * result even when nothing could be read. Later changes go through `Override`, which applies the
 * values again, so the static copies follow the map.
 */
#include "game/ads/DeploymentSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"
#include "game/ads/MediationSettings.h"

namespace game {
namespace {

using json = engine::JsonLines::json;

// Turns a JSON scalar into text: 320 becomes "320", true becomes "true". Null, arrays and objects
// give nullopt, which makes `Parse` reject the whole file.
std::optional<std::string> ValueText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Tested before `is_number`, which is true for integers too; what is left for `dump` is the
    // floating-point numbers.
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

}  // namespace

// The list is built once, on first use. The ad unit names come from
// `MediationSettings::AdUnits()`, so a unit added there becomes a known and expected setting here
// without a second edit.
const std::vector<std::string>& DeploymentSettings::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"AdAppId"};
        for (const auto& unit : MediationSettings::AdUnits()) n.push_back(unit.role);
        for (const char* s : {"banner1Size",
                              "banner2Size",
                              "ExtraBigBannerSizeSmall",
                              "BannerGamePlay",
                              "banner1Position",
                              "banner2Position",
                              "ExtraBigbannerLeftPosition",
                              "ExtraBigbannerRightPosition",
                              "BannerGamePlayPosition",
                              "StorePageUrl",
                              "SharedStorePageUrl",
                              "ShareText",
                              "DeveloperPageUrl",
                              "PrivacyPolicyUrl",
                              "FacebookShareEndpoint",
                              "GooglePlusShareEndpoint",
                              "TwitterShareEndpoint",
                              "GameUrl",
                              "PromoGameOneUrl",
                              "PromoGameTwoUrl",
                              "PromoGameThreeUrl",
                              "PromoGameFourUrl",
                              "PromoGameFiveUrl",
                              "PromoGameSixUrl",
                              "PromoGameSevenUrl",
                              "PromoGameEightUrl",
                              "RemoteConfigSource",
                              "ShowAdsAndroidDefault"})
            n.push_back(s);
        return n;
    }();
    return names;
}

bool DeploymentSettings::IsKnown(std::string_view name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

// A missing name is no failure: the map is still returned and the name appended to `missing`,
// which is not cleared first. Names outside `Names()` are kept in the map without complaint.
std::optional<std::map<std::string, std::string, std::less<>>> DeploymentSettings::Parse(
    std::string_view text, const std::string& file, std::string& error,
    std::vector<std::string>& missing) {
    std::string why;
    int line = 0;
    std::optional<json> doc = engine::JsonLines::Parse(text, why, line);
    if (!doc) {
        error = file + ":" + std::to_string(line) + ": " + why;
        return std::nullopt;
    }
    if (!doc->is_object()) {
        error = file + ":1: the settings must be one object of names and values";
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> out;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        // Meta keys are skipped before their value is looked at, so they may hold any kind of JSON
        // value.
        if (engine::JsonLines::IsMeta(it.key())) continue;
        std::optional<std::string> value = ValueText(it.value());
        if (!value) {
            error = file + ":" + std::to_string(engine::JsonLines::KeyLine(*doc, it.key())) +
                    ": \"" + it.key() + "\" must be a text, a number or true/false";
            return std::nullopt;
        }
        out[it.key()] = std::move(*value);
    }
    for (const std::string& name : Names())
        if (!out.count(name)) missing.push_back(name);
    return out;
}

DeploymentSettings::DeploymentSettings(engine::Engine& engine, const std::filesystem::path& file) {
    auto text = engine::Files::ReadText(file);
    std::string error;
    std::vector<std::string> missing;
    auto parsed = text ? Parse(*text, file.string(), error, missing) : std::nullopt;
    // `Parse` was not run in this case, so `error` is still empty and gets its text here for the
    // log call below.
    if (!text) error = file.string() + ": cannot read the deployment settings";
    if (parsed)
        values_ = std::move(*parsed);
    else
        engine.log().Error(error);
    if (parsed && !missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        engine.log().Error(file.string() + ": deployment settings missing: " + list);
    }
    // A new engine is a new run: the ad settings start from this deployment's values.
    MediationSettings::Apply(*this);
    // Reset here and not in `Apply`, because `Override` calls `Apply` too and must not withdraw
    // consent in the middle of a run.
    MediationSettings::userConsent = false;
}

DeploymentSettings* DeploymentSettings::Find(engine::Engine& engine) {
    return engine.service<DeploymentSettings>();
}

// Returns a reference, so the fallback is a static string that outlives the call. A reference to a
// stored value sees the new text after an `Override` of that name.
const std::string& DeploymentSettings::Get(std::string_view name) const {
    static const std::string empty;
    auto it = values_.find(name);
    return it == values_.end() ? empty : it->second;
}

// Checks against `Names()`, not the map: a known name missing from the file can be set, while an
// extra name from the file is refused.
bool DeploymentSettings::Override(std::string_view name, std::string value) {
    if (!IsKnown(name)) return false;
    values_[std::string(name)] = std::move(value);
    MediationSettings::Apply(*this);
    return true;
}

}  // namespace game
