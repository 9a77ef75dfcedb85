#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/race/Flag.h"
#include "game/race/RaceEnums.h"

namespace game {

class ProgressTracker;

/// A racer's display name and the name of its craft.
struct RacerDetails {
    std::string racerName;
    std::string vehicleName;

    static void Describe(engine::TypeBuilder<RacerDetails>& c);
};

/// One racer's race: follows the route nodes, counts laps and checkpoints,
/// runs the lap and race clocks, spots wrong-way driving and flipped craft,
/// keeps best laps and finishes the racer. Sits on every racer root.
class Statistics final : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    RacerDetails racerDetails;
    int32_t rank = 0;
    int32_t lap = 1;
    int32_t checkpoint = 0;
    std::string currentLapTime;
    std::string prevLapTime;
    std::string totalRaceTime;
    std::string bestLapTime;

  private:
    float lapTimeCounter = 0;
    float totalTimeCounter = 0;
    float prevLapCounter = 0;
    float bestLapCounter = 0;
    float dotProduct = 0;
    float registerDistance = 10.0f;
    float reviveTimer = 0;
    float wrongwayTimer = 0;

  public:
    Object lastPassedNode;
    Object target;
    int32_t currentNodeNumber = 0;
    std::vector<Object> path;
    std::vector<Flag> passednodes;
    std::vector<Object> checkpoints;
    std::vector<Flag> passedcheckpoints;
    bool finishedRace = false;
    bool knockedOut = false;
    bool goingWrongway = false;
    bool passedAllNodes = false;
    bool infiniteLaps = false;
    float speedRecord = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The racer crossed the finish line with enough of the lap behind it.
    void NewLap();
    /// Finishes the racer: the player's finish ends the race.
    void FinishRace();
    /// Hands the racer to the computer driver.
    void AIMode();
    /// Hands the racer back to the player's input.
    void PlayerMode();
    /// Counts a passed checkpoint of that type (time added, or speed measured).
    void RegisterCheckpoint(CheckpointType type, float timeToAdd);
    /// Keeps the best lap after a completed lap and, for the player, its stored record.
    void CheckForBestTime();

    /// The lap clock in seconds (counting down in count-down races).
    float lapClock() const { return lapTimeCounter; }
    /// The race clock in seconds.
    float raceClock() const { return totalTimeCounter; }
    /// The best lap in seconds; 0 until a lap is completed.
    float bestLapClock() const { return bestLapCounter; }
    /// True for the player's racer (tag "Player").
    bool IsPlayer() const;

    static void Describe(engine::TypeBuilder<Statistics>& c);

  private:
    void StepRouteNode();
    void StepClocks();
    void StepWrongway();
    void StepRespawn();
    void ShowRaceInfo(const std::string& info, float seconds);
    void PlayCheckpointSound(bool speedTrap);
};

}  // namespace game
