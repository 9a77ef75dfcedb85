// Every windowed frame of one whole race on the busiest level (BusiestLevel.h),
// from the frame after its load to its results: the countdown, the race, the finish with its store writes and sounds, the results
// screen's ads. Each frame is one frame step and one drawn frame at
// 1280 x 720; the counters are the median, the 99th percentile and the worst
// frame in milliseconds, against the 16.7 ms a 60 Hz screen allows. Run with
// SDL_VIDEODRIVER=offscreen where there is no display; the ten worst frames
// are listed on stderr with their race time and frame step time, to find what
// stalls them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "BusiestLevel.h"
#include "app/GameSetup.h"
#include "app/RaceOptions.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

void BM_WholeRaceWindowedFrames(benchmark::State& state) {
    std::string error;
    auto data = app::TempDirectory::Create("wakerace-frame-bench", error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::RaceOptions race;
    race.level = std::to_string(benchlevels::kBusiestLevel);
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
    std::vector<double> when;    // the race time of each frame
    std::vector<double> stepMs;  // of which the frame step (the rest is drawing)
    for (auto _ : state) {
        bool racing = true;
        double total = 0;
        while (racing) {
            const auto start = std::chrono::steady_clock::now();
            when.push_back(engine->time().time());
            engine->Step(kFrame);
            racing = session.AfterFrame(*engine, log);
            stepMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            renderer->DrawFrame();
            renderer->Finish();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            total += took.count();
            ms.push_back(took.count() * 1000);
        }
        state.SetIterationTime(total);
    }
    if (ms.empty()) return;
    std::vector<size_t> order(ms.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const size_t listed = std::min<size_t>(10, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(listed),
                      order.end(), [&](size_t a, size_t b) { return ms[a] > ms[b]; });
    for (size_t i = 0; i < listed; ++i)
        std::fprintf(stderr, "worst frame %zu at %.2f s: %.1f ms, step %.1f ms\n", order[i],
                     when[order[i]], ms[order[i]], stepMs[order[i]]);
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
