// Physics costs: the kit loop scene as a race sees it (six craft lapping
// the waypoints through trigger gates among floating debris), one frame with
// one fixed step each; a race's worth of kit craft driving on the water (the
// budget a phone-class frame leaves is a few ms), a pile of loose boxes, and
// the ray casts opponents and wheels make.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "kit/Floater.h"
#include "kit/VehicleController.h"
#include "kit/WaypointDriver.h"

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

// Counts what passes through a gate, so the run shows the gates are used.
class GateCounter : public Component {
  public:
    static inline long long enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    static void Describe(TypeBuilder<GateCounter>&) {}
};

// Floating debris is on a layer of its own that passes through the water
// surface collider: buoyancy holds it up, the craft still hit it.
constexpr int kDebrisLayer = 9;

std::unique_ptr<Engine> KitLoopRace() {
    TypeRegistry::Global().Add<GateCounter>("GateCounter");
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    e->LoadSceneFile(std::string(WR_SOURCE_DIR) + "/tests/scenes/kit_loop.json");
    e->ApplyPendingSceneLoad();
    GameObject* lead = e->FindObject("Craft");
    auto* driver = lead ? lead->GetComponent<kit::WaypointDriver>() : nullptr;
    if (!driver || driver->waypoints.empty()) return nullptr;
    const auto loop = driver->waypoints;
    for (const auto& w : loop)
        if (!w) return nullptr;
    for (const char* idle : {"Player", "Opponent"})
        if (GameObject* g = e->FindObject(idle)) g->SetActive(false);
    const int n = static_cast<int>(loop.size());
    auto at = [&](int i) { return loop[((i % n) + n) % n]->transform().position(); };

    // Five more craft spread round the loop, each heading for its next waypoint.
    const char* kinds[] = {"Opponents/OpponentSpeeder", "Opponents/OpponentRocket",
                           "Opponents/OpponentRacer"};
    for (int i = 1; i < 6; ++i) {
        auto t = e->resources().Load<Template>(kinds[i % 3]);
        Vector3 p = at(i) + Vector3{0, 0.3f, 0};
        GameObject* c = e->Instantiate(*t, p, Quaternion::LookRotation(at(i + 1) - at(i)));
        auto* d = c->AddComponent<kit::WaypointDriver>();
        d->waypoints = loop;
        d->current = (i + 1) % n;
    }
    // Thirty gates across the course and fifty pieces of debris about it, on
    // the ellipse the scene's waypoints lie on.
    const float kPi = 3.14159265f;
    auto course = [](float a) { return Vector3{400 + 70 * std::sin(a), 0, 55 * std::cos(a)}; };
    for (int j = 0; j < 30; ++j) {
        float a = 2 * kPi * static_cast<float>(j) / 30;
        GameObject* g = e->scene().CreateObject("Gate" + std::to_string(j));
        g->transform().SetPositionAndRotation(
            course(a) + Vector3{0, 1, 0}, Quaternion::LookRotation(course(a + 0.01f) - course(a)));
        auto* box = g->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {40, 4, 1};
        g->AddComponent<GateCounter>();
    }
    e->service<PhysicsWorld>()->collisionMatrix().SetIgnore(kDebrisLayer, Layers::kWater, true);
    for (int k = 0; k < 50; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / 50;
        float out = static_cast<float>(k % 5) * 6 - 12;  // across the racing line
        Vector3 p = course(a) + Vector3{out * std::sin(a), 0, out * std::cos(a)};
        GameObject* d = e->scene().CreateObject("Debris" + std::to_string(k));
        d->SetLayer(kDebrisLayer);
        d->transform().SetPosition(p);
        d->AddComponent<BoxCollider>()->size = {1, 0.6f, 1};
        auto* rb = d->AddComponent<Rigidbody>();
        rb->mass = 30;
        rb->angularDrag = 1;
        d->AddComponent<kit::Floater>();
    }
    for (int f = 0; f < 50; ++f) e->Step(kStep);  // under way, debris settled
    return e;
}

// One frame of one fixed step: every FixedUpdate, the physics step and its
// events, then the frame's other phases (small in this scene).
void BM_KitLoopRaceStep(benchmark::State& state) {
    auto e = KitLoopRace();
    if (!e) {
        state.SkipWithError("tests/scenes/kit_loop.json has no Craft driving its waypoints");
        return;
    }
    const double timeBefore = e->time().fixedTime();
    GateCounter::enters = 0;
    for (auto _ : state) e->Step(kStep);
    const double steps = (e->time().fixedTime() - timeBefore) / kStep;
    state.counters["fixed_steps_per_frame"] =
        static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["gate_enters_per_s"] =
        static_cast<double>(GateCounter::enters) / (steps * kStep);
    state.counters["sim_seconds_per_second"] =
        benchmark::Counter(steps * kStep, benchmark::Counter::kIsRate);
    // The scene must still be a race at the end: craft lapping, debris afloat.
    int laps = 0, afloat = 0;
    for (auto* d : e->scene().FindObjectsOfType<kit::WaypointDriver>()) laps += d->laps;
    for (auto* f : e->scene().FindObjectsOfType<kit::Floater>())
        afloat += std::fabs(f->transform().position().y + 0.3f) < 0.5f;
    state.counters["laps_per_craft_per_minute"] = laps / 6.0 / (steps * kStep) * 60;
    state.counters["debris_afloat"] = afloat;
}
BENCHMARK(BM_KitLoopRaceStep)->Unit(benchmark::kMicrosecond);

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

// An opponent's sensor ray in the race scene: from a craft's nose ahead
// along its heading, between steps, as Update code casts them.
void BM_RaycastInRace(benchmark::State& state) {
    auto e = KitLoopRace();
    if (!e) {
        state.SkipWithError("tests/scenes/kit_loop.json has no Craft driving its waypoints");
        return;
    }
    auto* world = e->service<PhysicsWorld>();
    std::vector<Transform*> craft;
    for (auto* d : e->scene().FindObjectsOfType<kit::WaypointDriver>())
        craft.push_back(&d->transform());
    RaycastHit hit;
    size_t i = 0;
    long long hits = 0;
    for (auto _ : state) {
        const Transform& t = *craft[i++ % craft.size()];
        hits += world->Raycast(t.position() + t.forward() * 2.5f + Vector3{0, 0.5f, 0}, t.forward(),
                               60, hit);
    }
    state.counters["bodies"] = world->bodyCount();
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastInRace);

}  // namespace

BENCHMARK_MAIN();
