/*
 * Takes a ring-race level from its creation to the running clock. Awake looks up the HUD by path,
 * then Start wires the buttons, spawns the player's craft and hides the driving controls. From
 * there a chain of delayed calls leads on: loading_Disable schedules camraavoking, which schedules
 * numbering, which unlocks the craft and starts the clock that Update steps. The skip button
 * enters this chain at camraavoking. HUD parts that were not found stay null, and the helpers that
 * use them check for that.
 */
#include "game/ringrace/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ringrace/LevelData.h"
#include "game/ringrace/RingRaceRules.h"
#include "game/state/StoreKeys.h"
#include "kit/TouchButton.h"
#include "kit/VehicleController.h"

// Creation, the start-up timeline and the clock; pause, the leaving buttons
// and the gear selector are in GameManagerButtons.cpp, rings, score and the
// outcome in GameManagerResults.cpp.

namespace game {
namespace {

// The first two delays count from Start, the intro from the end of loading, and the start numbers
// from the end of the intro. Without a skip the loading panel goes at 3.5 s, the intro ends at
// 11.5 s and driving starts at 17.5 s.
constexpr float kTouchRingsDelay = 5;
constexpr float kLoadingDelay = 3.5f;
constexpr float kIntroLength = 8;
constexpr float kStartNumbersLength = 6;
constexpr char kRingWarning[] = "DO NOT MISS THE RINGS";

// Gives null both when the path finds no object and when the object lacks the component, so
// callers have one pointer to check.
template <class T>
engine::Ptr<T> Part(engine::Engine& e, const char* path) {
    engine::GameObject* o = e.FindObject(path);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// A missing object, or one without a Button, is passed over, so WireButtons needs no checks of its
// own.
void OnClick(engine::GameObject* o, std::function<void()> handler) {
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener(std::move(handler));
}

// A controller on the craft's root wins over one deeper in its hierarchy.
kit::VehicleController* ControllerOf(engine::GameObject& craft) {
    if (auto* own = craft.GetComponent<kit::VehicleController>()) return own;
    return craft.GetComponentInChildren<kit::VehicleController>(true);
}

}  // namespace

void GameManager::Awake() {
    // The flag is static, so it could still be true from an earlier race; camraavoking raises it
    // again.
    RaceNumberStartBool = false;
    engine::Engine& e = engine();
    CameraBtn = e.FindObject("HudCanvas/Controller Buttons/Change Camera Button");
    FowradImageBtn = e.FindObject("HudCanvas/Controller Buttons/ForwardImage");
    ReverseImageBtn = e.FindObject("HudCanvas/Controller Buttons/ReverseImage");
    NeutralImageBtn = e.FindObject("HudCanvas/Controller Buttons/NeutralImage");
    SpeedometerUI = e.FindObject("HudCanvas/Dashboard");
    SteeringWheel = e.FindObject("HudCanvas/SteeringWheelPanel");
    RaceNumber = e.FindObject("HudCanvas/StartNumber");
    LoadingPanel = e.FindObject("HudCanvas/LoadingPanel");
    gobgasbtn = Part<kit::TouchButton>(e, "HudCanvas/Controller Buttons/Gas");
    gobgReversebtn = Part<kit::TouchButton>(e, "HudCanvas/Controller Buttons/Brake");
    gobHandBrake = Part<kit::TouchButton>(e, "HudCanvas/Controller Buttons/Handbrake");
    countText = e.FindObject("HudCanvas/startingtext");
    SkipButton = e.FindObject("HudCanvas/skipbutton");
    TimeShow = Part<engine::Text>(e, "HudCanvas/TextTimer");
    PausePanel = e.FindObject("HudCanvas/PausePanel");
    GameObjLevelcomplete = e.FindObject("HudCanvas/LevelComplete");
    GameObjLevelFailed = e.FindObject("HudCanvas/LevelFailed");
    hitslider = Part<engine::Slider>(e, "HudCanvas/hits slider");
    textTouchringss = Part<engine::Text>(e, "HudCanvas/texttouchrings");
    ScoreText = Part<engine::Text>(e, "HudCanvas/points/Score");
    CurrenttScore = Part<engine::Text>(e, "HudCanvas/CURRENT SCORE");
    TotalScore = Part<engine::Text>(e, "HudCanvas/TotalSCORE");
    pausebtn = e.FindObject("HudCanvas/PauseButton");
    LevelCompleteNextbtn = e.FindObject("HudCanvas/LevelComplete/NEXT");
    LevelCompleteRestartbtn = e.FindObject("HudCanvas/LevelComplete/RESTART");
    LevelCompleteHomebtn = e.FindObject("HudCanvas/LevelComplete/MENU");
    LevelFailedRestartbtn = e.FindObject("HudCanvas/LevelFailed/RESTART");
    LevelFailedHomebtn = e.FindObject("HudCanvas/LevelFailed/MENU");
    PausePanelResume = e.FindObject("HudCanvas/PausePanel/RESUME");
    pausePanelRestart = e.FindObject("HudCanvas/PausePanel/RESTART");
    PausePanelHome = e.FindObject("HudCanvas/PausePanel/MENU");
    // These are second references to the two labels found above, not labels of their own: text set
    // through either name shows in the same place.
    completCurrentScoreee = CurrenttScore;
    completTotalScore = TotalScore;
}

void GameManager::Start() {
    // The time scale is not part of this component, so a value left by an earlier scene is
    // replaced before the timers below are set.
    time().SetTimeScale(1);
    store().SetInt(StoreKeys::Next, 0);
    WireButtons();
    engine().device().SetBusy(false);
    SetAudioPaused(false);
    intRingsCount = 0;
    intAIRingsCount = 0;
    SetShown(RaceNumber, false);
    Invoke("touchrings", kTouchRingsDelay);
    // The lookup has to come before SpawnPlayer, which gives up without a spawn point.
    SpawnPoint = engine().FindWithTag("SpawnPoint");
    SpawnPlayer();
    HideRaceHud();
    Invoke("loading_Disable", kLoadingDelay);
}

void GameManager::WireButtons() {
    // The buttons may outlive this component: the handlers check that it still exists.
    engine::Ptr<GameManager> self(this);
    // The lambdas passed in capture nothing, so they convert to plain function pointers, and the
    // check for a live manager is written once for all the buttons.
    auto call = [self](void (*op)(GameManager&)) {
        return [self, op] {
            if (GameManager* m = self) op(*m);
        };
    };
    OnClick(SkipButton, call([](GameManager& m) { m.camraavoking(); }));
    OnClick(pausebtn, call([](GameManager& m) { m.pause(); }));
    OnClick(LevelCompleteNextbtn, call([](GameManager& m) { m.NextBtnClick(); }));
    OnClick(LevelCompleteRestartbtn, call([](GameManager& m) { m.RestartBtnClick(); }));
    OnClick(LevelCompleteHomebtn, call([](GameManager& m) { m.MenuBtnClick(); }));
    OnClick(LevelFailedRestartbtn, call([](GameManager& m) { m.RestartBtnClick(); }));
    OnClick(LevelFailedHomebtn, call([](GameManager& m) { m.MenuBtnClick(); }));
    OnClick(PausePanelResume, call([](GameManager& m) { m.pauseback(); }));
    OnClick(pausePanelRestart, call([](GameManager& m) { m.RestartBtnClick(); }));
    OnClick(PausePanelHome, call([](GameManager& m) { m.MenuBtnClick(); }));
}

// With no craft or no controller the level still goes on: SetDriving checks the controller, and
// the opponents and the clock start without it.
void GameManager::SpawnPlayer() {
    if (!SpawnPoint || PlayerCars.empty()) {
        log().Error("GameManager: no spawn point tagged \"SpawnPoint\" or no PlayerCars");
        return;
    }
    int32_t choice = store().GetInt(StoreKeys::selectcar);
    // The stored choice may be out of range or point at an empty slot: with 3 craft, both 3 and -1
    // fall back to 0.
    if (choice < 0 || static_cast<size_t>(choice) >= PlayerCars.size() || !PlayerCars[choice]) {
        // A level with fewer craft than the menu offers still races, with its first one.
        log().Error("GameManager: no craft " + std::to_string(choice) + " in PlayerCars");
        choice = 0;
    }
    const TemplateRef& craft = PlayerCars[static_cast<size_t>(choice)];
    // The fallback slot can be empty as well, and then nothing is spawned.
    if (!craft) return;
    const engine::Transform& at = SpawnPoint->transform();
    CurrentPlayerVehicle = Instantiate(*craft, at.position(), at.rotation());
    if (!CurrentPlayerVehicle) return;
    playerController_ = ControllerOf(*CurrentPlayerVehicle);
    if (!playerController_) return;
    // The bonuses are added to the spawned copy, not to its template, so they do not pile up from
    // one level to the next.
    if (increaseSpeed) {
        playerController_->engineTorque += totalIncreaseTorque;
        playerController_->maxSpeed += TotalIncreaseSpeed;
    }
    // The player waits at the spawn point until GO, as the opponents do.
    playerController_->canControl = false;
}

// The pause and result panels are hidden here but are not in ShowRaceHud's list, so they stay
// hidden when the driving controls come back.
void GameManager::HideRaceHud() {
    for (engine::GameObject* o :
         {PausePanel.get(), GameObjLevelcomplete.get(), GameObjLevelFailed.get(), CameraBtn.get(),
          FowradImageBtn.get(), ReverseImageBtn.get(), NeutralImageBtn.get(), SpeedometerUI.get(),
          SteeringWheel.get()})
        SetShown(o, false);
}

void GameManager::ShowRaceHud() {
    for (engine::GameObject* o : {CameraBtn.get(), FowradImageBtn.get(), ReverseImageBtn.get(),
                                  NeutralImageBtn.get(), SpeedometerUI.get(), SteeringWheel.get()})
        SetShown(o, true);
}

// The warning goes away by hiding its object, because clearing the text would not last: Update
// writes it again each frame while boolrings is set.
void GameManager::touchrings() {
    if (boolrings && textTouchringss) textTouchringss->gameObject().SetActive(false);
}

void GameManager::loading_Disable() {
    // A skip during the loading screen has ended the intro already: its camera stays off.
    if (!introOver_) SetShown(startCamera, true);
    SetShown(LoadingPanel, false);
    // The intro is timed from here and not from Start, so that it gets its full 8 s after the
    // loading panel has gone.
    Invoke("camraavoking", kIntroLength);
}

// Ends the intro, by its timer or by a skip. A skip in the first 3.5 s comes before
// loading_Disable, which is why introOver_ is recorded. The craft stay locked for another 6 s
// while the start number is shown.
void GameManager::camraavoking() {
    introOver_ = true;
    for (const Object& item : disableitem) SetShown(item, true);
    SetShown(startCamera, false);
    SetShown(SkipButton, false);
    ShowRaceHud();
    Invoke("numbering", kStartNumbersLength);
    // The flag goes up before the number object is switched on, so code that runs on its
    // activation already finds it true.
    RaceNumberStartBool = true;
    SetShown(RaceNumber, true);
}

// The clock and the craft are released in the same call, so no driving goes untimed.
void GameManager::numbering() {
    CountTime = true;
    SetDriving(true);
}

void GameManager::skipvideobtn() {
    camraavoking();
}

// Opponents and player are switched together, so neither side gets a head start. Empty entries in
// the ship list are skipped.
void GameManager::SetDriving(bool canDrive) {
    if (levelDataScript)
        for (const auto& ship : levelDataScript->Shipscontrol)
            if (ship) ship->canControl = canDrive;
    if (playerController_) playerController_->canControl = canDrive;
}

void GameManager::Update() {
    if (boolrings && textTouchringss) textTouchringss->text = kRingWarning;
    RunClock();
}

void GameManager::RunClock() {
    // A timer at exactly 0 is not stepped: the parts and the label keep their last values, and a
    // level whose timer starts at 0 has no running clock.
    if (!CountTime || timer == 0) return;
    timer = RingRaceRules::StepClock(timer, time().deltaTime());
    // The time is split once, and both the fields and the label use that result, so they agree.
    const RingRaceRules::ClockParts parts = RingRaceRules::ClockPartsOf(timer);
    minutes = parts.minutes;
    seconds = parts.seconds;
    fraction = parts.fraction;
    if (TimeShow) TimeShow->text = RingRaceRules::ClockText(parts);
}

void GameManager::Describe(engine::TypeBuilder<GameManager>& c) {
    // NULL is a standard macro and cannot name a member, so that one is NULL_ in the code and is
    // registered by hand under the name "NULL". The methods that Invoke calls by string, such as
    // "numbering", are listed here too; renaming one means changing its string as well.
    c.STATIC_FIELD(RaceNumberStartBool)
        .FIELD(CameraBtn)
        .FIELD(FowradImageBtn)
        .FIELD(ReverseImageBtn)
        .FIELD(NeutralImageBtn)
        .FIELD(SpeedometerUI)
        .FIELD(SteeringWheel)
        .FIELD(RaceNumber)
        .FIELD(LoadingPanel)
        .FIELD(gobgasbtn)
        .FIELD(gobgReversebtn)
        .FIELD(gobHandBrake)
        .FIELD(increaseSpeed)
        .FIELD(totalIncreaseTorque)
        .FIELD(TotalIncreaseSpeed)
        .FIELD(countText)
        .FIELD(levelDataScript)
        .FIELD(SkipButton)
        .FIELD(startCamera)
        .FIELD(disableitem)
        .FIELD(CountTime)
        .FIELD(TimeShow)
        .FIELD(timer)
        .FIELD(minutes)
        .FIELD(seconds)
        .FIELD(fraction)
        .FIELD(PausePanel)
        .FIELD(GameObjLevelcomplete)
        .FIELD(GameObjLevelFailed)
        .FIELD(SpawnPoint)
        .FIELD(PlayerCars)
        .FIELD(CurrentPlayerVehicle)
        .FIELD(toatalPalyerCar)
        .FIELD(arrayRings)
        .FIELD(intRingsCount)
        .FIELD(AIarrayRings)
        .FIELD(intAIRingsCount)
        .FIELD(hitslider)
        .FIELD(totalhits)
        .FIELD(checkPointSound)
        .FIELD(textTouchringss)
        .FIELD(boolrings)
        .FIELD(CurrentScore)
        .FIELD(ScoreText)
        .FIELD(CurrenttScore)
        .FIELD(TotalScore)
        .FIELD(LevelClearBool)
        .FIELD(LevelFailedBool)
        .FIELD(pausebtn)
        .FIELD(LevelCompleteNextbtn)
        .FIELD(LevelCompleteRestartbtn)
        .FIELD(LevelCompleteHomebtn)
        .FIELD(LevelFailedRestartbtn)
        .FIELD(LevelFailedHomebtn)
        .FIELD(PausePanelResume)
        .FIELD(pausePanelRestart)
        .FIELD(PausePanelHome)
        .FIELD(currentLevel)
        .FIELD(completCurrentScoreee)
        .FIELD(completTotalScore)
        .FIELD(BrakeOnce)
        .FIELD(count)
        .FIELD(AIships)
        .FIELD(PlayerCamera)
        .FIELD(minimapscript)
        .field("NULL", &GameManager::NULL_)
        .FIELD(musiccccc)
        .METHOD(touchrings)
        .METHOD(loading_Disable)
        .METHOD(camraavoking)
        .METHOD(numbering)
        .METHOD(skipvideobtn)
        .METHOD(pause)
        .METHOD(pauseback)
        .METHOD(RestartBtnClick)
        .METHOD(NextBtnClick)
        .METHOD(MenuBtnClick)
        .METHOD(LoadScene)
        .METHOD(LoadRoutine)
        .METHOD(Accelerator)
        .METHOD(Reverse)
        .METHOD(Brake)
        .METHOD(RingsGenerator)
        .METHOD(AiRingsgenerator)
        .METHOD(LevelComplete)
        .METHOD(LevelFailed)
        .METHOD(ShowScore)
        .METHOD(counthits);
}

}  // namespace game
