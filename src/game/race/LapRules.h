#pragma once
#include "game/race/RaceEnums.h"

/// A racer's lap and clock rules: starting clocks, which checkpoints count,
/// lap ends, best laps, wrong-way driving and flipped craft.
namespace game::LapRules {

/// Speed (units per second) from which heading against the route counts as wrong way.
inline constexpr float kWrongwaySpeed = 5.0f;
/// Seconds of wrong-way driving before the warning shows.
inline constexpr float kWrongwayWarning = 1.0f;
/// Seconds flipped (or wrong way, when forced) before the racer is respawned.
inline constexpr float kReviveTime = 5.0f;
/// Seconds the respawned racer ignores collisions.
inline constexpr float kRespawnIgnoreCollision = 3.0f;

/// The lap clock a racer starts with in a race of that type.
float InitialLapClock(RaceType type, float initialCheckpointTime, float eliminationTime,
                      float driftTimeLimit, bool timeLimit);

/// Whether a checkpoint of that type counts in a race of that type.
bool CheckpointCounts(RaceType race, CheckpointType checkpoint);

/// What a new lap number means.
struct LapEnd {
    bool finalLap = false;  // the last lap begins
    bool finish = false;    // all laps are done
};
/// The meaning of the lap number reached at the finish line.
LapEnd AfterNewLap(int lapReached, int totalLaps, bool infiniteLaps);

/// The best lap after a completed lap: the first lap always, later ones only when faster.
float BestLap(float best, float lapTime);

/// Whether a lap time replaces the stored record (none stored, or the stored one is slower).
bool BeatsStoredBest(bool stored, float storedTime, float lapTime);

/// Headings (0..360 degrees about the vertical) that differ by 120 to 230 degrees.
bool AgainstRoute(float targetHeading, float racerHeading);

/// The wrong-way timer after a frame: it runs while heading against the route
/// at kWrongwaySpeed or faster, and drops to 0 otherwise.
float WrongwayTimer(float timer, bool againstRoute, float speed, float deltaTime);

/// A roll (0..360 degrees about the forward axis) between 80 and 280, exclusive.
bool IsFlipped(float roll);

}  // namespace game::LapRules
