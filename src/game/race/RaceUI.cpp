#include "game/race/RaceUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/race/RaceManager.h"
#include "game/race/Statistics.h"

namespace game {

void RaceUI::Awake() { instance = this; }
void RaceUI::Start() {}
void RaceUI::Update() {}
void RaceUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}
void RaceUI::SetCountDownText(std::string) {}
void RaceUI::RefreshInRaceStandings() {}
void RaceUI::ShowRaceInfo(std::string, float, engine::Color) {}
void RaceUI::ShowDriftRaceInfo(std::string, engine::Color) {}
void RaceUI::PauseResume() {}
void RaceUI::StartCountDown(float) {}
void RaceUI::UpdateUIPanels() {}
void RaceUI::SetFinishedText(std::string) {}
void RaceUI::DisableRacePanelChildren() {}
void RaceUI::SetFailRace(std::string, std::string) {}
void RaceUI::SetRewardText(std::string, std::string, std::string) {}
void RaceUI::Restart() {}
void RaceUI::Exit() {}
void RaceUI::ads() {}
void RaceUI::traffic() {}
void RaceUI::promoGameOne() {}
void RaceUI::promoGameTwo() {}
engine::Routine RaceUI::RaceInfo(std::string, float, engine::Color) { co_return; }
engine::Routine RaceUI::ScreenFadeOut(float) { co_return; }
engine::Routine RaceUI::ScreenFadeIn(float, std::string) { co_return; }
bool RaceUI::chinese() const { return false; }
void RaceUI::ClearUI() {}
void RaceUI::ConfigureForRaceType() {}
void RaceUI::FindPlayer() {}
void RaceUI::WriteRaceTypeTexts(const RaceManager&) {}
void RaceUI::WriteDriftTexts(const RaceManager&) {}
void RaceUI::UpdateStandings(const RaceManager&) {}
void RaceUI::UpdateStartingGrid() {}
void RaceUI::UpdateRaceResults(const RaceManager&) {}
void RaceUI::UpdateDriftResults() {}
void RaceUI::UpdateReplayProgress(const RaceManager&) {}
void RaceUI::UpdateWrongway() {}
void RaceUI::UpdateGauges() {}
void RaceUI::PauseAd() {}
void RaceUI::LeaveTo(const std::string&, bool) {}

void RaceUI::Describe(engine::TypeBuilder<RaceUI>& c) {
    c.STATIC_FIELD(instance)
        .FIELD(player)
        .FIELD(driftpointcontroller)
        .FIELD(startingGridPanel)
        .FIELD(startingGrid)
        .FIELD(racePanel)
        .FIELD(pausePanel)
        .FIELD(racingUI)
        .FIELD(driftUI)
        .FIELD(vehicleUI)
        .FIELD(ControlsPanel)
        .FIELD(RespawnBtn)
        .FIELD(PauseBtn)
        .FIELD(CameraBtn)
        .FIELD(failRacePanel)
        .FIELD(failTitle)
        .FIELD(failReason)
        .FIELD(raceCompletePanel)
        .FIELD(raceResultsPanel)
        .FIELD(driftResultsPanel)
        .FIELD(raceResults)
        .FIELD(driftResults)
        .FIELD(rewardTexts)
        .FIELD(replayPanel)
        .FIELD(progressBar)
        .FIELD(screenFade)
        .FIELD(fadeSpeed)
        .FIELD(fadeOnStart)
        .FIELD(fadeOnExit)
        .FIELD(menuScene)
        .FIELD(raceInfos)
        .FIELD(AdCallerObject)
        .METHOD(SetCountDownText)
        .METHOD(RefreshInRaceStandings)
        .METHOD(ShowRaceInfo)
        .METHOD(ShowDriftRaceInfo)
        .METHOD(PauseResume)
        .METHOD(StartCountDown)
        .METHOD(UpdateUIPanels)
        .METHOD(SetFinishedText)
        .METHOD(DisableRacePanelChildren)
        .METHOD(SetFailRace)
        .METHOD(SetRewardText)
        .METHOD(Restart)
        .METHOD(Exit)
        .METHOD(ads)
        .METHOD(traffic)
        .METHOD(promoGameOne)
        .METHOD(promoGameTwo)
        .METHOD(RaceInfo)
        .METHOD(ScreenFadeOut)
        .METHOD(ScreenFadeIn);
}

}  // namespace game
