// The race-setup and level-select handlers of the main menu's controller:
// race type, laps and racers, difficulty, the level buttons and the level load.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/ads/MediationSettings.h"
#include "game/menu/LevelSelectRules.h"
#include "game/menu/MainMenuDazoDudozav.h"
#include "game/menu/MenuCounters.h"
#include "game/menu/MenuSteps.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {
namespace Keys = StoreKeys;
using MenuSteps::Set;
}  // namespace

// ---- race setup and level select --------------------------------------------

void MainMenuDazoDudozav::CircuitRace_Click() {
    // The race type is stored before the panel changes: 0 here, 1 for the checkpoint race and 2
    // for the lap knockout. The three handlers are otherwise the same, and a failed panel switch
    // skips both the click and the ad.
    store().SetInt(Keys::RaceTypeDb, 0);
    if (!ShowFlowPanel(RaceRulesPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::CheckPointRace_Click() {
    store().SetInt(Keys::RaceTypeDb, 1);
    if (!ShowFlowPanel(RaceRulesPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::LapKockoutRace_Click() {
    store().SetInt(Keys::RaceTypeDb, 2);
    if (!ShowFlowPanel(RaceRulesPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::RaceTypeBack_Click() {
    // Going back puts the type to 0, the same value that the circuit race stores.
    store().SetInt(Keys::RaceTypeDb, 0);
    if (!ShowFlowPanel(MenuPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::AiRacerPlus_Click() {
    // The 5 is the upper limit given to Plus, and also the value this counter starts with. The new
    // count stays in the member even when there is no label to show it.
    AIRacerCounter = MenuCounters::Plus(AIRacerCounter, 5);
    if (!AiRacerText) return;
    AiRacerText->text = std::to_string(AIRacerCounter);
    ClickSound();
}

void MainMenuDazoDudozav::AiRacerMinus_Click() {
    AIRacerCounter = MenuCounters::Minus(AIRacerCounter);
    if (!AiRacerText) return;
    AiRacerText->text = std::to_string(AIRacerCounter);
    ClickSound();
}

void MainMenuDazoDudozav::LapPlus_Click() {
    LapCounter = MenuCounters::Plus(LapCounter, 5);
    if (!LapText) return;
    LapText->text = std::to_string(LapCounter);
    ClickSound();
}

void MainMenuDazoDudozav::LapMinus_Click() {
    LapCounter = MenuCounters::Minus(LapCounter);
    if (!LapText) return;
    LapText->text = std::to_string(LapCounter);
    ClickSound();
}

void MainMenuDazoDudozav::RaceRulesNext_Click() {
    // The plus and minus buttons change only the members, so this is where the lap and racer
    // counts reach the store.
    store().SetInt(Keys::LapNoDb, LapCounter);
    store().SetInt(Keys::AiRacerNoDb, AIRacerCounter);
    if (!LapText || !AiRacerText) return;
    ShowCounters();
    if (ShowFlowPanel(RaceDifficultyPanel)) ClickSound();
}

void MainMenuDazoDudozav::RaceRulesBack_Click() {
    // Both labels are checked before ShowCounters is called. Going back stores neither count, but
    // the members keep them for the next visit to the rules panel.
    if (!LapText || !AiRacerText) return;
    ShowCounters();
    if (ShowFlowPanel(RaceModesPanel)) ClickSound();
}

void MainMenuDazoDudozav::EasyDifficulty_Click() {
    // The difficulty is kept twice: the member feeds the lock rule in LevelButton_Click, and the
    // store gets 0, 1 or 2 for easy, medium or hard. Both have to change together.
    DifficultyCounter = LevelSelectRules::kEasy;
    store().SetInt(Keys::DifficultyDb, 0);
    if (!ShowFlowPanel(EasyRaceSelectionPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::MediumDifficulty_Click() {
    DifficultyCounter = LevelSelectRules::kMedium;
    store().SetInt(Keys::DifficultyDb, 1);
    if (!ShowFlowPanel(MediumRaceSelectionPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::HardDifficulty_Click() {
    DifficultyCounter = LevelSelectRules::kHard;
    store().SetInt(Keys::DifficultyDb, 2);
    if (!ShowFlowPanel(HardRaceSelectionPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::RaceDifficultyBack_Click() {
    DifficultyCounter = 0;
    store().SetInt(Keys::DifficultyDb, 0);
    if (!ShowFlowPanel(RaceRulesPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::LevelButton_Click(int32_t level) {
    // The lock rule needs the difficulty as well as the level, so one of the difficulty buttons
    // must have set DifficultyCounter before.
    if (!LevelSelectRules::IsPlayable(store(), level, DifficultyCounter)) return;
    // The delayed call is made by name and carries no argument, so the level travels to
    // DelayStartLevel in this member.
    LevelLoadCounter = level;
    if (!Set(LoadingPanel, true)) return;
    // Never cancelled: the scene change follows whatever is pressed meanwhile.
    Invoke("DelayStartLevel", 5);
    ClickSound();
}

void MainMenuDazoDudozav::CircuitRaceBack_Click() {
    LevelLoadCounter = 0;
    store().SetInt(Keys::DifficultyDb, 0);
    if (!ShowFlowPanel(RaceDifficultyPanel)) return;
    ClickSound();
    MenuAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void MainMenuDazoDudozav::DelayStartLevel() {
    // The member is read when the delay ends, not when the button was pressed. The level number is
    // used directly as the scene index: level 7 loads scene 7, so reordering the scenes would
    // break the buttons.
    engine().LoadScene(LevelLoadCounter);
}

}  // namespace game
