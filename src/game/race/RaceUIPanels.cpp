/*
 * Switches the HUD's screens when the race state changes and carries out what their buttons ask
 * for. UpdateUIPanels takes an on, off or keep switch for each panel from HudRules and applies it.
 * Restart and Exit first undo a pause, then either start ScreenFadeIn, which ends in LeaveTo, or
 * call LeaveTo directly. The results table is filled from the RankManager's order while the race
 * is complete, and several paths share PauseAd for the full-screen ad.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/MediationSettings.h"
#include "game/race/HudRules.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceResume.h"
#include "game/race/RaceUI.h"
#include "game/race/RankManager.h"
#include "game/race/Statistics.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleSettings.h"

// The screens of each race state, the results table, the finish, fail and
// reward texts, pause, restart and exit with their fades, and the finish
// screens' ad and promotion buttons.

namespace game {
namespace {

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Keep is different from Off: the panel stays as the previous state left it.
void Apply(engine::GameObject* panel, HudRules::Switch s) {
    if (!panel || s == HudRules::Switch::Keep) return;
    panel->SetActive(s == HudRules::Switch::On);
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color c = image.color;
    c.a = alpha;
    image.color = c;
}

void OpenSetting(engine::Engine& e, const char* settingName) {
    const DeploymentSettings* settings = DeploymentSettings::Find(e);
    // The device refuses anything but http and https and logs why.
    e.device().OpenURL(settings ? settings->Get(settingName) : std::string());
}

}  // namespace

void RaceUI::UpdateUIPanels() {
    RaceManager* manager = RaceManager::instance;
    if (!manager) return;
    const bool paused = manager->_raceState == RaceState::Paused;
    const HudRules::PanelLayout l = HudRules::PanelsFor(manager->_raceState);
    Apply(startingGridPanel, l.grid);
    Apply(racePanel, l.race);
    Apply(ControlsPanel, l.controls);
    Apply(RespawnBtn, l.buttons);
    Apply(PauseBtn, l.buttons);
    Apply(CameraBtn, l.buttons);
    if (pausePanel) {
        // The stored flag and this ad depend on the scene having a pause panel, and both come
        // before the panel is shown.
        if (paused) {
            store().SetInt(StoreKeys::PauseAdCallDB, 1);
            PauseAd();
        }
        Apply(pausePanel, l.pause);
    }
    for (engine::GameObject* screen :
         {failRacePanel.get(), raceCompletePanel.get(), replayPanel.get()}) {
        if (!screen) continue;
        // The pointer comparison picks the switch that belongs to each screen, so one loop can
        // serve all three.
        Apply(screen, screen == failRacePanel.get()       ? l.failed
                      : screen == raceCompletePanel.get() ? l.complete
                                                          : l.replay);
        if (paused) PauseAd();
    }
}

void RaceUI::PauseAd() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    // The request goes out before the show call, and both must name the same ad unit.
    ads.requestInterstitialPreLoadAd(MediationSettings::InterstitialPreLoadAdUnitId);
    ads.showInterstitialPreLoadAd(MediationSettings::InterstitialPreLoadAdUnitId);
}

void RaceUI::UpdateRaceResults(const RaceManager& manager) {
    RankManager* ranks = RankManager::instance;
    if (raceResults.empty() || !ranks) return;
    const bool zh = chinese();
    // The table is limited by its rows, the rank list and the racer count. A negative count is
    // raised to 0 before the cast, as -1 would otherwise become a huge size_t. With 6 rows, 4 list
    // entries and 4 racers, 4 rows are filled.
    const size_t count = std::min({raceResults.size(), ranks->racerRanks.size(),
                                   static_cast<size_t>(std::max(ranks->totalRacers, 0))});
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* object = ranks->racerRanks[i].racer;
        Statistics* racer = object ? object->GetComponent<Statistics>() : nullptr;
        if (!racer) return;
        RacerInfoUI& row = raceResults[i];
        SetText(row.position, std::to_string(racer->rank));
        SetText(row.name,
                HudRules::RacerNameText(racer->racerDetails.racerName, manager._raceType,
                                        racer->speedRecord, kit::VehicleSettings::SpeedUnitName()));
        // Rows are rewritten on every frame of the Complete state, so a racer who finishes after
        // the player still gets the final time.
        SetText(row.totalTime, HudRules::ResultTimeText(racer->finishedRace, racer->knockedOut,
                                                        racer->totalRaceTime, zh));
        SetText(row.bestLapTime, HudRules::ResultBestLapText(racer->bestLapTime));
        SetText(row.vehicleName, racer->racerDetails.vehicleName);
    }
}

void RaceUI::SetFinishedText(std::string text) {
    SetText(racingUI.finishedText, text);
}

void RaceUI::DisableRacePanelChildren() {
    engine::Text* finished = racingUI.finishedText;
    engine::GameObject* panel = racePanel;
    if (!finished || !panel) return;
    // The finish text stays, and so do the objects between it and the panel,
    // or hiding one of them would hide the text too.
    std::vector<engine::GameObject*> keep;
    // If the text is not below the panel, the walk simply ends at the root and nothing on the
    // panel is spared.
    for (engine::GameObject* o = &finished->gameObject(); o && o != panel; o = o->parent())
        keep.push_back(o);
    std::vector<engine::GameObject*> hide;
    // Objects are collected first and hidden after the walk, so the hierarchy does not change
    // while it is being visited. For a panel holding a rank label and a box with the finish text,
    // the box and the text stay and the rank label is hidden. Objects without a RectTransform are
    // left alone.
    panel->ForEachInHierarchy([&](engine::GameObject& o) {
        if (&o == panel || !o.GetComponent<engine::RectTransform>()) return;
        if (std::find(keep.begin(), keep.end(), &o) == keep.end()) hide.push_back(&o);
    });
    for (engine::GameObject* o : hide) o->SetActive(false);
}

void RaceUI::SetFailRace(std::string title, std::string reason) {
    SetText(failTitle, title);
    SetText(failReason, reason);
}

void RaceUI::SetRewardText(std::string currency, std::string vehicle, std::string track) {
    if (!currency.empty())
        SetText(rewardTexts.rewardCurrency, HudRules::RewardCurrencyText(currency));
    if (!vehicle.empty()) SetText(rewardTexts.rewardVehicle, HudRules::RewardUnlockText(vehicle));
    if (!track.empty()) SetText(rewardTexts.rewardTrack, HudRules::RewardUnlockText(track));
}

void RaceUI::PauseResume() {
    if (RaceManager* manager = RaceManager::instance) manager->PauseRace();
}

void RaceUI::StartCountDown(float delay) {
    // The manager starts it only from the grid and only once.
    if (RaceManager* manager = RaceManager::instance) manager->BeginCountdown(delay);
}

void RaceUI::Restart() {
    RaceManager* manager = RaceManager::instance;
    // PauseResume is a toggle, so it may be called only when the race is paused; otherwise it
    // would pause a running race.
    if (manager && manager->_raceState == RaceState::Paused) PauseResume();
    // The reloaded race must not start frozen or mute, whatever paused it.
    RaceResume::ResumeWorld(engine());
    // Twice the opening speed: at the default 0.5 alpha rises by 1 per second, so leaving takes
    // about one second where the opening fade takes two.
    if (fadeOnExit && screenFade)
        StartRoutine(ScreenFadeIn(2 * fadeSpeed, engine().scene().name()));
    else
        LeaveTo("", true);
}

void RaceUI::Exit() {
    RaceManager* manager = RaceManager::instance;
    if (manager && manager->_raceState == RaceState::Paused) PauseResume();
    RaceResume::ResumeWorld(engine());
    // Only Exit destroys this object; Restart leaves it in place.
    if (AdCallerObject) Destroy(AdCallerObject);
    if (fadeOnExit && screenFade)
        StartRoutine(ScreenFadeIn(2 * fadeSpeed, menuScene));
    else
        LeaveTo(menuScene, false);
    // Comes last, after the fade has been started or the load requested, and so runs on both
    // paths.
    PauseAd();
}

void RaceUI::LeaveTo(const std::string& sceneName, bool byIndex) {
    // Something may have paused the world again while a fade ran.
    RaceResume::ResumeWorld(engine());
    if (byIndex)
        engine().LoadScene(engine().scene().buildIndex());
    else
        engine().LoadScene(sceneName);
}

engine::Routine RaceUI::ScreenFadeOut(float speed) {
    engine::Image* image = screenFade;
    // A fade image the scene shows already is the scene's own; a speed that
    // never fades would keep the race black.
    if (!image || image->color.a > 0 || speed <= 0) co_return;
    float alpha = 1;
    SetAlpha(*image, alpha);
    while (alpha > 0) {
        alpha -= time().deltaTime() * speed;
        // The image is fetched again on each pass, since it may have been destroyed during the
        // wait.
        image = screenFade;
        if (!image) co_return;
        SetAlpha(*image, alpha);
        co_await engine::NextFrame{};
    }
}

engine::Routine RaceUI::ScreenFadeIn(float speed, std::string sceneName) {
    float alpha = 0;
    if (engine::Image* image = screenFade) SetAlpha(*image, alpha);
    // Without a speed the fade would never end and the scene never load.
    while (alpha < 1 && speed > 0) {
        alpha += time().deltaTime() * speed;
        engine::Image* image = screenFade;
        // A lost image ends only the fade. The loop is left but LeaveTo still runs, so the player
        // is not stuck in the old scene.
        if (!image) break;
        SetAlpha(*image, alpha);
        co_await engine::NextFrame{};
    }
    LeaveTo(sceneName, false);
}

void RaceUI::ads() {
    PauseAd();
}

void RaceUI::traffic() {
    // This and the two promotion buttons differ only in the name of the deployment setting that
    // holds their address.
    OpenSetting(engine(), "DeveloperPageUrl");
}

void RaceUI::promoGameOne() {
    OpenSetting(engine(), "PromoGameOneUrl");
}

void RaceUI::promoGameTwo() {
    OpenSetting(engine(), "PromoGameTwoUrl");
}

}  // namespace game
