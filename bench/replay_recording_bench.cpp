// The replay's memory and cost for a 5-racer race of 3 laps, recorded at the
// physics rate (50 steps a second). The figures that matter are the counters:
// MB held by the recording (budget 16 MB, the target is under 20 MB) and how
// coarse the recording had to become (steps per frame, 1 = every step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/race/ReplayRecording.h"

namespace {

using game::ReplayPose;
using game::ReplayRecording;

constexpr int kRacers = 5;
constexpr int kLaps = 3;
constexpr int kStepsPerSecond = 50;

ReplayPose Pose(int step, int racer) {
    const float t = static_cast<float>(step) / kStepsPerSecond;
    const float a = t * 0.1f + racer;
    return {{std::cos(a) * 300, 0.2f * std::sin(t), std::sin(a) * 300},
            engine::Quaternion::Euler(0, a * 57.3f, 2 * std::sin(t))};
}

// Argument: seconds per lap (90 s is a quick lap, 600 s a player who stops and dawdles).
void BM_RecordRace(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0)) * kLaps * kStepsPerSecond;
    std::vector<ReplayPose> poses(kRacers);
    ReplayRecording rec(kRacers);
    for (auto _ : state) {
        rec.Reset(kRacers);
        for (int s = 0; s < steps; ++s) {
            for (int r = 0; r < kRacers; ++r) poses[r] = Pose(s, r);
            rec.AddStep(poses);
        }
        benchmark::DoNotOptimize(rec.frameCount());
    }
    state.counters["MB"] = static_cast<double>(rec.bytes()) / (1024 * 1024);
    state.counters["frames"] = static_cast<double>(rec.frameCount());
    state.counters["stepsPerFrame"] = rec.stepsPerFrame();
    state.counters["minutes"] = steps / (60.0 * kStepsPerSecond);
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_RecordRace)->Arg(90)->Arg(180)->Arg(600)->Unit(benchmark::kMillisecond);

// One frame of playback: every racer's pose, blended between two kept frames.
void BM_PlaybackFrame(benchmark::State& state) {
    const int steps = 180 * kLaps * kStepsPerSecond;
    std::vector<ReplayPose> poses(kRacers);
    ReplayRecording rec(kRacers);
    for (int s = 0; s < steps; ++s) {
        for (int r = 0; r < kRacers; ++r) poses[r] = Pose(s, r);
        rec.AddStep(poses);
    }
    double at = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRacers; ++r) benchmark::DoNotOptimize(rec.Sample(r, at));
        at += 50.0 / 60.0;  // a 60 fps frame of a 50 Hz recording
        if (at > rec.lengthInSteps()) at = 0;
    }
}
BENCHMARK(BM_PlaybackFrame);

}  // namespace

BENCHMARK_MAIN();
