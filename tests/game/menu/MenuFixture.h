#pragma once
// A headless game engine on the circuit build, run in frames, with the menu's
// controller at hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "game/menu/MainMenuDazoDudozav.h"

namespace menutest {

class MenuTest : public ::testing::Test {
  protected:
    MenuTest() { engine = app::CreateGameEngine({}); }

    /// Loads the build's scene of that index at once (the runner's `load`).
    void Load(int index) {
        ASSERT_TRUE(engine->LoadScene(index));
        engine->ApplyPendingSceneLoad();
        engine->Step();
    }
    /// Loads a scene file outside the build.
    void LoadFile(const std::string& file) {
        ASSERT_TRUE(engine->LoadSceneFile(file));
        engine->ApplyPendingSceneLoad();
        engine->Step();
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine->Step();
    }
    game::MainMenuDazoDudozav& menu() {
        auto* m = engine->FindObjectOfType<game::MainMenuDazoDudozav>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    bool LogHas(const std::string& text) const {
        for (auto& l : engine->log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace menutest
