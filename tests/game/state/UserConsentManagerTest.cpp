/*
 * Drives the consent screen on the ring build. At build index 0 a first run shows the terms panel
 * and waits, while a later run applies the stored answer by itself. An answer reaches the store,
 * the static MediationSettings::userConsent and the log at once; on the splash the ad plugin and
 * the menu then follow after scaled delays. In other scenes an answer is recorded but starts
 * neither.
 */
#include "game/ads/MediationSettings.h"
#include "game/state/RingsBuildFixture.h"
#include "game/state/UserConsentManager.h"

namespace {

using game::MediationSettings;
using game::UserConsentManager;
using ringstest::RingsBuildTest;

// Log lines are matched on their whole text, so a change to the logged wording fails these tests.
const std::string kConsentTrue = "***** Setting User Consent For Zizurid: True *****";
const std::string kConsentFalse = "***** Setting User Consent For Zizurid: False *****";

class ConsentTest : public RingsBuildTest {
  protected:
    // Finds the component anew on each call, since the loops load the splash again on every pass.
    UserConsentManager& consent() {
        auto* c = engine->FindObjectOfType<UserConsentManager>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

TEST_F(ConsentTest, TheSplashUndoesAStoppedRaceBeforeItsDelayedCalls) {
    // Menu and Next of a paused, completed or failed ring race load build index 0
    // with time stopped: the splash's calls wait in scaled time.
    for (int termsShown : {1, 0}) {
        SCOPED_TRACE(termsShown);
        engine->store().SetInt("TermsShown", termsShown);
        // Each of these leftovers has to be undone by the load: with the time scale still 0 the
        // delayed calls would never come due.
        LeaveARaceStopped();
        Load(0);
        EXPECT_EQ(engine->time().timeScale(), 1);
        EXPECT_FALSE(audio().paused());
        if (termsShown == 0) consent().OnClickNo();
        Run(3.05f);
        EXPECT_EQ(sceneName(), "RingMenu");
        // The menu stops the busy indicator the race's load routine started.
        EXPECT_FALSE(engine->device().busy());
    }
}

TEST_F(ConsentTest, AnAnswerIsStoredHandedToTheAdsAndTheMenuFollows) {
    struct Case {
        bool yes;
        int32_t stored;
        const std::string& line;
    } cases[] = {{true, 1, kConsentTrue}, {false, 0, kConsentFalse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes);
        engine->store().DeleteAll();
        // Starts from the opposite of the expected answer, so the later check passes only if the
        // click sets the value.
        MediationSettings::userConsent = !c.yes;
        Load(0);
        EXPECT_TRUE(consent().TermsPanel->activeSelf());
        Run(5);
        EXPECT_EQ(sceneName(), "Splash") << "nothing loads until the player answers";
        // Drops the calls recorded before the answer, so that AdCalls below shows just what the
        // answer causes.
        game::AdsPlugin::ClearRecord(*engine);
        c.yes ? consent().OnClickYes() : consent().OnClickNo();
        EXPECT_EQ(engine->store().GetInt("userConsent"), c.stored);
        EXPECT_EQ(engine->store().GetInt("TermsShown"), 1);
        EXPECT_EQ(MediationSettings::userConsent, c.yes);
        // The log is not cleared between the cases; the count is still 1 because each answer logs
        // a different line.
        EXPECT_EQ(LogCount(c.line), 1);
        EXPECT_FALSE(consent().TermsPanel->activeSelf());
        // Counted from the click, the checks fall at 0.95, 1.05, 2.95 and 3.05 s, which brackets
        // the plugin start at one second and the menu load at three.
        Run(0.95f);
        EXPECT_EQ(AdCalls(), "");
        Run(0.1f);
        EXPECT_EQ(AdCalls(), std::string("initiliazePlugin(") + (c.yes ? "true" : "false") + ")");
        EXPECT_EQ(game::AdsPlugin::Instance(*engine).personalisedAds(), c.yes);
        Run(1.9f);
        EXPECT_EQ(sceneName(), "Splash");
        Run(0.1f);
        EXPECT_EQ(sceneName(), "RingMenu");
    }
}

TEST_F(ConsentTest, LaterRunsApplyTheStoredAnswerWithoutAsking) {
    struct Case {
        const char* stored;  // null: absent
        int32_t value;
        bool consent;
    } cases[] = {{nullptr, 0, false}, {"0", 0, false}, {"1", 1, true}, {"7", 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        engine->store().DeleteAll();
        // Two cases share each log line, so without this the count of 1 would fail on the second.
        engine->log().Clear();
        engine->store().SetInt("TermsShown", 1);
        if (c.stored) engine->store().SetInt("userConsent", c.value);
        Load(0);
        EXPECT_FALSE(consent().TermsPanel->activeSelf());
        EXPECT_EQ(MediationSettings::userConsent, c.consent);
        EXPECT_EQ(LogCount(c.consent ? kConsentTrue : kConsentFalse), 1);
        Run(3.05f);
        EXPECT_EQ(sceneName(), "RingMenu");
        EXPECT_EQ(engine->store().GetInt("userConsent"), c.value) << "read, never rewritten";
    }
}

TEST_F(ConsentTest, ElsewhereItOnlyOffersThePrivacyButton) {
    // The engine's first, empty scene is outside the build (index -1).
    engine::Scene& scene = engine->scene();
    engine::GameObject* terms = scene.CreateObject("TermsPanel");
    engine::GameObject* privacy = scene.CreateObject("PrivacyButton");
    engine::GameObject* background = scene.CreateObject("Background");
    terms->SetActive(false);
    privacy->SetActive(false);
    engine->store().SetInt("TermsShown", 1);
    engine->store().SetInt("userConsent", 1);
    auto* c = scene.CreateObject("Consent")->AddComponent<UserConsentManager>();
    c->TermsPanel = terms;
    c->PrivacyButton = privacy;
    c->Background = background;
    engine->Step();
    EXPECT_FALSE(background->activeSelf());
    EXPECT_TRUE(privacy->activeSelf());
    EXPECT_FALSE(MediationSettings::userConsent) << "the stored answer is applied only at index 0";

    terms->SetActive(true);
    c->OnClickNo();
    EXPECT_EQ(engine->store().GetInt("userConsent"), 0);
    EXPECT_FALSE(MediationSettings::userConsent);
    EXPECT_EQ(LogCount(kConsentFalse), 1);
    EXPECT_FALSE(terms->activeSelf());
    // Five seconds is well past the splash's three-second delay, so a wrongly scheduled load or ad
    // call would have shown by now.
    Run(5);
    EXPECT_FALSE(engine->sceneLoadPending());
    EXPECT_EQ(AdCalls(), "") << "the ad service is not started again";
}

TEST_F(ConsentTest, EveryOperationRunsWithoutItsSceneObjects) {
    auto* c = engine->scene().CreateObject("Consent")->AddComponent<UserConsentManager>();
    engine->Step();
    c->OnClickYes();
    c->LoadNextScene();
    c->Loading();  // index -1 + 1: the splash
    engine->Step();
    EXPECT_EQ(sceneName(), "Splash");
}

}  // namespace
