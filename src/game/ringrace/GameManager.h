#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
class Slider;
class Text;
}  // namespace engine
namespace kit {
class TouchButton;
class VehicleController;
}  // namespace kit

namespace game {

class LevelData;

/// The one controller of a ring-race level: spawns the chosen craft, runs the
/// start-up timeline (loading screen, intro camera, start numbers, release of
/// the opponents), the clock, the rings and score, the one outcome of the race
/// and its screens, and pause, restart, next and menu with their ads.
class GameManager : public engine::Component {
  public:
    using Object = engine::Ptr<engine::GameObject>;
    using Label = engine::Ptr<engine::Text>;
    using TemplateRef = std::shared_ptr<engine::Template>;

    /// Lets the start numbers run: false when a manager is created, true at the intro's end.
    static inline bool RaceNumberStartBool = false;

    Object CameraBtn;
    Object FowradImageBtn;
    Object ReverseImageBtn;
    Object NeutralImageBtn;
    Object SpeedometerUI;
    Object SteeringWheel;
    Object RaceNumber;
    Object LoadingPanel;
    engine::Ptr<kit::TouchButton> gobgasbtn;
    engine::Ptr<kit::TouchButton> gobgReversebtn;
    engine::Ptr<kit::TouchButton> gobHandBrake;
    bool increaseSpeed = false;
    float totalIncreaseTorque = 100;
    float TotalIncreaseSpeed = 5;
    Object countText;
    engine::Ptr<LevelData> levelDataScript;
    Object SkipButton;
    Object startCamera;
    std::vector<Object> disableitem;
    bool CountTime = false;
    Label TimeShow;
    float timer = 0;
    int32_t minutes = 0, seconds = 0, fraction = 0;
    Object PausePanel;
    Object GameObjLevelcomplete;
    Object GameObjLevelFailed;
    Object SpawnPoint;
    std::vector<TemplateRef> PlayerCars;
    Object CurrentPlayerVehicle;
    int32_t toatalPalyerCar = 0;
    std::vector<Object> arrayRings;
    int32_t intRingsCount = 0;
    std::vector<Object> AIarrayRings;
    int32_t intAIRingsCount = 0;
    engine::Ptr<engine::Slider> hitslider;
    int32_t totalhits = 5;
    engine::Ptr<engine::AudioSource> checkPointSound;
    Label textTouchringss;
    bool boolrings = false;
    float CurrentScore = 0;
    Label ScoreText;
    Label CurrenttScore, TotalScore;
    bool LevelClearBool = true, LevelFailedBool = true;
    Object pausebtn;
    Object LevelCompleteNextbtn, LevelCompleteRestartbtn, LevelCompleteHomebtn;
    Object LevelFailedRestartbtn, LevelFailedHomebtn;
    Object PausePanelResume, pausePanelRestart, PausePanelHome;
    int32_t currentLevel = 0;
    Label completCurrentScoreee, completTotalScore;

    // Kept for the scenes that set them; nothing reads them.
    bool BrakeOnce = false;
    int32_t count = 3;
    std::vector<Object> AIships;
    Object PlayerCamera;
    engine::Ptr<engine::Component> minimapscript;
    Object NULL_;  // registered as "NULL"
    Object musiccccc;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Delayed (5 s): hides the ring warning of levels that show it.
    void touchrings();
    /// Delayed (3.5 s): the intro camera replaces the loading screen.
    void loading_Disable();
    /// The intro's end (11.5 s, or the skip): HUD controls on, start numbers begin.
    void camraavoking();
    /// Delayed (6 s after the intro's end, at GO): the clock starts, every craft drives.
    void numbering();
    /// The skip button's operation: ends the intro at once.
    void skipvideobtn();

    /// Pauses the race (nothing once the race has its outcome).
    void pause();
    /// Resumes the paused race.
    void pauseback();
    /// Reloads this level.
    void RestartBtnClick();
    /// Back to the first scene, asking the menu for the next race.
    void NextBtnClick();
    /// Back to the first scene.
    void MenuBtnClick();
    /// Loads the scene of that name.
    void LoadScene(std::string name);
    /// Starts the busy indicator for a scene load; the next scene stops it.
    engine::Routine LoadRoutine();

    /// Gear selector: Forward latches the gas button.
    void Accelerator();
    /// Gear selector: Reverse latches the brake button.
    void Reverse();
    /// Gear selector: Neutral latches the handbrake button.
    void Brake();

    /// The player's craft went through the current ring: score, next ring.
    void RingsGenerator();
    /// An opponent went through the opponents' current ring: next ring.
    void AiRingsgenerator();
    /// True when a ring trigger's object is the player's current ring, inside it or around it.
    bool IsCurrentRing(const engine::GameObject& ring) const;
    /// True when a ring trigger's object is the opponents' current ring, inside it or around it.
    bool IsCurrentAiRing(const engine::GameObject& ring) const;
    /// The player won: score stored, progress opened, complete screen (first outcome only).
    void LevelComplete();
    /// The player lost: failed screen (first outcome only).
    void LevelFailed();
    /// Fills the complete screen's score texts.
    void ShowScore();
    /// One hit: the hits slider drops; past its last hit the level fails.
    void counthits();
    /// True once the race has its outcome (complete or failed).
    bool outcomeDecided() const { return !LevelClearBool || !LevelFailedBool; }

    static void Describe(engine::TypeBuilder<GameManager>& c);

  private:
    void WireButtons();
    void SpawnPlayer();
    void HideRaceHud();
    void ShowRaceHud();
    void RunClock();
    void SelectGear(bool gas, bool brake, bool handbrake);
    void SetDriving(bool canDrive);
    void RingRaceAd();
    void SetAudioPaused(bool paused);

    engine::Ptr<kit::VehicleController> playerController_;
    bool introOver_ = false;
};

}  // namespace game
