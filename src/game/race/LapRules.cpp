/*
 * Stateless rules for race clocks, lap ends, best laps, wrong-way driving and flips. A caller
 * keeps the timers and records and passes them in, so the results depend on the arguments alone.
 */
#include "game/race/LapRules.h"

#include <cmath>

namespace game::LapRules {

float InitialLapClock(RaceType type, float initialCheckpointTime, float eliminationTime,
                      float driftTimeLimit, bool timeLimit) {
    switch (type) {
        case RaceType::Checkpoints:
            return initialCheckpointTime;
        case RaceType::Elimination:
            return eliminationTime;
        case RaceType::Drift:
            return timeLimit ? driftTimeLimit : 0.0f;
        default:
            return 0.0f;
    }
}

bool CheckpointCounts(RaceType race, CheckpointType checkpoint) {
    return (race == RaceType::SpeedTrap && checkpoint == CheckpointType::Speedtrap) ||
           (race == RaceType::Checkpoints && checkpoint == CheckpointType::TimeCheckpoint);
}

LapEnd AfterNewLap(int lapReached, int totalLaps, bool infiniteLaps) {
    // With 3 laps, reaching lap 3 begins the final lap and reaching lap 4 finishes. Endless races
    // report neither.
    if (infiniteLaps) return {};
    return {lapReached == totalLaps, lapReached > totalLaps};
}

float BestLap(float best, float lapTime) {
    // A best of 0 means no lap has been recorded yet.
    if (best == 0 || lapTime < best) return lapTime;
    return best;
}

bool BeatsStoredBest(bool stored, float storedTime, float lapTime) {
    return !stored || storedTime > lapTime;
}

bool AgainstRoute(float targetHeading, float racerHeading) {
    // The raw difference is enough: headings 350 and 10 give 340, outside the band, though they
    // are only 20 degrees apart.
    const float d = std::fabs(targetHeading - racerHeading);
    return d >= 120.0f && d <= 230.0f;
}

float WrongwayTimer(float timer, bool againstRoute, float speed, float deltaTime) {
    return againstRoute && speed >= kWrongwaySpeed ? timer + deltaTime : 0.0f;
}

bool IsFlipped(float roll) {
    return roll > 80.0f && roll < 280.0f;
}

}  // namespace game::LapRules
