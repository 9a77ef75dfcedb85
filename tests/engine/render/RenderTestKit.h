#pragma once
// Engines for the renderer's tests: headless ones with the visual types, and
// a windowed one on whatever display can be made (offscreen first, then a
// private Xvfb), skipped only when none can.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"

namespace rendertest {

using namespace engine;

/// A game engine (headless unless asked) with the render types and loaders.
inline std::unique_ptr<Engine> MakeEngine(const std::filesystem::path& assetsDir = {},
                                          bool headless = true) {
    RegisterRenderTypes();
    EngineOptions o;
    o.build = "";
    o.assetsDir = assetsDir;
    o.headless = headless;
    auto e = app::CreateGameEngine(o);
    AddRenderServices(*e);
    return e;
}

/// The text of the last error in an engine's log, or "".
inline std::string LastError(Engine& e) {
    const auto& lines = e.log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->level == Log::Level::Error) return it->text;
    return "";
}

/// Makes a display for GL once per test binary: SDL's offscreen driver, else
/// an Xvfb server of its own. Empty when it worked, else why not.
const std::string& PrepareDisplay();

/// A windowed engine with a renderer that draws only when asked.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    /// Loads a scene file and runs one frame; false when the load failed.
    bool Load(const std::filesystem::path& file);

    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
};

}  // namespace rendertest
