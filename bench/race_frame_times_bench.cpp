// Every windowed frame of one whole race on the busiest level (the one with
// the most scene objects), from the frame after its load to its results: the
// countdown, the race, the finish with its store writes and sounds, the results
// screen's ads. Each frame is one frame step and one drawn frame at
// 1280 x 720; the counters are the median, the 99th percentile and the worst
// frame in milliseconds, against the 16.7 ms a 60 Hz screen allows. Run with
// SDL_VIDEODRIVER=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "app/GameSetup.h"
#include "app/RaceOptions.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

size_t ObjectCount(engine::Engine& e) {
    size_t n = 0;
    e.scene().ForEachObject([&](engine::GameObject&) { ++n; });
    return n;
}

int BusiestLevel() {
    engine::EngineOptions o;
    auto e = app::CreateGameEngine(o);
    int best = 1;
    size_t most = 0;
    for (int level = 1; level < static_cast<int>(e->buildScenes().size()); ++level) {
        e->LoadScene(level);
        e->ApplyPendingSceneLoad();
        if (size_t n = ObjectCount(*e); n > most) {
            most = n;
            best = level;
        }
    }
    return best;
}

void BM_WholeRaceWindowedFrames(benchmark::State& state) {
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-frame-bench", error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::RaceOptions race;
    race.level = std::to_string(BusiestLevel());
    race.laps = 1;
    engine::EngineOptions o;
    o.headless = false;
    o.dataDir = data->path();
    auto engine = app::CreateGameEngine(o);
    engine::WindowOptions w;
    w.drawEveryFrame = false;
    w.vsync = false;
    engine::Renderer* renderer = engine::AddWindowRenderer(*engine, w, error);
    if (!renderer) {
        state.SkipWithError("no OpenGL context (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    app::RaceSession session(race);
    std::ostringstream log;
    if (!session.Prepare(*engine, log)) {
        state.SkipWithError("the level did not load as a race");
        return;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    std::vector<double> ms;
    for (auto _ : state) {
        bool racing = true;
        double total = 0;
        while (racing) {
            const auto start = std::chrono::steady_clock::now();
            engine->Step(kFrame);
            racing = session.AfterFrame(*engine, log);
            renderer->DrawFrame();
            renderer->Finish();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            total += took.count();
            ms.push_back(took.count() * 1000);
        }
        state.SetIterationTime(total);
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    state.SetLabel(engine->scene().name() + ", " + renderer->description());
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = ms.back();
    state.counters["results"] = session.reachedResults() ? 1 : 0;
}
// One iteration is the whole race.
BENCHMARK(BM_WholeRaceWindowedFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
