#include "game/race/Statistics.h"

namespace game {

void RacerDetails::Describe(engine::TypeBuilder<RacerDetails>& c) {
    c.FIELD(racerName).FIELD(vehicleName);
}

void Statistics::Start() {}
void Statistics::Update() {}
void Statistics::OnTriggerEnter(engine::Collider&) {}
void Statistics::NewLap() {}
void Statistics::FinishRace() {}
void Statistics::AIMode() {}
void Statistics::PlayerMode() {}
void Statistics::RegisterCheckpoint(CheckpointType, float) {}
void Statistics::CheckForBestTime() {}
bool Statistics::IsPlayer() const { return gameObject().CompareTag("Player"); }
void Statistics::StepRouteNode() {}
void Statistics::StepClocks() {}
void Statistics::StepWrongway() {}
void Statistics::StepRespawn() {}
void Statistics::ShowRaceInfo(const std::string&, float) {}

void Statistics::Describe(engine::TypeBuilder<Statistics>& c) {
    c.FIELD(racerDetails)
        .FIELD(rank)
        .FIELD(lap)
        .FIELD(checkpoint)
        .FIELD(currentLapTime)
        .FIELD(prevLapTime)
        .FIELD(totalRaceTime)
        .FIELD(bestLapTime)
        .FIELD(lapTimeCounter)
        .FIELD(totalTimeCounter)
        .FIELD(prevLapCounter)
        .FIELD(bestLapCounter)
        .FIELD(dotProduct)
        .FIELD(registerDistance)
        .FIELD(reviveTimer)
        .FIELD(wrongwayTimer)
        .FIELD(lastPassedNode)
        .FIELD(target)
        .FIELD(currentNodeNumber)
        .FIELD(path)
        .FIELD(passednodes)
        .FIELD(checkpoints)
        .FIELD(passedcheckpoints)
        .FIELD(finishedRace)
        .FIELD(knockedOut)
        .FIELD(goingWrongway)
        .FIELD(passedAllNodes)
        .FIELD(infiniteLaps)
        .FIELD(speedRecord)
        .METHOD(NewLap)
        .METHOD(FinishRace)
        .METHOD(AIMode)
        .METHOD(PlayerMode)
        .METHOD(RegisterCheckpoint)
        .METHOD(CheckForBestTime);
}

}  // namespace game
