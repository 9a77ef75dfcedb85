/*
 * Runs the consent step at start-up and passes the answer to the ads plugin. In the first scene,
 * Start either shows the terms panel and waits for Answer, or reuses the stored answer at once.
 * Both ways put the answer into MediationSettings and then schedule LoadNextScene, which starts
 * the plugin and schedules Loading. The scene change thus comes about three seconds after the
 * answer.
 */
#include "game/state/UserConsentManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/MediationSettings.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

constexpr float kLoadNextSceneDelay = 1;
constexpr float kLoadingDelay = 2;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool UserConsentManager::InFirstScene() const {
    return engine().scene().buildIndex() == 0;
}

void UserConsentManager::Start() {
    // In later scenes time scale, audio and the consent setting stay untouched.
    if (!InFirstScene()) {
        SetActive(Background, false);
        SetActive(PrivacyButton, true);
        return;
    }
    // Leaving a race from its pause, complete or failed screen comes back here
    // with time stopped and audio paused: the delayed calls below run in scaled
    // time and would never come.
    time().SetTimeScale(1);
    if (auto* audio = engine().service<engine::AudioSystem>()) audio->SetPaused(false);

    if (store().GetInt(StoreKeys::TermsShown) == 0) {
        SetActive(TermsPanel, true);
        return;
    }
    ApplyConsent(store().GetInt(StoreKeys::userConsent) != 0);
    Invoke("LoadNextScene", kLoadNextSceneDelay);
}

void UserConsentManager::ApplyConsent(bool consent) {
    MediationSettings::userConsent = consent;
    log().Info(std::string("***** Setting User Consent For Zizurid: ") +
               (consent ? "True" : "False") + " *****");
}

void UserConsentManager::Answer(bool consent) {
    store().SetInt(StoreKeys::userConsent, consent ? 1 : 0);
    // A refusal is stored as 0, so userConsent alone can't show that the question was answered;
    // without this key Start would ask again after a No.
    store().SetInt(StoreKeys::TermsShown, 1);
    ApplyConsent(consent);
    SetActive(TermsPanel, false);
    // An answer given in a later scene is stored and applied, but the player stays where they are.
    if (InFirstScene()) Invoke("LoadNextScene", kLoadNextSceneDelay);
}

void UserConsentManager::OnClickYes() {
    Answer(true);
}

void UserConsentManager::OnClickNo() {
    Answer(false);
}

void UserConsentManager::LoadNextScene() {
    // Reads the static that ApplyConsent fills, so it must not run before an answer has been
    // applied.
    AdsPlugin::Instance(engine()).initiliazePlugin(MediationSettings::userConsent);
    Invoke("Loading", kLoadingDelay);
}

void UserConsentManager::Loading() {
    engine().LoadScene(engine().scene().buildIndex() + 1);
}

void UserConsentManager::Describe(engine::TypeBuilder<UserConsentManager>& c) {
    c.FIELD(TermsPanel)
        .FIELD(PrivacyButton)
        .FIELD(Background)
        .METHOD(OnClickYes)
        .METHOD(OnClickNo)
        .METHOD(LoadNextScene)
        .METHOD(Loading);
}

}  // namespace game
