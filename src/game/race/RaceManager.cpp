#include "game/race/RaceManager.h"

#include "engine/math/Format.h"
#include "engine/ui/Text.h"
#include "game/race/Statistics.h"
#include "kit/VehicleController.h"

namespace game {

void RaceManager::Awake() {}
void RaceManager::Start() {}
void RaceManager::Update() {}
void RaceManager::OnDestroy() {}
void RaceManager::StartRace() {}
void RaceManager::EndRace(int32_t) {}
void RaceManager::CalculateRaceRewards(int32_t) {}
void RaceManager::PauseRace() {}
void RaceManager::KnockoutRacer(Statistics*) {}
Statistics* RaceManager::GetLastPlace() { return nullptr; }
void RaceManager::RespawnRacer(engine::GameObject*, engine::GameObject*, float) {}
void RaceManager::DisableRacerInput(engine::GameObject*) {}
void RaceManager::SwitchRaceState(RaceState state) { _raceState = state; }
std::string RaceManager::FormatTime(float time) { return engine::Format::TimeText(time); }
void RaceManager::LoadRacerNames() {}
engine::Routine RaceManager::Countdown(float) { co_return; }
bool RaceManager::CanStartCountdown() const { return false; }
bool RaceManager::BeginCountdown(float) { return false; }
engine::Routine RaceManager::EndRaceRoutine() { co_return; }
void RaceManager::DelayRaceCompleteUi() {}
void RaceManager::DelayBannerHide() {}
kit::VehicleController* RaceManager::playerController() const { return CarControllerScript; }

void RaceManager::Describe(engine::TypeBuilder<RaceManager>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(CheckPointsObj)
        .FIELD(aiDifficulty)
        .FIELD(_raceType)
        .FIELD(_raceState)
        .FIELD(_playerSpawnPosition)
        .FIELD(_aiSpawnType)
        .FIELD(timerType)
        .FIELD(totalLaps)
        .FIELD(totalRacers)
        .FIELD(playerStartRank)
        .FIELD(countdownFrom)
        .FIELD(currentCountdownTime)
        .FIELD(raceDistance)
        .FIELD(countdownDelay)
        .FIELD(countdownTimer)
        .FIELD(initialCheckpointTime)
        .FIELD(driftTimeLimit)
        .FIELD(eliminationTime)
        .FIELD(eliminationCounter)
        .FIELD(ghostAlpha)
        .FIELD(goldDriftPoints)
        .FIELD(silverDriftPoints)
        .FIELD(bronzeDriftPoints)
        .FIELD(pathContainer)
        .FIELD(spawnpointContainer)
        .FIELD(checkpointContainer)
        .FIELD(timeTrialStartPoint)
        .FIELD(playerCar)
        .FIELD(playerPointer)
        .FIELD(opponentPointer)
        .FIELD(racerName)
        .FIELD(activeGhostCar)
        .FIELD(opponentCars)
        .FIELD(spawnpoints)
        .FIELD(raceRewards)
        .FIELD(opponentNamesList)
        .FIELD(eliminationList)
        .FIELD(opponentNames)
        .FIELD(nameReader)
        .FIELD(playerName)
        .FIELD(ghostShader)
        .FIELD(ghostMaterial)
        .FIELD(startCountdown)
        .FIELD(continueAfterFinish)
        .FIELD(showRacerNames)
        .FIELD(showRacerPointers)
        .FIELD(showRaceInfoMessages)
        .FIELD(forceWrongwayRespawn)
        .FIELD(raceStarted)
        .FIELD(raceCompleted)
        .FIELD(loadRacePreferences)
        .FIELD(allowDuplicateRacers)
        .FIELD(assignAiRacerNames)
        .FIELD(assignPlayerName)
        .FIELD(enableGhostVehicle)
        .FIELD(useGhostMaterial)
        .FIELD(enableReplay)
        .FIELD(autoStartReplay)
        .FIELD(showStartingGrid)
        .FIELD(timeTrialAutoDrive)
        .FIELD(penalties)
        .FIELD(timeLimit)
        .FIELD(CashUIPanel)
        .FIELD(CashText)
        .FIELD(LevelClearAd)
        .FIELD(LevelFailedAd)
        .FIELD(CarControllerScript)
        .METHOD(StartRace)
        .METHOD(EndRace)
        .METHOD(CalculateRaceRewards)
        .METHOD(PauseRace)
        .METHOD(KnockoutRacer)
        .METHOD(GetLastPlace)
        .METHOD(RespawnRacer)
        .METHOD(DisableRacerInput)
        .METHOD(SwitchRaceState)
        .METHOD(FormatTime)
        .METHOD(LoadRacerNames)
        .METHOD(Countdown)
        .METHOD(CanStartCountdown)
        .METHOD(BeginCountdown)
        .METHOD(EndRaceRoutine)
        .METHOD(DelayRaceCompleteUi)
        .METHOD(DelayBannerHide);
}

}  // namespace game
