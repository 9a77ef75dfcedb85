#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "game/race/RaceUIRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RaceManager;
class Statistics;

/// The circuit race's HUD: the player's figures each frame, standings, race
/// info messages, countdown, the screens of each race state, results and
/// rewards, pause, restart and exit with their fades. One per race scene.
class RaceUI : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;

    /// The scene-wide instance (the newest created); null once its object is gone.
    static inline engine::Ptr<RaceUI> instance;

    engine::Ptr<Statistics> player;
    engine::Ptr<engine::Component> driftpointcontroller;
    Object startingGridPanel;
    std::vector<RacerInfoUI> startingGrid;
    Object racePanel;
    Object pausePanel;
    RacingUI racingUI;
    DriftingUI driftUI;
    VehicleUI vehicleUI;
    Object ControlsPanel;
    Object RespawnBtn;
    Object PauseBtn;
    Object CameraBtn;
    Object failRacePanel;
    engine::Ptr<engine::Text> failTitle;
    engine::Ptr<engine::Text> failReason;
    Object raceCompletePanel;
    Object raceResultsPanel;
    Object driftResultsPanel;
    std::vector<RacerInfoUI> raceResults;
    DriftResults driftResults;
    Rewards rewardTexts;
    Object replayPanel;
    engine::Ptr<engine::Image> progressBar;
    engine::Ptr<engine::Image> screenFade;
    float fadeSpeed = 0.5f;
    bool fadeOnStart = true;
    bool fadeOnExit = true;
    std::string menuScene = "Menu";

  private:
    std::vector<std::string> raceInfos;
    Object AdCallerObject;

  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows the countdown number or word.
    void SetCountDownText(std::string text);
    /// Shows the standings rows of the racers in the race.
    void RefreshInRaceStandings();
    /// Shows a race info message for `time` seconds, or queues it while another shows.
    void ShowRaceInfo(std::string info, float time, engine::Color colour);
    /// Shows a drift status text (drift races).
    void ShowDriftRaceInfo(std::string info, engine::Color colour);
    /// Toggles the race manager's pause.
    void PauseResume();
    /// Starts the race manager's countdown from the starting grid, once.
    void StartCountDown(float delay);
    /// Shows the screens of the race manager's current state.
    void UpdateUIPanels();
    /// Shows the finish text.
    void SetFinishedText(std::string text);
    /// Hides everything on the race panel but the finish text.
    void DisableRacePanelChildren();
    /// Fills the race failed screen.
    void SetFailRace(std::string title, std::string reason);
    /// Fills the reward labels; an empty value leaves its label as it is.
    void SetRewardText(std::string currency, std::string vehicle, std::string track);
    /// Reloads the race scene, after a fade when fading is on.
    void Restart();
    /// Returns to the menu scene, after a fade when fading is on.
    void Exit();
    /// Shows the full-screen ad (a button of the finish screens).
    void ads();
    /// Opens the maker's developer page.
    void traffic();
    /// Opens the store page of another game.
    void promoGameOne();
    /// Opens the store page of a second other game.
    void promoGameTwo();

    /// Shows one race info message, then the newest queued one.
    engine::Routine RaceInfo(std::string info, float time, engine::Color colour);
    /// Fades the full-screen image away; an image already showing is left alone.
    engine::Routine ScreenFadeOut(float speed);
    /// Fades the full-screen image in, then loads the scene of that name.
    engine::Routine ScreenFadeIn(float speed, std::string sceneName);

    /// The queued race info messages, oldest first.
    const std::vector<std::string>& queuedRaceInfos() const { return raceInfos; }
    /// The object tagged "ADS", found at creation.
    engine::GameObject* adCallerObject() const { return AdCallerObject; }

    static void Describe(engine::TypeBuilder<RaceUI>& c);

  private:
    bool chinese() const;
    void ClearUI();
    void ConfigureForRaceType();
    void FindPlayer();
    void WriteRaceTypeTexts(const RaceManager& manager);
    void WriteDriftTexts(const RaceManager& manager);
    void UpdateStandings(const RaceManager& manager);
    void UpdateStartingGrid();
    void UpdateRaceResults(const RaceManager& manager);
    void UpdateDriftResults();
    void UpdateReplayProgress(const RaceManager& manager);
    void UpdateWrongway();
    void UpdateGauges();
    void Find3DTexts();
    void PauseAd();
    void LeaveTo(const std::string& sceneName, bool byIndex);
};

}  // namespace game
