/*
 * Keeps the race order and turns it into position numbers. RefreshRacerCount gathers the trackers
 * still in the race, Update copies their progress into racerRanks and has RouteRules order them,
 * and SetCarRank writes the resulting places to the statistics on a slower timer. Update reads
 * that rank back to settle ties, so the two form a loop. While currentRacers is 0, no record is
 * refreshed and no rank written, so RefreshRacerCount has to run after racers join or are knocked
 * out.
 */
#include "game/race/RankManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/race/ProgressTracker.h"
#include "game/race/RaceManager.h"
#include "game/race/RouteRules.h"
#include "game/race/Statistics.h"

namespace game {

void RankManager::Awake() {
    instance = this;
}

void RankManager::Start() {
    // The method is named by a string, so renaming SetCarRank means changing it here too. The
    // first call comes after 0.1 s, then one every 0.5 s.
    InvokeRepeating("SetCarRank", 0.1f, 0.5f);
}

void RankManager::OnDestroy() {
    // Clears the pointer only if it still names this object, so a manager that took over in the
    // meantime stays registered.
    if (instance.get() == this) instance = nullptr;
}

void RankManager::RefreshRacerCount() {
    std::vector<Statistics*> racers;
    if (engine::Scene* s = scene()) racers = s->FindObjectsOfType<Statistics>();
    // Counts knocked-out racers and those without a tracker too, unlike currentRacers below.
    totalRacers = static_cast<int32_t>(racers.size());

    // Trackers whose object is gone are dropped first, as the loop below only visits racers still
    // in the scene.
    std::erase_if(racerStats, [](const engine::Ptr<ProgressTracker>& t) { return !t; });
    for (Statistics* racer : racers) {
        ProgressTracker* tracker = racer->GetComponent<ProgressTracker>();
        if (!tracker) continue;
        auto at =
            std::find_if(racerStats.begin(), racerStats.end(),
                         [&](const engine::Ptr<ProgressTracker>& t) { return t.get() == tracker; });
        if (racer->knockedOut) {
            if (at != racerStats.end()) racerStats.erase(at);
        } else if (at == racerStats.end()) {
            racerStats.push_back(tracker);
        }
    }
    // Empty records sort last, so cutting to one per racer drops them first.
    if (racerRanks.size() > racers.size()) racerRanks.resize(racers.size());
    currentRacers = static_cast<int32_t>(racerStats.size());
}

void RankManager::Update() {
    // currentRacers is a public field, so it is held between 0 and the list's size before it
    // serves as a bound.
    const size_t active =
        std::min(static_cast<size_t>(std::max(currentRacers, 0)), racerStats.size());
    // Each racer updates its own record, found by identity: records of racers
    // out of the race keep their last values wherever the order put them.
    for (size_t k = 0; k < active; ++k) {
        ProgressTracker* tracker = racerStats[k];
        if (!tracker) continue;
        Statistics* stats = tracker->statistics();
        Ranker& record = RouteRules::RecordFor(racerRanks, &tracker->gameObject());
        const int32_t rank = stats ? stats->rank : 0;
        // Breaks ties in favour of the present order: at equal completion, rank 1 loses 0.0001 and
        // rank 2 loses 0.0002, so the racer ahead keeps the higher figure and the two don't swap
        // back and forth.
        record.raceCompletion = tracker->raceCompletion - static_cast<float>(rank) / 10000.0f;
        record.speedRecord = stats ? stats->speedRecord : 0.0f;
    }
    // Matches by game object, so a record with no racer is never active.
    auto isActive = [&](const Ranker& r) {
        for (size_t k = 0; k < active; ++k)
            if (racerStats[k] && &racerStats[k]->gameObject() == r.racer.get()) return true;
        return false;
    };
    const RaceManager* manager = RaceManager::instance;
    const bool bySpeed = manager && manager->_raceType == RaceType::SpeedTrap;
    RouteRules::Order(racerRanks, isActive, bySpeed);
}

void RankManager::SetCarRank() {
    const RaceManager* manager = RaceManager::instance;
    const bool drift = manager && manager->_raceType == RaceType::Drift;
    const size_t count =
        std::min(static_cast<size_t>(std::max(currentRacers, 0)), racerRanks.size());
    // Relies on the order Update left behind, with the active records at the front.
    for (size_t k = 0; k < count; ++k) {
        engine::GameObject* racer = racerRanks[k].racer;
        Statistics* stats = racer ? racer->GetComponent<Statistics>() : nullptr;
        if (!stats) continue;
        if (drift) {
            // The game has no drift scorer, so every racer scores 0 points.
            const float points = 0;
            // manager needs no check here, because drift is true only when it exists.
            stats->rank =
                RouteRules::DriftRank(points, manager->goldDriftPoints, manager->silverDriftPoints,
                                      manager->bronzeDriftPoints);
        } else {
            stats->rank = static_cast<int32_t>(k) + 1;
        }
    }
}

void RankManager::Describe(engine::TypeBuilder<RankManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(racerRanks)
        .FIELD(racerStats)
        .FIELD(totalRacers)
        .FIELD(currentRacers)
        .METHOD(RefreshRacerCount)
        .METHOD(SetCarRank);
}

}  // namespace game
