// The race as `wakerace race` plays it: five racers, three laps of the busiest
// level (BusiestLevel.h), headless. The whole race as simulated seconds per wall second on one core,
// one mid-race frame's game logic (Update, delayed calls, routines,
// LateUpdate) without the physics step, and a sensor ray in the race scene.
// Targets: a race at 700 simulated seconds per second or more; a frame's
// logic under 160 us; a ray under 1 us. The same frame with its sound on
// OpenAL (a loopback device, mixed in the frame as a device's thread would)
// costs the frame no more than a few per cent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "BusiestLevel.h"
#include "app/GameSetup.h"
#include "app/RaceRunner.h"
#include "app/RaceSession.h"
#include "app/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/EngineService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/race/Statistics.h"

namespace {

using Clock = std::chrono::steady_clock;

app::RaceOptions BusiestRace() {
    app::RaceOptions o;
    o.level = std::to_string(benchlevels::kBusiestLevel);
    return o;
}

// Stamps the frame's phases: the engine calls services after the fixed steps
// and after LateUpdate, so the stretch between is the frame's game logic.
class PhaseClock : public engine::EngineService {
  public:
    void BeginFrame() override { begin = fixedEnd = Clock::now(); }
    void AfterFixedStep() override { fixedEnd = Clock::now(); }
    void LateFrame() override { late = Clock::now(); }
    Clock::time_point begin, fixedEnd, late;
};

struct Race {
    explicit Race(const app::RaceOptions& o, bool heard = false) : data(MakeData()), session(o) {
        if (!data) return;
        engine = app::CreateGameEngine(app::HeadlessEngineOptions(o, data->path()));
        if (heard && !AttachSound()) {
            engine.reset();
            return;
        }
        std::ostringstream err;
        if (!session.Prepare(*engine, err)) engine.reset();
    }
    // Before the scene loads, so that every voice plays on the device.
    bool AttachSound() {
        std::string error;
        auto backend = engine::OpenAlBackend::OpenLoopback(engine->log(), 44100, error);
        if (!backend) return false;
        sound = backend.get();
        engine->service<engine::AudioSystem>()->SetBackend(std::move(backend));
        return true;
    }
    // False once the race is over.
    bool Frame() {
        engine->Step();
        return session.AfterFrame(*engine, progress);
    }

    static std::optional<app::TempDirectory> MakeData() {
        std::string error;
        return app::TempDirectory::Create("wakerace-race-bench", error);
    }

    std::optional<app::TempDirectory> data;
    app::RaceSession session;
    std::unique_ptr<engine::Engine> engine;
    engine::OpenAlBackend* sound = nullptr;
    std::ostringstream progress;
};

// A race some way past GO, every racer under way.
std::unique_ptr<Race> MidRace(PhaseClock** clock = nullptr, bool heard = false) {
    auto race = std::make_unique<Race>(BusiestRace(), heard);
    if (!race->engine) return nullptr;
    if (clock) *clock = &race->engine->AddService(std::make_unique<PhaseClock>());
    while (race->engine->time().time() < 60)
        if (!race->Frame()) return nullptr;
    return race;
}

void BM_HeadlessRace(benchmark::State& state) {
    double sim = 0, wall = 0;
    for (auto _ : state) {
        Race race{BusiestRace()};
        if (!race.engine) {
            state.SkipWithError("the busiest level did not load as a race");
            return;
        }
        const auto start = Clock::now();
        while (race.Frame()) {
        }
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        if (!race.session.reachedResults()) {
            state.SkipWithError("the race did not reach its results");
            return;
        }
        sim += race.session.simulatedSeconds();
        wall += took.count();
    }
    state.counters["sim_s_per_wall_s"] = sim / wall;
    state.counters["sim_s"] = sim / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// One frame mid-race; the time counted is from the last fixed step's end to
// LateUpdate's end (the physics step and FixedUpdate are counted apart).
void BM_RaceFrameLogic(benchmark::State& state) {
    PhaseClock* clock = nullptr;
    auto race = MidRace(&clock);
    if (!race) {
        state.SkipWithError("the busiest level did not run as a race");
        return;
    }
    double frameUs = 0, fixedUs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!race->Frame()) {
            state.SkipWithError("the race ended while measured");
            return;
        }
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(clock->late - clock->fixedEnd).count());
        frameUs += std::chrono::duration<double, std::micro>(end - start).count();
        fixedUs += std::chrono::duration<double, std::micro>(clock->fixedEnd - clock->begin).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["whole_frame_us"] = frameUs / n;
    state.counters["fixed_steps_us"] = fixedUs / n;
}
BENCHMARK(BM_RaceFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(3000)->UseManualTime();

// The same frame with the race's sound on OpenAL: every craft's hum placed in
// 3-D and followed (its gain, pitch and direction sent each frame), and the
// frame's 1/60 s of sound mixed, which a device does on its own thread.
void BM_RaceFrameWithSound(benchmark::State& state) {
    auto race = MidRace(nullptr, true);
    if (!race) {
        state.SkipWithError("the busiest level did not run as a race with an OpenAL loopback device");
        return;
    }
    std::vector<float> mixed(2 * 735);
    double mixUs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!race->Frame()) {
            state.SkipWithError("the race ended while measured");
            return;
        }
        const auto framed = Clock::now();
        race->sound->Render(mixed.data(), 735);
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(framed - start).count());
        mixUs += std::chrono::duration<double, std::micro>(end - framed).count();
    }
    state.counters["mix_us"] = mixUs / static_cast<double>(state.iterations());
    state.counters["voices"] = static_cast<double>(race->sound->voiceCount());
}
BENCHMARK(BM_RaceFrameWithSound)->Unit(benchmark::kMicrosecond)->Iterations(3000)->UseManualTime();

// A sensor ray from each racer's nose along its heading, mid-race, as the
// computer drivers cast them between steps.
void BM_RaycastInRaceScene(benchmark::State& state) {
    auto race = MidRace();
    if (!race) {
        state.SkipWithError("the busiest level did not run as a race");
        return;
    }
    auto* world = race->engine->service<engine::PhysicsWorld>();
    struct Ray {
        engine::Vector3 from, dir;
    };
    std::vector<Ray> rays;
    for (auto* s : race->engine->scene().FindObjectsOfType<game::Statistics>()) {
        const engine::Transform& t = s->transform();
        rays.push_back({t.position() + engine::Vector3{0, 0.6f, 0} + t.forward() * 2.5f,
                        t.forward()});
    }
    engine::RaycastHit hit;
    size_t i = 0;
    long long hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ % rays.size()];
        hits += world->Raycast(r.from, r.dir, 40, hit);
    }
    state.counters["bodies"] = world->bodyCount();
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastInRaceScene);

}  // namespace

BENCHMARK_MAIN();
