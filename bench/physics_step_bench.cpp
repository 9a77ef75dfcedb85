// Physics costs: one frame with one fixed step for a race's worth of kit craft
// driving on the water (the budget a phone-class frame leaves is a few ms),
// a pile of loose boxes, and the ray casts opponents and wheels make.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kit/VehicleController.h"

namespace {

using namespace engine;

constexpr float kStep = Time::kFixedDeltaTime;

std::unique_ptr<Engine> WaterScene() {
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    GameObject* water = e->scene().CreateObject("Water");
    water->SetLayer(Layers::kWater);
    water->transform().SetPosition({0, -0.5f, 0});
    water->AddComponent<BoxCollider>()->size = {4000, 1, 4000};
    return e;
}

// Craft in a grid, every one on full gas and weaving, as in a race start.
void BM_RaceOfCraft(benchmark::State& state) {
    auto e = WaterScene();
    const char* kinds[] = {"Opponents/OpponentSpeeder", "Opponents/OpponentRocket",
                           "Opponents/OpponentRacer"};
    std::vector<kit::VehicleController*> craft;
    for (int i = 0; i < state.range(0); ++i) {
        auto t = e->resources().Load<Template>(kinds[i % 3]);
        Vector3 at{static_cast<float>(i % 4) * 6.0f, 0.3f, static_cast<float>(i / 4) * 9.0f};
        craft.push_back(
            e->Instantiate(*t, at, Quaternion::identity())->GetComponent<kit::VehicleController>());
    }
    for (int f = 0; f < 100; ++f) e->Step(kStep);  // settle on the springs
    long long steps = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < craft.size(); ++i) {
            craft[i]->gasInput = 1;
            craft[i]->steerInput = std::sin(0.01f * static_cast<float>(steps + i));
        }
        e->Step(kStep);
        ++steps;
    }
    state.counters["sim_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(steps) * kStep, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceOfCraft)->Arg(1)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

// Loose boxes dropped in a heap: contacts and their events dominate.
void BM_FallingBoxes(benchmark::State& state) {
    auto e = WaterScene();
    auto* world = e->service<PhysicsWorld>();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = e->scene().CreateObject("Box" + std::to_string(i));
        g->transform().SetPosition({static_cast<float>(i % 5) * 1.1f,
                                    1.0f + static_cast<float>(i / 25),
                                    static_cast<float>((i / 5) % 5) * 1.1f});
        g->AddComponent<BoxCollider>();
        g->AddComponent<Rigidbody>();
    }
    for (auto _ : state) {
        world->FixedStep(kStep);
        world->AfterFixedStep();
    }
}
BENCHMARK(BM_FallingBoxes)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

// One ray against water and a field of craft hulls, as an opponent's sensor casts.
void BM_Raycast(benchmark::State& state) {
    auto e = WaterScene();
    auto* world = e->service<PhysicsWorld>();
    auto t = e->resources().Load<Template>("Opponents/OpponentRacer");
    for (int i = 0; i < 16; ++i)
        e->Instantiate(*t,
                       {static_cast<float>(i % 4) * 6.0f, 0.3f, static_cast<float>(i / 4) * 9.0f},
                       Quaternion::identity());
    e->Step(kStep);
    RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        x = x > 20 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(world->Raycast({x, 0.8f, -10}, {0, 0, 1}, 60, hit));
    }
}
BENCHMARK(BM_Raycast);

}  // namespace

BENCHMARK_MAIN();
