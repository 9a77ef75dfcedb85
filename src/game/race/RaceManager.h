#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "game/race/LineReader.h"
#include "game/race/RaceEnums.h"
#include "game/race/RaceRewards.h"

namespace engine {
class Text;
}
namespace kit {
class VehicleController;
}

namespace game {

class Statistics;

/// The one controller of a circuit-race scene: set-up from the stored race
/// configuration, spawning, countdown, race states, knockouts, pause,
/// respawn, the race end and its rewards.
class RaceManager : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;
    using TemplateRef = std::shared_ptr<engine::Template>;

    /// The scene-wide instance; null once its object is gone.
    static inline engine::Ptr<RaceManager> instance;

    Object CheckPointsObj;
    AiDifficulty aiDifficulty = AiDifficulty::Easy;
    RaceType _raceType = RaceType::Circuit;
    RaceState _raceState = RaceState::StartingGrid;
    PlayerSpawnPosition _playerSpawnPosition = PlayerSpawnPosition::Randomized;
    AISpawnType _aiSpawnType = AISpawnType::Randomized;
    TimerType timerType = TimerType::CountUp;
    int32_t totalLaps = 3;
    int32_t totalRacers = 4;
    int32_t playerStartRank = 4;
    int32_t countdownFrom = 3;

  private:
    int32_t currentCountdownTime = 0;

  public:
    float raceDistance = 0;
    float countdownDelay = 3.0f;

  private:
    float countdownTimer = 1.0f;

  public:
    float initialCheckpointTime = 10.0f;
    float driftTimeLimit = 60.0f;
    float eliminationTime = 30.0f;
    float eliminationCounter = 0;
    float ghostAlpha = 0.3f;
    float goldDriftPoints = 10000, silverDriftPoints = 5000, bronzeDriftPoints = 1000;
    Object pathContainer;
    Object spawnpointContainer;
    Object checkpointContainer;
    Object timeTrialStartPoint;
    TemplateRef playerCar;
    TemplateRef playerPointer, opponentPointer;
    TemplateRef racerName;
    Object activeGhostCar;
    std::vector<TemplateRef> opponentCars;
    std::vector<Object> spawnpoints;
    std::vector<RaceRewards> raceRewards;
    std::vector<std::string> opponentNamesList;
    std::vector<engine::Ptr<Statistics>> eliminationList;
    std::shared_ptr<engine::TextAsset> opponentNames;
    LineReader nameReader;
    std::string playerName = "You";
    std::string ghostShader;  // shader name; the renderer's shaders are built in
    std::shared_ptr<engine::Material> ghostMaterial;

  private:
    bool startCountdown = false;

  public:
    bool continueAfterFinish = true;
    bool showRacerNames = true;
    bool showRacerPointers = true;
    bool showRaceInfoMessages = true;
    bool forceWrongwayRespawn = false;
    bool raceStarted = false;
    bool raceCompleted = false;
    bool loadRacePreferences = false;
    bool allowDuplicateRacers = false;
    bool assignAiRacerNames = true;
    bool assignPlayerName = true;
    bool enableGhostVehicle = true, useGhostMaterial = false;
    bool enableReplay = true;
    bool autoStartReplay = false;
    bool showStartingGrid = false;
    bool timeTrialAutoDrive = true, penalties = true;
    bool timeLimit = false;
    Object CashUIPanel;
    engine::Ptr<engine::Text> CashText;

  private:
    bool LevelClearAd = true;
    bool LevelFailedAd = true;
    engine::Ptr<kit::VehicleController> CarControllerScript;
    bool countdownBegun = false;  // a countdown routine has been started this race
    RaceState stateBeforePause = RaceState::Racing;  // where a resume returns to

  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Releases every racer at "GO!" and starts the race clock's consumers.
    void StartRace();
    /// The player finished in position `rank`: rewards, then the results.
    void EndRace(int32_t rank);
    /// Pays and books the rewards and level unlock of the player's position.
    void CalculateRaceRewards(int32_t pos);
    /// Toggles between racing and paused (nothing before the start or after the finish).
    void PauseRace();
    /// Knocks a racer out of the race; the player's knockout fails the race.
    void KnockoutRacer(Statistics* racer);
    /// The statistics of the last active racer in the current order, or null.
    Statistics* GetLastPlace();
    /// Puts a racer upright, still, 2 units above a route node (once the race has started).
    void RespawnRacer(engine::GameObject* racer, engine::GameObject* node,
                      float ignoreCollisionTime);
    /// Stops a racer: its inputs off, its race finished, its controller disabled.
    void DisableRacerInput(engine::GameObject* racer);
    /// Sets the race state and lets the HUD show its panels.
    void SwitchRaceState(RaceState state);
    /// "mm:ss:hh" of a time in seconds: 83.456 gives "01:23:45".
    static std::string FormatTime(float time);
    /// Fills the opponent names from the text resource "RacerNames".
    void LoadRacerNames();
    /// The countdown routine: waits `delay`, counts down, then starts the race.
    engine::Routine Countdown(float delay);
    /// True while a countdown may still begin: on the starting grid, none begun yet.
    bool CanStartCountdown() const;
    /// Starts the countdown routine when CanStartCountdown(); false otherwise.
    bool BeginCountdown(float delay);
    /// The finish text, then (with autoStartReplay) the replay 3 s later.
    engine::Routine EndRaceRoutine();
    /// Delayed: hides the cash panel and shows the results.
    void DelayRaceCompleteUi();
    /// Delayed: finds the player's car controller and holds its input until the start.
    void DelayBannerHide();

    /// The number currently counted down (0 before and after the countdown).
    int32_t countdownValue() const { return currentCountdownTime; }
    /// The player's car controller once found, or null.
    kit::VehicleController* playerController() const;

    static void Describe(engine::TypeBuilder<RaceManager>& c);

  private:
    void ApplyRaceConfiguration();
    void ConfigureRouteNodes();
    void SpawnRacers();
    void SpawnOpponent(const engine::GameObject& spawnPoint);
    void SpawnPlayer(const engine::GameObject& spawnPoint);
    void SetRacerPreferences();
    void CheckEliminationList();
    void StartReplay();
    engine::Routine RespawnRoutine(engine::Ptr<engine::GameObject> racer,
                                   engine::Ptr<engine::GameObject> node);
    kit::VehicleController* FindPlayerController() const;
    bool chinese() const;
};

}  // namespace game
