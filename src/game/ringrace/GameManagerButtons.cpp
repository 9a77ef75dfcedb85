#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"
#include "game/ringrace/GameManager.h"
#include "game/state/StoreKeys.h"
#include "kit/TouchButton.h"

// Pause and resume, restart, next and menu with their ads and the busy
// indicator, and the gear selector.

namespace game {

void GameManager::pause() {
    // After the outcome the world stays stopped on its screen.
    if (outcomeDecided()) return;
    SetAudioPaused(true);
    if (PausePanel) PausePanel->SetActive(true);
    time().SetTimeScale(0);
    RingRaceAd();
}

void GameManager::pauseback() {
    if (!outcomeDecided()) {
        SetAudioPaused(false);
        time().SetTimeScale(1);
    }
    if (PausePanel) PausePanel->SetActive(false);
    RingRaceAd();
}

void GameManager::RestartBtnClick() {
    StartRoutine(LoadRoutine());
    engine().LoadScene(engine().scene().buildIndex());
    RingRaceAd();
}

void GameManager::NextBtnClick() {
    store().SetInt(StoreKeys::Next, 1);
    StartRoutine(LoadRoutine());
    RingRaceAd();
    engine().LoadScene(0);
}

void GameManager::MenuBtnClick() {
    log().Info("Aa Raha hai");
    RingRaceAd();
    StartRoutine(LoadRoutine());
    engine().LoadScene(0);
}

void GameManager::LoadScene(std::string name) {
    engine().LoadScene(name);
}

engine::Routine GameManager::LoadRoutine() {
    // The platform's busy indicator has one look here: no style to choose.
    engine().device().SetBusy(true);
    co_await engine::WaitSeconds{0};
}

void GameManager::Accelerator() {
    SelectGear(true, false, false);
}

void GameManager::Reverse() {
    SelectGear(false, true, false);
}

void GameManager::Brake() {
    SelectGear(false, false, true);
}

void GameManager::SelectGear(bool gas, bool brake, bool handbrake) {
    // The states first, then the images; the first missing part ends the change.
    for (auto [button, on] :
         {std::pair{gobgasbtn.get(), gas}, std::pair{gobgReversebtn.get(), brake},
          std::pair{gobHandBrake.get(), handbrake}}) {
        if (!button) return;
        button->pressing = on;
    }
    for (auto [image, on] :
         {std::pair{FowradImageBtn.get(), gas}, std::pair{ReverseImageBtn.get(), brake},
          std::pair{NeutralImageBtn.get(), handbrake}}) {
        if (!image) return;
        image->SetActive(on);
    }
}

void GameManager::RingRaceAd() {
    AdsPlugin& ads = AdsPlugin::Instance(engine());
    ads.requestInterstitialPreLoadAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
    ads.showInterstitialPreLoadAd(MediationSettings::InterstitialSimpleLoadAdUnitId);
}

void GameManager::SetAudioPaused(bool paused) {
    if (auto* audio = engine().service<engine::AudioSystem>()) audio->SetPaused(paused);
}

}  // namespace game
