// Frame-step overhead: the engine's own cost per component per frame, with
// empty Updates, and with many delayed calls pending far in the future.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
using namespace engine;

class EmptyUpdate : public Component {
  public:
    void Update() override {}
    void Later() {}
    static void Describe(TypeBuilder<EmptyUpdate>& c) { c.METHOD(Later); }
};

std::unique_ptr<Engine> MakeEngine(int objects) {
    TypeRegistry::Global().Add<EmptyUpdate>("EmptyUpdate");
    EngineOptions o;
    o.build = "";
    auto e = std::make_unique<Engine>(o);
    for (int i = 0; i < objects; ++i)
        e->scene().CreateObject("o" + std::to_string(i))->AddComponent<EmptyUpdate>();
    e->Step();
    return e;
}

void BM_FrameStep1000EmptyUpdates(benchmark::State& state) {
    auto e = MakeEngine(1000);
    for (auto _ : state) e->Step();
    // Per component per frame, in the counter's own unit (ns when read as a time).
    state.counters["ns_per_component"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep1000EmptyUpdates);

void BM_FrameStepWith10000PendingCalls(benchmark::State& state) {
    auto e = MakeEngine(1000);
    auto* c = e->scene().FindObjectOfType<EmptyUpdate>();
    for (int i = 0; i < 10000; ++i) c->Invoke("Later", 1000.0f + static_cast<float>(i));
    for (auto _ : state) e->Step();
    state.counters["ns_per_component"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStepWith10000PendingCalls);

void BM_DelayedCallsDueEachFrame(benchmark::State& state) {
    auto e = MakeEngine(1);
    auto* c = e->scene().FindObjectOfType<EmptyUpdate>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) c->Invoke("Later", 0);
        e->Step();
    }
}
BENCHMARK(BM_DelayedCallsDueEachFrame);

}  // namespace

BENCHMARK_MAIN();
