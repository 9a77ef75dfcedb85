#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/RaceOptions.h"
#include "app/StuckClock.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace game {
class ProgressTracker;
class Statistics;
}  // namespace game

namespace app {

/// One racer's line of the results table.
struct RaceResult {
    int position = 0;
    std::string name;
    std::string craft;
    std::string bestLap;
    std::string totalTime;
    bool finished = false;
    bool knockedOut = false;
    float stuckSeconds = 0;  // the longest time the racer was stuck (StuckClock)
};

/// Drives one race for `wakerace race`: stores the set-up as the menu would, loads the
/// level, hands the player's craft to a computer driver at GO, times how long each racer
/// is stuck and tells when the results are up (with `allFinish`, when every racer has
/// finished too). The same for a headless run and a window.
class RaceSession {
  public:
    /// The garage's craft resource names, in its order (craft 1 to 3).
    static const std::vector<std::string>& CraftNames();

    explicit RaceSession(RaceOptions options) : options_(std::move(options)) {}

    /// Writes the race configuration into the engine's store and asks for the level.
    bool Prepare(engine::Engine& engine, std::ostream& err);
    /// Call after each frame; false once the race has shown its results or gave up.
    bool AfterFrame(engine::Engine& engine, std::ostream& progress);

    bool reachedResults() const { return reachedResults_; }
    /// Every racer has finished (or been knocked out) by the end of the run.
    bool allFinished() const { return allFinished_; }
    bool timedOut() const { return timedOut_; }
    double simulatedSeconds() const { return simulated_; }
    /// Racers and laps of the race as it ran (a knockout has racers − 1 laps; the racers
    /// are bounded by the grid), or the options' values before the race manager had them.
    int racers() const { return racers_; }
    int laps() const { return laps_; }
    const std::vector<RaceResult>& results() const { return results_; }

    /// The longest time any racer was stuck so far, who that was, and where on the lap
    /// (metres of route from the finish line) it began.
    float longestStuck() const;
    std::string stuckRacer() const;
    float stuckAt() const;

    /// The results table, one line a racer, best first.
    void PrintTable(std::ostream& out) const;
    /// A hash of the final poses, ranks and clocks of every racer (determinism checks).
    uint64_t finalStateHash() const { return hash_; }

  private:
    struct Watched {
        engine::Ptr<game::Statistics> racer;
        engine::Ptr<game::ProgressTracker> tracker;
        StuckClock clock;
    };

    void HandOverPlayer(engine::Engine& engine);
    void WatchRacers(engine::Engine& engine);
    void StepStuckClocks(float seconds);
    bool EveryRacerDone() const;
    const Watched* MostStuck() const;
    void Collect(engine::Engine& engine);
    void ReportLap(engine::Engine& engine, std::ostream& progress);

    RaceOptions options_;
    bool handedOver_ = false;
    bool reachedResults_ = false;
    bool timedOut_ = false;
    bool allFinished_ = false;
    bool loadedOnce_ = false;
    int reportedLap_ = 0;
    int racers_ = 0, laps_ = 0;
    double simulated_ = 0;
    double startTime_ = 0;
    std::vector<RaceResult> results_;
    std::vector<Watched> watched_;
    uint64_t hash_ = 0;
};

}  // namespace app
