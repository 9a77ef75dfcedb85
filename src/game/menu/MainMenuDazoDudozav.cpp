/*
 * Runs the main menu: it restores stored settings, switches panels and cameras, and shows ads.
 * Awake stores the language and handles the return from a race; Start then hooks the rewarded
 * video, picks the first panel and applies sound, vibration and steering. Most steps return false
 * when an object cannot be switched, and callers stop there, so the order of steps decides what
 * still happens. The settings store is the shared state: buttons and other components read the
 * values written here.
 */
#include "game/menu/MainMenuDazoDudozav.h"

#include "adsdk/RewardBasedVideoAd.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"
#include "game/menu/MenuSteps.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredFlags.h"
#include "kit/VehicleSettings.h"

namespace game {
namespace {

namespace Keys = StoreKeys;
using MenuSteps::Set;

// Stops at the first object for which Set returns false; the ones before it keep their new state.
bool SetAll(std::initializer_list<engine::GameObject*> objects, bool active) {
    for (engine::GameObject* o : objects)
        if (!Set(o, active)) return false;
    return true;
}

}  // namespace

// ---- panels, sound, ads ------------------------------------------------------

std::array<MainMenuDazoDudozav::Object*, 7> MainMenuDazoDudozav::FlowPanels() {
    // Returns the addresses of the fields themselves, which lets ShowFlowPanel recognise the shown
    // panel by address.
    return {&MenuPanel,
            &RaceModesPanel,
            &RaceRulesPanel,
            &RaceDifficultyPanel,
            &EasyRaceSelectionPanel,
            &MediumRaceSelectionPanel,
            &HardRaceSelectionPanel};
}

// The argument must be one of the member fields, not a copy: a copy has another address, so the
// loop would switch the same panel off again.
bool MainMenuDazoDudozav::ShowFlowPanel(const Object& shown) {
    if (!Set(shown, true)) return false;
    for (Object* panel : FlowPanels())
        if (panel != &shown && !Set(*panel, false)) return false;
    return true;
}

bool MainMenuDazoDudozav::HideFlowPanels() {
    for (Object* panel : FlowPanels())
        if (!Set(*panel, false)) return false;
    return true;
}

void MainMenuDazoDudozav::ClickSound() {
    // Only the exact text TextTrue plays the click; ApplySound writes that value during Start, so
    // an unset setting is already resolved by then.
    if (store().GetString(Keys::SoundStatus) != Keys::TextTrue) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(btn_click, 1);
}

// Requests and shows the same unit back to back, so both calls must be given the same id.
void MainMenuDazoDudozav::MenuAd(const std::string& adUnit) {
    AdsPlugin& plugin = AdsPlugin::Instance(engine());
    plugin.requestInterstitialPreLoadAd(adUnit);
    plugin.showInterstitialPreLoadAd(adUnit);
}

void MainMenuDazoDudozav::ShowCash() {
    // Reads the store each time instead of caching the amount, so a change made elsewhere appears
    // on the next call.
    if (CashText) CashText->text = "Cash: " + std::to_string(store().GetInt(Keys::CashDB));
}

void MainMenuDazoDudozav::ShowCounters() {
    // A missing lap label skips both counters, while a missing racer label skips only its own.
    if (!LapText) return;
    LapText->text = std::to_string(LapCounter);
    if (AiRacerText) AiRacerText->text = std::to_string(AIRacerCounter);
}

// ---- lifecycle ---------------------------------------------------------------

void MainMenuDazoDudozav::Awake() {
    SL = engine().device().language();
    // Derived again from the device language on each Awake, so it replaces whatever was stored
    // before.
    store().SetInt(Keys::LanguageSet, StoredFlags::LanguageSetValue(SL));
    const int32_t exitValue = store().GetInt(Keys::exit);
    // Works as a one-time signal: the value 1 leads to one ad and is then set back to 0, so the
    // next menu load shows none.
    if (exitValue != 1) return;
    MenuAd(MediationSettings::InterstitialPreLoadAdUnit);
    log().Info(std::to_string(exitValue) + "=================================");
    store().SetInt(Keys::exit, 0);
}

void MainMenuDazoDudozav::Start() {
    rewardBasedVideo = &adsdk::RewardBasedVideoAd::Instance(engine());
    // The callback captures this object, while the ad instance is obtained from outside it. The
    // handle is kept so that OnDestroy can remove the listener before the captured pointer
    // dangles.
    closedListener_ = rewardBasedVideo->OnAdClosed.AddListener(
        [this](adsdk::FullScreenAd& sender, const adsdk::AdEventArgs& args) {
            HandleRewardBasedVideoClosed(sender, args);
        });

    store().SetString(Keys::PlayerName, "Rilo");
    const int32_t privacyShown = store().GetInt(Keys::PrivacyShow);
    // The first start finds 0, shows the policy and stores 1; later starts hide it. Any other
    // value leaves the panel as the scene has it.
    if (privacyShown == 1) {
        if (!Set(PrivacyPolicy, false)) return;
    } else if (privacyShown == 0) {
        if (!Set(PrivacyPolicy, true)) return;
        store().SetInt(Keys::PrivacyShow, 1);
    }
    // A race may have left the game paused.
    time().SetTimeScale(1);
    if (auto* audio = engine().service<engine::AudioSystem>()) audio->SetPaused(false);

    // A stored 1 opens the race modes directly in place of the menu panel.
    const bool next = store().GetInt(Keys::Next) == 1;
    if (!Set(MenuPanel, !next) || !Set(RaceModesPanel, next)) return;
    if (!SetAll({RaceRulesPanel, RaceDifficultyPanel, EasyRaceSelectionPanel,
                 MediumRaceSelectionPanel, HardRaceSelectionPanel, BoatSelectionPanel, OptionPanel},
                false))
        return;
    // Cleared only after the panels are switched, so a start that stopped earlier keeps the
    // request for the next one.
    if (next) store().SetInt(Keys::Next, 0);

    LevelLoadCounter = 0;
    if (!LapText || !AiRacerText) return;
    ShowCounters();
    // Scheduled ahead of the steps below that may return early, so the busy indicator is switched
    // off after 7 s even then.
    Invoke("FalseStartLoading", 7);
    // A value of 0 means no name was confirmed yet, and the name panel is left as it is.
    if (store().GetInt(Keys::SetPlayerName) != 0 && !Set(PlayerNamePanel, false)) return;
    if (!ApplySound() || !ApplyVibration() || !ApplySteering()) return;
    ShowCash();
}

bool MainMenuDazoDudozav::ApplySound() {
    // Anything but TextFalse counts as on, so a first run has sound. Writing the result back turns
    // an unset value into TextTrue, which ClickSound compares against.
    Soundbool = store().GetString(Keys::SoundStatus) != Keys::TextFalse;
    if (!Set(SondOffBtn, !Soundbool) || !Set(SondONBtn, Soundbool) ||
        !Set(BackgroundMusic, Soundbool))
        return false;
    store().SetString(Keys::SoundStatus, Soundbool ? Keys::TextTrue : Keys::TextFalse);
    store().Save();
    return true;
}

bool MainMenuDazoDudozav::ApplyVibration() {
    // On by default in the same way; PLayerCol vibrates on a crate hit only when it reads
    // TextTrue, so the value written below matters to races as well.
    vibration = store().GetString(Keys::Vibration) != Keys::TextFalse;
    if (!Set(VibrationOffBtn, !vibration) || !Set(VibrationONBtn, vibration)) return false;
    store().SetString(Keys::Vibration, vibration ? Keys::TextTrue : Keys::TextFalse);
    store().Save();
    log().Info(std::string("Vibration") + store().GetString(Keys::Vibration));
    return true;
}

bool MainMenuDazoDudozav::PaintSteering(bool wheel) {
    // Both lists are filled from outside, so sizes and entries are checked before the fixed
    // indexes 0 and 1 are used.
    if (ControlBtns.size() < 2 || Clr.size() < 2 || !ControlBtns[0] || !ControlBtns[1])
        return false;
    // With the wheel chosen, button 1 gets colour 0 and button 0 gets colour 1; without it the two
    // colours swap.
    ControlBtns[1]->color = Clr[wheel ? 0 : 1];
    ControlBtns[0]->color = Clr[wheel ? 1 : 0];
    return true;
}

bool MainMenuDazoDudozav::ApplySteering() {
    const bool wheel = StoredFlags::SteeringWheel(store());
    if (!PaintSteering(wheel)) return false;
    // These are static kit settings, so they are not tied to this menu object. The accelerometer
    // is switched off only when the wheel is not used; with the wheel its value is left alone.
    kit::VehicleSettings::useSteeringWheel = wheel;
    if (!wheel) kit::VehicleSettings::useAccelerometer = false;
    return true;
}

void MainMenuDazoDudozav::Update() {
    // The back button is handled below this line, so a menu without a cash label does not react to
    // it either.
    if (!CashText) return;
    ShowCash();
    if (!engine().input().BackPressed()) return;
    // The counter allows one ad per opening of the exit screen: further presses find 1 and skip
    // it, until No sets it back to 0.
    if (adCounter <= 0) {
        MenuAd(MediationSettings::InterstitialPreLoadAdUnitId);
        adCounter = 1;
    }
    Set(ExitScr, true);
}

void MainMenuDazoDudozav::OnDestroy() {
    // The pointer is null when Start never ran, and then there is no listener to remove.
    if (rewardBasedVideo) rewardBasedVideo->OnAdClosed.RemoveListener(closedListener_);
}

// ---- shell -------------------------------------------------------------------

void MainMenuDazoDudozav::Yes() {
    engine().device().Quit();
}

void MainMenuDazoDudozav::No() {
    // Rearms the ad for the next back press.
    adCounter = 0;
    Set(ExitScr, false);
}

void MainMenuDazoDudozav::StartBtn_Click() {
    if (!EnterPlyerName) return;
    const std::string& typed = EnterPlyerName->text;
    // An empty field is stored as "Player", so the name is never blank.
    store().SetString(Keys::PlayerName, typed.empty() ? std::string("Player") : typed);
    if (!Set(PlayerNamePanel, false)) return;
    // Set only once the panel has closed; Start hides the panel when it finds this value.
    store().SetInt(Keys::SetPlayerName, 1);
    ClickSound();
}

void MainMenuDazoDudozav::Play_Click() {
    ShowFlowPanel(RaceModesPanel);
}

void MainMenuDazoDudozav::Garage_Click() {
    MenuAd(MediationSettings::InterstitialPreLoadAdUnitId);
    // Each step runs only if the one before succeeded, so the menu camera goes off before the
    // garage camera comes on, and a missing panel leaves the cameras unchanged.
    if (HideFlowPanels() && Set(BoatSelectionPanel, true) && Set(MenuCamera, false))
        Set(BoatSelectionCamera, true);
}

void MainMenuDazoDudozav::Option_Click() {
    // The option panel is not one of the flow panels, so it is switched on separately after they
    // are hidden.
    if (HideFlowPanels()) Set(OptionPanel, true);
}

void MainMenuDazoDudozav::FalseStartLoading() {
    // Reached through the delayed call that Start makes by name.
    engine().device().SetBusy(false);
}

void MainMenuDazoDudozav::ads() {
    MenuAd(MediationSettings::InterstitialPreLoadAdUnitId);
}

void MainMenuDazoDudozav::ShowLeaderBoardBtn_Click() {}

// ---- reflection ----------------------------------------------------------------

void MainMenuDazoDudozav::Describe(engine::TypeBuilder<MainMenuDazoDudozav>& c) {
    using Self = MainMenuDazoDudozav;
    // Fields are registered under their exact names, so renaming one changes the name reflection
    // knows it by. SL is static and therefore needs its own macro.
    c.FIELD(rewardBasedVideo)
        .FIELD(CashText)
        .FIELD(MenuPanel)
        .FIELD(RaceModesPanel)
        .FIELD(RaceRulesPanel)
        .FIELD(RaceDifficultyPanel)
        .FIELD(EasyRaceSelectionPanel)
        .FIELD(MediumRaceSelectionPanel)
        .FIELD(HardRaceSelectionPanel)
        .FIELD(BoatSelectionPanel)
        .FIELD(PlayerNamePanel)
        .FIELD(OptionPanel)
        .FIELD(LoadingPanel)
        .FIELD(AchievemntPanel)
        .FIELD(LapCounter)
        .FIELD(AIRacerCounter)
        .FIELD(LapText)
        .FIELD(AiRacerText)
        .FIELD(BoatSelectBtn)
        .FIELD(BoatBuyBtn)
        .FIELD(Boat2PriceText)
        .FIELD(Boat3PriceText)
        .FIELD(NotEnoughCash)
        .FIELD(MenuCamera)
        .FIELD(BoatSelectionCamera)
        .FIELD(Boat_1)
        .FIELD(Boat_2)
        .FIELD(Boat_3)
        .FIELD(BoatSelCounter)
        .FIELD(SpeederBoatMatSelCounter)
        .FIELD(RocketBoatMatSelCounter)
        .FIELD(RacerBoatMatSelCounter)
        .FIELD(BoatCustomizeBtns_1)
        .FIELD(BoatCustomizeBtns_2)
        .FIELD(BoatCustomizeBtns_3)
        .FIELD(SpeederBoat1Materials)
        .FIELD(SpeederMatObj1)
        .FIELD(SpeederMatObj2)
        .FIELD(SpeederMatObj3)
        .FIELD(SpeederMatObj4)
        .FIELD(RocketBoat2Materials)
        .FIELD(RocketMatObj1)
        .FIELD(RocketMatObj2)
        .FIELD(RocketMatObj3)
        .FIELD(RocketMatObj4)
        .FIELD(RacerBoat3Materials)
        .FIELD(RacerMatObj1)
        .FIELD(RacerMatObj2)
        .FIELD(RacerMatObj3)
        .FIELD(RacerMatObj4)
        .FIELD(ResourceName1)
        .FIELD(ResourceName2)
        .FIELD(ResourceName3)
        .FIELD(EnterPlyerName)
        .FIELD(SondOffBtn)
        .FIELD(SondONBtn)
        .FIELD(BackgroundMusic)
        .FIELD(VibrationOffBtn)
        .FIELD(VibrationONBtn)
        .FIELD(btn_click)
        .FIELD(LevelLoadCounter)
        .FIELD(DifficultyCounter)
        .STATIC_FIELD(SL)
        .FIELD(ProfessionalAchiveLock)
        .FIELD(ExpertAchiveLock)
        .FIELD(LegendaryAchiveLock)
        .FIELD(ControlBtns)
        .FIELD(Clr)
        .FIELD(ExitScr)
        .FIELD(PrivacyPolicy)
        .FIELD(adCounter)
        .FIELD(vibration)
        .FIELD(Soundbool);
    // FalseStartLoading has to stay in this list, as Start passes its name to Invoke.
    c.METHOD(Yes)
        .METHOD(No)
        .METHOD(StartBtn_Click)
        .METHOD(Play_Click)
        .METHOD(Garage_Click)
        .METHOD(Option_Click)
        .METHOD(FalseStartLoading)
        .METHOD(ads)
        .METHOD(ShowLeaderBoardBtn_Click);
    c.METHOD(CircuitRace_Click)
        .METHOD(CheckPointRace_Click)
        .METHOD(LapKockoutRace_Click)
        .METHOD(RaceTypeBack_Click)
        .METHOD(AiRacerPlus_Click)
        .METHOD(AiRacerMinus_Click)
        .METHOD(LapPlus_Click)
        .METHOD(LapMinus_Click)
        .METHOD(RaceRulesNext_Click)
        .METHOD(RaceRulesBack_Click)
        .METHOD(EasyDifficulty_Click)
        .METHOD(MediumDifficulty_Click)
        .METHOD(HardDifficulty_Click)
        .METHOD(RaceDifficultyBack_Click)
        .METHOD(LevelButton_Click)
        .METHOD(Level_1_Click)
        .METHOD(Level_2_Click)
        .METHOD(Level_3_Click)
        .METHOD(Level_4_Click)
        .METHOD(Level_5_Click)
        .METHOD(Level_6_Click)
        .METHOD(Level_7_Click)
        .METHOD(Level_8_Click)
        .METHOD(Level_9_Click)
        .METHOD(Level_10_Click)
        .METHOD(Level_11_Click)
        .METHOD(Level_12_Click)
        .METHOD(CircuitRaceBack_Click)
        .METHOD(DelayStartLevel);
    c.METHOD(BoatSelectPlus_Click)
        .METHOD(BoatSelectMinus_Click)
        .METHOD(BoatBuyBtn_Click)
        .METHOD(BoatSelect_Click)
        .METHOD(BoatMat_Click)
        .METHOD(SpeederMat1_Click)
        .METHOD(SpeederMat2_Click)
        .METHOD(SpeederMat3_Click)
        .METHOD(SpeederMat4_Click)
        .METHOD(RocketMat1_Click)
        .METHOD(RocketMat2_Click)
        .METHOD(RocketMat3_Click)
        .METHOD(RocketMat4_Click)
        .METHOD(RacerMat1_Click)
        .METHOD(RacerMat2_Click)
        .METHOD(RacerMat3_Click)
        .METHOD(RacerMat4_Click);
    c.METHOD(SoundBtn_Click)
        .METHOD(VibrationBtn_Click)
        .METHOD(Controls)
        .METHOD(OptionBack_Click)
        .METHOD(ShowAchivementBtn_Click)
        .METHOD(AchivementBackBtn_Click);
    // HandleRewardBasedVideoClosed is overloaded: Start's listener calls the form with a sender
    // and arguments, and the cast here picks the one without parameters. A plain METHOD entry
    // could not tell them apart.
    c.METHOD(FreeCashBtn_Click)
        .METHOD(RequestRewardBasedVideo)
        .METHOD(ShowReward)
        .method("HandleRewardBasedVideoClosed",
                static_cast<void (Self::*)()>(&Self::HandleRewardBasedVideoClosed))
        .METHOD(FBBtn_Click)
        .METHOD(g_plusBtn_Click)
        .METHOD(TwitterBtn_Click)
        .METHOD(MoreGame)
        .METHOD(RateUs)
        .METHOD(privacy)
        .METHOD(gameurl);
}

}  // namespace game
