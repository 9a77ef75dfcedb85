#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/RaceOptions.h"

namespace engine {
class Engine;
}

namespace app {

/// What a ring race came to: its screen, the player's place, rings and score.
struct RingRaceResult {
    std::string level;
    std::string outcome;      // "complete", "failed", or empty when neither screen came up
    std::string finishTitle;  // the finish line's message ("You Are 1st"), or empty
    int place = 0;            // craft through the finish up to the player's, 0 when not there
    int racers = 0;           // the player and the level's opponents
    int rings = 0, ringCount = 0;
    int score = 0;        // the level's score
    int storedScore = 0;  // the stored total "Score" afterwards
    std::string clock;    // the level clock as shown

    /// The lines `wakerace race --build rings` prints above its `race:` line.
    void Print(std::ostream& out) const;
};

/// Drives one ring race for `wakerace race --build rings`: stores the craft choice as the
/// ring menu would, loads the level by name, hands the player's craft to a computer
/// driver on the level's route at GO and tells when the complete or failed screen is up.
class RingRaceSession {
  public:
    /// The ring levels of the rings build: its scenes after the splash and the menu.
    static std::vector<std::string> LevelNames();

    explicit RingRaceSession(RaceOptions options) : options_(std::move(options)) {}

    bool Prepare(engine::Engine& engine, std::ostream& err);
    /// Call after each frame; false once an outcome screen is up or the run gave up.
    bool AfterFrame(engine::Engine& engine, std::ostream& progress);

    bool reachedResults() const { return reachedResults_; }
    bool timedOut() const { return timedOut_; }
    double simulatedSeconds() const { return simulated_; }
    int racers() const { return result_.racers; }
    int laps() const { return 1; }
    const RingRaceResult& result() const { return result_; }
    void PrintTable(std::ostream& out) const { result_.Print(out); }
    /// A hash of the final poses of every craft and the race's figures (determinism checks).
    uint64_t finalStateHash() const { return hash_; }

  private:
    void HandOverPlayer(engine::Engine& engine);
    void Collect(engine::Engine& engine);
    void ReportRing(std::ostream& progress);

    RaceOptions options_;
    bool handedOver_ = false;
    bool reachedResults_ = false;
    bool timedOut_ = false;
    int reportedRings_ = 0;
    double simulated_ = 0;
    double startTime_ = 0;
    RingRaceResult result_;
    uint64_t hash_ = 0;
};

}  // namespace app
