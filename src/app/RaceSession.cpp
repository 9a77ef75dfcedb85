/*
 * Sets up a race in the settings store, loads its level and watches it frame by frame until the
 * results are up, the time limit passes or the race manager is gone. Prepare must succeed before
 * the first AfterFrame, which is then called until it returns false. Once the race has started,
 * the player's craft gets a computer driver and the racers go into watched_, which feeds the stuck
 * times and the all-finished test. Collect turns the final scene into the table rows and the state
 * hash.
 */
#include "app/RaceSession.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iomanip>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/race/OpponentControl.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/Statistics.h"
#include "game/state/StoreKeys.h"

namespace app {
namespace {

namespace Keys = game::StoreKeys;

// FNV-1a over raw bytes: each byte is xored in before the multiply, so the result depends on the
// order of the Add calls as well as on their values. Floats go in by bit pattern, not rounded.
class Fnv {
  public:
    void Add(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void Add(float v) { Add(&v, sizeof v); }
    void Add(int32_t v) { Add(&v, sizeof v); }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 14695981039346656037ull;
};

std::vector<game::Statistics*> RacersInOrder(engine::Engine& engine) {
    std::vector<game::Statistics*> racers = engine.scene().FindObjectsOfType<game::Statistics>();
    // Racers still in the race by position, then the knocked-out ones; ties keep scene order.
    std::stable_sort(racers.begin(), racers.end(), [](auto* a, auto* b) {
        // Knock-out is compared before rank: A with rank 2, B knocked out with rank 1 and C with
        // rank 3 come out as A, C, B.
        if (a->knockedOut != b->knockedOut) return !a->knockedOut;
        return a->rank < b->rank;
    });
    return racers;
}

}  // namespace

const std::vector<std::string>& RaceSession::CraftNames() {
    static const std::vector<std::string> names{"Speeder", "Rocket", "Racer"};
    return names;
}

bool RaceSession::Prepare(engine::Engine& engine, std::ostream& err) {
    racers_ = options_.racers;
    laps_ = options_.laps;
    // The engine may have run races before this one (a soak runs many in one process).
    startTime_ = engine.time().time();
    engine::SettingsStore& s = engine.store();
    s.SetInt(Keys::RaceTypeDb, options_.RaceTypeDb());
    s.SetInt(Keys::LapNoDb, options_.laps);
    s.SetInt(Keys::AiRacerNoDb, options_.racers);
    s.SetInt(Keys::DifficultyDb, options_.DifficultyDb());
    // The craft counts from 1 and the list from 0, so craft 3 picks index 2, "Racer". The index is
    // not checked here, so craft must be 1 to 3 by now.
    s.SetString(Keys::PlayerVehicle, CraftNames()[static_cast<size_t>(options_.craft - 1)]);
    s.SetInt(Keys::PlyerMatSelDB, 0);
    if (!engine.LoadScene(options_.CircuitLevel())) {
        err << "wakerace race: level " << options_.CircuitLevel()
            << " is not in the circuit build\n";
        return false;
    }
    // The load is still pending after LoadScene; applying it here puts the new scene in place
    // before the race manager is looked for.
    engine.ApplyPendingSceneLoad();
    if (!game::RaceManager::instance) {
        err << "wakerace race: " << engine.scene().name() << " has no race manager\n";
        return false;
    }
    return true;
}

bool RaceSession::AfterFrame(engine::Engine& engine, std::ostream& progress) {
    simulated_ = engine.time().time() - startTime_;
    game::RaceManager* race = game::RaceManager::instance.get();
    if (!race) {
        // The scene changed under us (a restart or exit): nothing more to watch.
        timedOut_ = true;
        return false;
    }
    racers_ = race->totalRacers;
    laps_ = race->totalLaps;
    // handedOver_ is set at the end of a successful hand-over, so a frame without the player or
    // its Statistics is followed by another try.
    if (race->raceStarted && !handedOver_) HandOverPlayer(engine);
    if (race->raceStarted && watched_.empty()) WatchRacers(engine);
    StepStuckClocks(engine.time().deltaTime());
    if (options_.progress) ReportLap(engine, progress);
    const game::RaceState state = race->_raceState;
    if (state == game::RaceState::Complete || state == game::RaceState::KnockedOut)
        reachedResults_ = true;
    // all_of holds for an empty list, so without the first test a race that has not started would
    // count as finished.
    allFinished_ = !watched_.empty() && EveryRacerDone();
    // reachedResults_ stays set, so with allFinish the run goes on past the results until the last
    // racer is done. Testing this before the time limit means a race that ends in the very frame
    // that reaches the limit is not timed out.
    if (reachedResults_ && (!options_.allFinish || allFinished_)) {
        Collect(engine);
        return false;
    }
    if (simulated_ >= options_.timeLimit) {
        timedOut_ = true;
        Collect(engine);
        return false;
    }
    return true;
}

void RaceSession::HandOverPlayer(engine::Engine& engine) {
    engine::GameObject* player = engine.scene().FindWithTag("Player");
    if (!player) return;
    auto* stats = player->GetComponent<game::Statistics>();
    if (!stats) return;
    stats->AIMode();
    if (auto* driver = player->GetComponent<game::OpponentControl>())
        driver->SetDifficulty(game::RaceManager::instance->aiDifficulty);
    handedOver_ = true;
}

void RaceSession::WatchRacers(engine::Engine& engine) {
    for (game::Statistics* s : engine.scene().FindObjectsOfType<game::Statistics>())
        watched_.push_back({s, s->GetComponent<game::ProgressTracker>(), {}});
}

void RaceSession::StepStuckClocks(float seconds) {
    for (Watched& w : watched_) {
        const game::Statistics* s = w.racer;
        // A racer that is done may stand still without being stuck, so its clock is no longer
        // stepped but keeps its longest time.
        if (!s || !w.tracker || s->finishedRace || s->knockedOut) continue;
        w.clock.Step(w.tracker->progressDistance, seconds);
    }
}

bool RaceSession::EveryRacerDone() const {
    return std::all_of(watched_.begin(), watched_.end(), [](const Watched& w) {
        const game::Statistics* s = w.racer;
        // A racer that no longer exists counts as done, or the wait for it could last until the
        // time limit.
        return !s || s->finishedRace || s->knockedOut;
    });
}

float RaceSession::longestStuck() const {
    float longest = 0;
    for (const Watched& w : watched_) longest = std::max(longest, w.clock.longest());
    return longest;
}

const RaceSession::Watched* RaceSession::MostStuck() const {
    const Watched* worst = nullptr;
    // The strict comparison keeps the first of equals: times of 2, 5 and 5 seconds give the second
    // racer. With all clocks at 0 it is the first one watched, so null means an empty list.
    for (const Watched& w : watched_)
        if (!worst || w.clock.longest() > worst->clock.longest()) worst = &w;
    return worst;
}

std::string RaceSession::stuckRacer() const {
    const Watched* worst = MostStuck();
    if (!worst || !worst->racer) return {};
    return worst->racer->racerDetails.racerName;
}

float RaceSession::stuckAt() const {
    const Watched* worst = MostStuck();
    const game::RaceManager* race = game::RaceManager::instance.get();
    if (!worst) return 0;
    const float from = worst->clock.longestFrom();
    // Wraps the distance to one lap: 950 with a raceDistance of 400 gives 150. Without a race
    // manager or a positive distance to divide by, the unwrapped value is returned.
    return race && race->raceDistance > 0 ? std::fmod(from, race->raceDistance) : from;
}

void RaceSession::ReportLap(engine::Engine& engine, std::ostream& progress) {
    engine::GameObject* player = engine.scene().FindWithTag("Player");
    auto* stats = player ? player->GetComponent<game::Statistics>() : nullptr;
    if (!stats || !game::RaceManager::instance->raceStarted || stats->lap == reportedLap_) return;
    reportedLap_ = stats->lap;
    const int laps = game::RaceManager::instance->totalLaps;
    // A lap number past the total means the race is over for the player: with 3 laps, lap 4 prints
    // the finishing position.
    if (stats->lap > laps)
        progress << "  finished in position " << stats->rank << " at " << stats->totalRaceTime
                 << "\n";
    else
        progress << "  lap " << stats->lap << "/" << laps << "  position " << stats->rank
                 << "  time " << stats->totalRaceTime << "\n";
    progress.flush();
}

void RaceSession::Collect(engine::Engine& engine) {
    results_.clear();
    Fnv hash;
    int position = 0;
    for (game::Statistics* s : RacersInOrder(engine)) {
        RaceResult r;
        r.knockedOut = s->knockedOut;
        r.finished = s->finishedRace && !s->knockedOut;
        // Positions are counted afresh over the racers still in, so ranks 1, 2 and 4 become 1, 2
        // and 3; a knocked-out racer gets 0.
        r.position = r.knockedOut ? 0 : ++position;
        r.name = s->racerDetails.racerName;
        r.craft = !s->racerDetails.vehicleName.empty() ? s->racerDetails.vehicleName
                                                       : s->gameObject().name();
        r.bestLap = s->bestLapTime.empty() ? "--:--:--" : s->bestLapTime;
        r.totalTime = s->totalRaceTime;
        for (const Watched& w : watched_)
            if (w.racer.get() == s) r.stuckSeconds = w.clock.longest();
        results_.push_back(r);
        const engine::Vector3 p = s->gameObject().transform().position();
        hash.Add(p.x);
        hash.Add(p.y);
        hash.Add(p.z);
        hash.Add(s->rank);
        hash.Add(s->lap);
        hash.Add(s->lapClock());
        hash.Add(s->raceClock());
        hash.Add(s->bestLapClock());
        hash.Add(r.name.data(), r.name.size());
    }
    hash_ = hash.value();
}

void RaceSession::PrintTable(std::ostream& out) const {
    // The widths start at the lengths of "Name" and "Craft" and grow to the longest entry. The row
    // adds 2 as a gap, so a longest name of 8 gives a column of 10.
    size_t nameWidth = 4, craftWidth = 5;
    for (const RaceResult& r : results_) {
        nameWidth = std::max(nameWidth, r.name.size());
        craftWidth = std::max(craftWidth, r.craft.size());
    }
    auto row = [&](const std::string& pos, const std::string& name, const std::string& craft,
                   const std::string& best, const std::string& total) {
        out << std::left << std::setw(5) << pos << std::setw(static_cast<int>(nameWidth) + 2)
            << name << std::setw(static_cast<int>(craftWidth) + 2) << craft << std::setw(11) << best
            << total << "\n";
    };
    row("Pos", "Name", "Craft", "Best lap", "Total time");
    for (const RaceResult& r : results_) {
        const std::string total = r.knockedOut ? "Knocked Out"
                                  : r.finished ? r.totalTime
                                               : r.totalTime + " (not finished)";
        row(r.knockedOut ? "-" : std::to_string(r.position), r.name, r.craft, r.bestLap, total);
    }
}

}  // namespace app
