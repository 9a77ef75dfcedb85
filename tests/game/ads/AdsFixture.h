#pragma once
// A headless game engine with the remote ads switch on, stepped at 60 frames a
// second, and the wrapper's record read as scripts write it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"

namespace adstest {

class AdsTest : public ::testing::Test {
  protected:
    AdsTest() {
        engine = app::CreateGameEngine({});
        SetSwitch(1);
    }

    void SetSwitch(int value) { engine->store().SetInt("RemoteConfigCheck", value); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    game::AdsPlugin& ads() { return game::AdsPlugin::Instance(*engine); }
    adsdk::BannerView* banner(const std::string& slot) { return ads().banner(slot); }

    /// The wrapper's calls since the last clear, as `expect ads` prints them.
    std::string Calls() const {
        std::string out;
        for (const adsdk::AdCall& call : game::AdsPlugin::Record(*engine)) {
            out += (out.empty() ? "" : " ") +
                   std::string(call.api == adsdk::AdApi::RewardedVideo ? "rewarded." : "") +
                   call.op + "(";
            for (size_t i = 0; i < call.args.size(); ++i) {
                const std::string role = game::MediationSettings::RoleOf(call.args[i]);
                out += (i ? ", " : "") + (role.empty() ? call.args[i] : role);
            }
            out += ")";
        }
        return out;
    }
    void ClearCalls() { game::AdsPlugin::ClearRecord(*engine); }

    /// A new object of the active scene, inactive until `SetActive(true)`, so its
    /// components' fields can be set before they are enabled.
    engine::GameObject* Inactive(const std::string& name) {
        engine::GameObject* o = engine->scene().CreateObject(name);
        o->SetActive(false);
        return o;
    }

    int LogCount(const std::string& part) const {
        int n = 0;
        for (auto& l : engine->log().lines()) n += l.text.find(part) != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace adstest
