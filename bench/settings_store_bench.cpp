// Settings store costs: a write-through set on a real file (the budget is
// 50 µs per set) and a read from memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temp directory, with the ~60 keys a played game has.
class TempStore {
  public:
    explicit TempStore(const char* name)
        : dir_(fs::temp_directory_path() /
               ("wr-store-bench-" + std::to_string(getpid()) + "-" + name)),
          store_(log_) {
        fs::remove_all(dir_);
        store_.Open((dir_ / "circuit.db").string());
        for (int i = 0; i < 60; ++i) store_.SetInt("Key" + std::to_string(i), i);
    }
    ~TempStore() {
        store_.OpenInMemory();  // close the file before removing it
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    engine::SettingsStore& store() { return store_; }
    bool ok() const { return store_.persistent() && log_.lines().empty(); }

  private:
    fs::path dir_;
    engine::Log log_;
    engine::SettingsStore store_;
};

void BM_SetInt(benchmark::State& state) {
    TempStore t("setint");
    int32_t v = 0;
    for (auto _ : state) t.store().SetInt("CashDB", ++v);
    if (!t.ok()) state.SkipWithError("store not persistent");
}
BENCHMARK(BM_SetInt);

// Many distinct keys: the table grows while it is written.
void BM_SetIntNewKeys(benchmark::State& state) {
    TempStore t("setintnew");
    int32_t v = 0;
    for (auto _ : state) t.store().SetInt("EUnlockedLevel" + std::to_string(++v), 1);
    if (!t.ok()) state.SkipWithError("store not persistent");
}
BENCHMARK(BM_SetIntNewKeys);

void BM_SetString(benchmark::State& state) {
    TempStore t("setstring");
    const std::string values[] = {"True", "False"};
    int i = 0;
    for (auto _ : state) t.store().SetString("Sound Status", values[++i & 1]);
    if (!t.ok()) state.SkipWithError("store not persistent");
}
BENCHMARK(BM_SetString);

// Rewriting the value a key already holds: SQLite finds the page unchanged
// and commits without writing a WAL frame.
void BM_SetStringUnchanged(benchmark::State& state) {
    TempStore t("setunchanged");
    for (auto _ : state) t.store().SetString("BestTimeLevel 3 Race", "01:23:45");
    if (!t.ok()) state.SkipWithError("store not persistent");
}
BENCHMARK(BM_SetStringUnchanged);

// The budget is per set, so the tail matters as much as the mean: the
// background checkpointer keeps WAL checkpoints out of the set that crosses
// 1000 frames.
void BM_SetIntLatencyTail(benchmark::State& state) {
    TempStore t("tail");
    std::vector<double> us;
    us.reserve(1 << 16);
    int32_t v = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        t.store().SetInt("CashDB", ++v);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (!t.ok()) state.SkipWithError("store not persistent");
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}
BENCHMARK(BM_SetIntLatencyTail)->Iterations(20000);

void BM_SetThenSave(benchmark::State& state) {
    TempStore t("save");
    const std::string values[] = {"True", "False"};
    int i = 0;
    for (auto _ : state) {
        t.store().SetString("Vibration", values[++i & 1]);
        t.store().Save();
    }
    if (!t.ok()) state.SkipWithError("store not persistent");
}
BENCHMARK(BM_SetThenSave);

void BM_GetInt(benchmark::State& state) {
    TempStore t("getint");
    t.store().SetInt("CashDB", 15000);
    const std::string key = "CashDB";
    for (auto _ : state) benchmark::DoNotOptimize(t.store().GetInt(key));
}
BENCHMARK(BM_GetInt);

void BM_GetIntAbsent(benchmark::State& state) {
    TempStore t("getabsent");
    const std::string key = "HUnlockedLevel12";
    for (auto _ : state) benchmark::DoNotOptimize(t.store().GetInt(key));
}
BENCHMARK(BM_GetIntAbsent);

}  // namespace

BENCHMARK_MAIN();
