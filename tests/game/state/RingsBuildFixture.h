#pragma once
// A headless game engine on the ring build with an empty store, run in frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"

namespace ringstest {

class RingsBuildTest : public ::testing::Test {
  protected:
    RingsBuildTest() {
        engine::EngineOptions options;
        options.build = "rings";
        engine = app::CreateGameEngine(options);
    }

    /// Loads the build's scene of that index at once (the runner's `load`).
    void Load(int index) {
        ASSERT_TRUE(engine->LoadScene(index));
        engine->ApplyPendingSceneLoad();
        engine->Step();
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine->Step();
    }
    engine::AudioSystem& audio() { return *engine->service<engine::AudioSystem>(); }
    /// What a ring race leaves behind from its pause, complete or failed screen.
    void LeaveARaceStopped() {
        engine->time().SetTimeScale(0);
        audio().SetPaused(true);
        engine->device().SetBusy(true);
    }
    int LogCount(const std::string& text) const {
        int n = 0;
        for (auto& l : engine->log().lines()) n += l.text == text;
        return n;
    }
    std::string AdCalls() const {
        std::string out;
        for (const adsdk::AdCall& call : game::AdsPlugin::Record(*engine)) {
            out += (out.empty() ? "" : " ") + call.op + "(";
            for (const std::string& arg : call.args) out += arg;
            out += ")";
        }
        return out;
    }
    const std::string& sceneName() const { return engine->scene().name(); }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace ringstest
