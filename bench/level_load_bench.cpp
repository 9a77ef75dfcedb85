// How long a race level takes to load, as the menu loads it: a fresh engine showing the
// menu (nothing of the level read before), the race set up in the store for five racers,
// then the level read, built and started in the menu's place. Headless (files, objects,
// components, physics) and with the renderer (the level's glyphs too), for each of the
// twelve levels. Target: 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/GameSetup.h"
#include "app/RaceOptions.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoreKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

void StoreRace(engine::Engine& engine) {
    namespace Keys = game::StoreKeys;
    engine::SettingsStore& s = engine.store();
    s.SetInt(Keys::AiRacerNoDb, 5);
    s.SetInt(Keys::LapNoDb, 3);
    s.SetString(Keys::PlayerVehicle, "Speeder");
}

void LoadLevel(benchmark::State& state, bool windowed) {
    const int level = static_cast<int>(state.range(0));
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-load-bench", error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string name;
    for (auto _ : state) {
        engine::EngineOptions o;
        o.dataDir = data->path();
        o.headless = !windowed;
        auto engine = app::CreateGameEngine(o);
        if (windowed) {
            engine::WindowOptions w;
            w.drawEveryFrame = false;
            w.vsync = false;
            if (!engine::AddWindowRenderer(*engine, w, error)) {
                state.SkipWithError(
                    "no OpenGL context (set SDL_VIDEODRIVER=offscreen without a "
                    "display)");
                return;
            }
        }
        StoreRace(*engine);
        engine->LoadScene(0);
        engine->ApplyPendingSceneLoad();
        const auto start = Clock::now();
        const bool loaded = engine->LoadScene(level);
        engine->ApplyPendingSceneLoad();
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!loaded || engine->scene().buildIndex() != level) {
            state.SkipWithError("the level did not load");
            return;
        }
        state.SetIterationTime(took.count());
        name = engine->scene().name();
    }
    state.SetLabel(name);
}

void BM_LevelLoad(benchmark::State& state) {
    LoadLevel(state, false);
}
BENCHMARK(BM_LevelLoad)
    ->DenseRange(1, 12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

void BM_LevelLoadWindowed(benchmark::State& state) {
    LoadLevel(state, true);
}
BENCHMARK(BM_LevelLoadWindowed)
    ->DenseRange(1, 12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
