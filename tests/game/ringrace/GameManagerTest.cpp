/*
 * Takes a ring race level through its GameManager: spawning the craft, loading screen, intro, GO,
 * clock, pause, outcome screens, gear selector and the ways out. Time passes only by stepping the
 * engine, and a change is checked shortly before and shortly after it is due. HUD parts are looked
 * up by path, while advertisement calls and log lines are counted from what the engine recorded.
 * Loops over cases mostly build a new engine each time, so that one case leaves nothing in the
 * next. Restarting and leaving go by build index and therefore run in a scene of the build, with a
 * manager that has no HUD.
 */
#include <gtest/gtest.h>

#include "RingRaceFixture.h"
#include "game/ads/MediationSettings.h"
#include "game/ringrace/CameraController.h"
#include "game/ringrace/RingRaceRules.h"
#include "kit/TouchButton.h"

namespace ringtest {
namespace {

using GameManagerTest = RingRaceTest;

// The HUD controls that the intro keeps hidden.
const char* const kRaceHud[] = {"HudCanvas/Controller Buttons/Change Camera Button",
                                "HudCanvas/Controller Buttons/ForwardImage",
                                "HudCanvas/Controller Buttons/ReverseImage",
                                "HudCanvas/Controller Buttons/NeutralImage",
                                "HudCanvas/Dashboard",
                                "HudCanvas/SteeringWheelPanel"};

// Gives null when the opponent or its controller is absent. The timeline test uses the result
// directly, so its level needs both.
kit::VehicleController* OpponentController(Engine& e) {
    GameObject* o = e.FindObject("Opponent");
    return o ? o->GetComponent<kit::VehicleController>() : nullptr;
}

TEST_F(GameManagerTest, FindsEveryHudPartByItsPath) {
    Begin();
    // The manager finds these by fixed paths. Renaming or moving a HUD object leaves its field
    // null, and this test is where that shows.
    for (GameObject* o : {manager->CameraBtn.get(),
                          manager->FowradImageBtn.get(),
                          manager->ReverseImageBtn.get(),
                          manager->NeutralImageBtn.get(),
                          manager->SpeedometerUI.get(),
                          manager->SteeringWheel.get(),
                          manager->RaceNumber.get(),
                          manager->LoadingPanel.get(),
                          manager->countText.get(),
                          manager->SkipButton.get(),
                          manager->PausePanel.get(),
                          manager->GameObjLevelcomplete.get(),
                          manager->GameObjLevelFailed.get(),
                          manager->pausebtn.get(),
                          manager->LevelCompleteNextbtn.get(),
                          manager->LevelCompleteRestartbtn.get(),
                          manager->LevelCompleteHomebtn.get(),
                          manager->LevelFailedRestartbtn.get(),
                          manager->LevelFailedHomebtn.get(),
                          manager->PausePanelResume.get(),
                          manager->pausePanelRestart.get(),
                          manager->PausePanelHome.get(),
                          manager->SpawnPoint.get()})
        EXPECT_NE(o, nullptr);
    EXPECT_TRUE(manager->gobgasbtn && manager->gobgReversebtn && manager->gobHandBrake);
    EXPECT_TRUE(manager->TimeShow && manager->hitslider && manager->textTouchringss &&
                manager->ScoreText);
    // Two fields each read the two complete-screen score labels.
    EXPECT_EQ(manager->CurrenttScore.get(), manager->completCurrentScoreee.get());
    EXPECT_EQ(manager->TotalScore.get(), manager->completTotalScore.get());
    EXPECT_EQ(manager->completTotalScore->gameObject().name(), "TotalSCORE");
}

TEST_F(GameManagerTest, StartUpTimelineFromLoadingToGo) {
    // The stored flag, the busy indicator, the static bool, the stopped time and the paused sound
    // all stand for what an earlier scene can leave behind. Start-up has to undo each of them, or
    // the level would begin frozen or silent.
    store().SetInt(K::Next, 1);
    engine->device().SetBusy(true);
    LoadLevel();
    GameManager::RaceNumberStartBool = true;  // as a level left before would have it
    engine->time().SetTimeScale(0);
    audio().SetPaused(true);
    // The checks that follow run with no time passed, so they show what start-up does by itself.
    Activate();
    // 0 s: loading screen, craft on the spawn point, HUD controls hidden.
    EXPECT_FALSE(GameManager::RaceNumberStartBool);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(audio().paused());
    EXPECT_FALSE(engine->device().busy());
    EXPECT_EQ(store().GetInt(K::Next), 0);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->transform().position(), Find("Spawn")->transform().position());
    EXPECT_TRUE(Shown("HudCanvas/LoadingPanel"));
    EXPECT_FALSE(Shown("IntroCamera"));
    for (const char* p : kRaceHud) EXPECT_FALSE(Shown(p)) << p;
    for (const char* p : {"HudCanvas/StartNumber", "HudCanvas/PausePanel",
                          "HudCanvas/LevelComplete", "HudCanvas/LevelFailed"})
        EXPECT_FALSE(Shown(p)) << p;
    EXPECT_EQ(TextOf("HudCanvas/texttouchrings"), "DO NOT MISS THE RINGS");

    // The steps from here on stop 0.1 s before a change and then 0.1 s after it. This pins the end
    // of the loading screen to 3.5 s, the end of the ring warning to 5 s, the end of the intro to
    // 11.5 s and GO to 17.5 s.
    Run(3.4f);
    EXPECT_TRUE(Shown("HudCanvas/LoadingPanel"));
    Run(0.2f);  // 3.6 s: the intro camera replaces the loading screen
    EXPECT_FALSE(Shown("HudCanvas/LoadingPanel"));
    EXPECT_TRUE(Shown("IntroCamera"));
    Run(1.3f);
    EXPECT_TRUE(Shown("HudCanvas/texttouchrings"));
    Run(0.2f);  // 5.1 s: the ring warning goes
    EXPECT_FALSE(Shown("HudCanvas/texttouchrings"));

    Run(6.3f);  // 11.4 s
    EXPECT_FALSE(GameManager::RaceNumberStartBool);
    EXPECT_FALSE(Shown("Extras"));
    Run(0.2f);  // 11.6 s: the intro is over
    EXPECT_TRUE(GameManager::RaceNumberStartBool);
    EXPECT_FALSE(Shown("IntroCamera"));
    EXPECT_FALSE(Shown("HudCanvas/skipbutton"));
    EXPECT_TRUE(Shown("Extras"));
    EXPECT_TRUE(Shown("HudCanvas/StartNumber"));
    for (const char* p : kRaceHud) EXPECT_TRUE(Shown(p)) << p;

    // GO is counted from the end of the intro and not from the start of the level: 11.5 + 6 = 17.5
    // s. That is why skipping the intro brings it forward.
    Run(5.8f);  // 17.4 s: nobody drives yet
    EXPECT_FALSE(manager->CountTime);
    EXPECT_FALSE(OpponentController(*engine)->canControl);
    EXPECT_FALSE(Player()->GetComponent<kit::VehicleController>()->canControl);
    Run(0.2f);  // 17.6 s: GO
    EXPECT_TRUE(manager->CountTime);
    EXPECT_TRUE(OpponentController(*engine)->canControl);
    EXPECT_TRUE(Player()->GetComponent<kit::VehicleController>()->canControl);
}

TEST_F(GameManagerTest, SkipAtFourSecondsEndsTheIntroAtOnceAndTheStepRunsAgainAtElevenAndAHalf) {
    Begin();
    // After the loading screen has gone at 3.5 s and well before the intro would end by itself.
    Run(4.0f);
    Click("HudCanvas/skipbutton");
    for (const char* p : kRaceHud) EXPECT_TRUE(Shown(p)) << p;
    EXPECT_FALSE(Shown("IntroCamera"));
    EXPECT_FALSE(Shown("HudCanvas/skipbutton"));
    EXPECT_TRUE(GameManager::RaceNumberStartBool);
    EXPECT_TRUE(Find("Cameras")->GetComponent<CameraController>()->SkipBtnPressBool);
    // 9.9 s in all, still 0.1 s short of GO at 4 + 6 = 10 s.
    Run(5.9f);
    EXPECT_FALSE(manager->CountTime);
    Run(0.2f);  // 10.1 s: GO six seconds after the skip
    EXPECT_TRUE(manager->CountTime);
    // The call scheduled by the skip has been used up, so the pending one found below can only
    // come from the second run of the intro's end.
    EXPECT_FALSE(manager->IsInvoking("numbering"));
    Run(1.5f);  // 11.6 s: the pending intro end ran again and schedules GO again
    EXPECT_TRUE(manager->IsInvoking("numbering"));
    EXPECT_FALSE(Shown("IntroCamera"));
}

TEST_F(GameManagerTest, SkipDuringTheLoadingScreenKeepsTheIntroCameraOff) {
    Begin();
    Run(1.0f);
    // At 1 s the loading screen is still up and the intro camera has not been shown yet.
    manager->skipvideobtn();
    EXPECT_TRUE(Shown("HudCanvas/Dashboard"));
    Run(2.7f);  // 3.7 s: the loading screen goes, the finished intro does not come back
    EXPECT_FALSE(Shown("HudCanvas/LoadingPanel"));
    EXPECT_FALSE(Shown("IntroCamera"));
    // Runs to 11.7 s, past the moment at which the intro's end runs again, to show that this does
    // not bring the camera back either.
    Run(8.0f);
    EXPECT_FALSE(Shown("IntroCamera"));
}

TEST_F(GameManagerTest, ClockCountsDownFromGoAndShowsMinutesSecondsAndHundredths) {
    Begin();
    RunToGo();
    // With the 0.1 s already gone, 1.1 s have passed since GO: 90 - 1.1 = 88.9, which is 1 minute
    // and 28 whole seconds.
    Run(1.0f);
    EXPECT_NEAR(manager->timer, 88.9f, 0.05f);  // GO came 0.1 s before
    EXPECT_EQ(manager->minutes, 1);
    EXPECT_EQ(manager->seconds, 28);
    // Formatting the same timer value again checks the hundredths without fixing them. The first
    // six characters are then compared with a literal, so that an error in the formatter itself
    // would show too.
    EXPECT_EQ(TextOf("HudCanvas/TextTimer"),
              RingRaceRules::ClockText(RingRaceRules::ClockPartsOf(manager->timer)));
    EXPECT_EQ(TextOf("HudCanvas/TextTimer").substr(0, 6), "01:28:");
    // Paused, the clock stands still.
    manager->pause();
    const float held = manager->timer;
    // The world is stopped, so the two seconds must not take anything off the clock, which is why
    // the values are compared exactly.
    Run(2.0f);
    EXPECT_EQ(manager->timer, held);
}

TEST_F(GameManagerTest, ClockRunsOnBelowZeroWithoutEndingTheRace) {
    Begin();
    RunToGo();
    // 0.5 - 1.6 leaves -1.1 s. The minutes stay at 0 and the seconds are cut to -1, so the text
    // begins with 00:-01.
    manager->timer = 0.5f;
    Run(1.6f);
    EXPECT_LT(manager->timer, -1.0f);
    EXPECT_EQ(TextOf("HudCanvas/TextTimer").substr(0, 6), "00:-01");
    // Running out of time decides nothing: neither outcome screen opens and the world keeps
    // moving.
    EXPECT_FALSE(Shown("HudCanvas/LevelFailed"));
    EXPECT_FALSE(Shown("HudCanvas/LevelComplete"));
    EXPECT_EQ(engine->time().timeScale(), 1);
}

TEST_F(GameManagerTest, ALevelWithTheTimerAtZeroNeverRunsOrShowsTheClock) {
    LoadLevel();
    // Set before Activate, so the level starts with no time on the clock.
    manager->timer = 0;
    // A marker text: had the manager written the label even once, the comparison at the end would
    // fail.
    Find("HudCanvas/TextTimer")->GetComponent<Text>()->text = "scene";
    Activate();
    RunToGo();
    Run(3.0f);
    // GO has come and the flag is set, so it is the zero timer alone that keeps the clock from
    // running.
    EXPECT_TRUE(manager->CountTime);
    EXPECT_EQ(manager->timer, 0);
    EXPECT_EQ(TextOf("HudCanvas/TextTimer"), "scene");
    EXPECT_FALSE(Shown("HudCanvas/LevelFailed"));
}

TEST_F(GameManagerTest, PauseThenResumeShowsOneFullScreenAdPairPerButton) {
    Begin();
    RunToGo();
    // Leaves out calls made on the way to GO, so that the counts below belong to the two buttons.
    AdsPlugin::ClearRecord(*engine);
    Click("HudCanvas/PauseButton");
    EXPECT_TRUE(Shown("HudCanvas/PausePanel"));
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(audio().paused());
    EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 1);
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
    Click("HudCanvas/PausePanel/RESUME");
    EXPECT_FALSE(Shown("HudCanvas/PausePanel"));
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(audio().paused());
    // The record is not cleared between the clicks, so 2 means one more request and one more
    // showing for resuming.
    EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 2);
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 2);
    // Covers requests and showings alike, since both names contain the word. Each call must carry
    // this unit id as its only argument.
    for (const adsdk::AdCall& call : AdsPlugin::Record(*engine))
        if (call.op.find("Interstitial") != std::string::npos) {
            EXPECT_EQ(call.args,
                      std::vector<std::string>{MediationSettings::InterstitialSimpleLoadAdUnitId});
        }
}

TEST_F(GameManagerTest, AfterTheOutcomePauseDoesNothingAndTheWorldStaysStopped) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "complete" : "failed");
        engine = app::CreateGameEngine({});
        Begin();
        RunToGo();
        // Both outcomes stop the world. The record is cleared afterwards, so an advertisement
        // counted below could only come from pause().
        won ? manager->LevelComplete() : manager->LevelFailed();
        AdsPlugin::ClearRecord(*engine);
        manager->pause();
        EXPECT_FALSE(Shown("HudCanvas/PausePanel"));
        EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 0);
        // Called although no pause panel is open. Resuming must not set the time scale back to 1
        // or let the sound on again behind the outcome screen.
        manager->pauseback();
        EXPECT_EQ(engine->time().timeScale(), 0);
        EXPECT_TRUE(audio().paused());
        const float held = manager->timer;
        Run(1.0f);
        EXPECT_EQ(manager->timer, held);
    }
}

TEST_F(GameManagerTest, EveryScreenButtonIsWiredToItsOperation) {
    // Each leaving button starts the busy indicator and shows one ad; Next and
    // Menu tell themselves apart by the flag and the log line. (This scene is
    // outside the build, so a restart cannot reload it: the leaving tests below do.)
    struct Case {
        const char* button;
        int next;     // stored "Next" afterwards
        bool logged;  // "Aa Raha hai"
    };
    const Case cases[] = {
        {"HudCanvas/LevelComplete/NEXT", 1, false}, {"HudCanvas/LevelComplete/RESTART", 0, false},
        {"HudCanvas/LevelComplete/MENU", 0, true},  {"HudCanvas/LevelFailed/RESTART", 0, false},
        {"HudCanvas/LevelFailed/MENU", 0, true},    {"HudCanvas/PausePanel/RESTART", 0, false},
        {"HudCanvas/PausePanel/MENU", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine = app::CreateGameEngine({});
        Begin();
        // The outcome and pause panels are still hidden at this point, so the check is about what
        // a button is connected to and not about when it can be seen.
        Click(c.button);
        EXPECT_TRUE(engine->device().busy());
        // Only the NEXT button of the complete screen leaves a 1. The new engine's store otherwise
        // reads 0 here.
        EXPECT_EQ(store().GetInt(K::Next), c.next);
        EXPECT_EQ(LogCount("Aa Raha hai"), c.logged ? 1 : 0);
        EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
    }
}

TEST_F(GameManagerTest, SpawnsTheStoredCraftChoiceAndFallsBackToTheFirstForABadOne) {
    const std::pair<int, const char*> cases[] = {
        {0, "First(Clone)"}, {1, "Second(Clone)"}, {2, "First(Clone)"}, {-1, "First(Clone)"}};
    for (auto [choice, spawned] : cases) {
        SCOPED_TRACE(choice);
        engine = app::CreateGameEngine({});
        // Stored before Begin, because the craft is spawned during start-up. With two craft the
        // valid choices are 0 and 1, so 2 and -1 test both sides of the range.
        store().SetInt(K::selectcar, choice);
        Begin({MakeCraft("First"), MakeCraft("Second")});
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Player()->name(), spawned);
        // Counts the followers in the scene, so a second craft spawned by mistake would be
        // noticed.
        EXPECT_EQ(engine->scene().FindObjectsOfType<checkpointa>().size(), 1u);
    }
}

TEST_F(GameManagerTest, IncreaseSpeedRaisesTheSpawnedCraftsTorqueAndTopSpeed) {
    for (bool increase : {false, true}) {
        engine = app::CreateGameEngine({});
        auto craft = MakeCraft("Craft");
        // The values are set on the prototype, so the spawned copy starts from 1000 and 80. With
        // the increase on, it ends at 1100 and 85.
        auto* proto = craft->prototype().GetComponent<kit::VehicleController>();
        proto->engineTorque = 1000;
        proto->maxSpeed = 80;
        LoadLevel();
        // Has to be set between loading and activating, since the craft is spawned and tuned in
        // Activate.
        manager->increaseSpeed = increase;
        Activate({craft});
        auto* vc = Player()->GetComponent<kit::VehicleController>();
        EXPECT_FLOAT_EQ(vc->engineTorque, increase ? 1100.0f : 1000.0f);
        EXPECT_FLOAT_EQ(vc->maxSpeed, increase ? 85.0f : 80.0f);
    }
}

TEST_F(GameManagerTest, GearSelectorLatchesOneButtonAndShowsItsImage) {
    Begin();
    RunToGo();
    auto pressing = [&](const char* name) {
        return Find((std::string("HudCanvas/Controller Buttons/") + name).c_str())
            ->GetComponent<kit::TouchButton>()
            ->pressing;
    };
    auto shown = [&](const char* image) {
        return Shown((std::string("HudCanvas/Controller Buttons/") + image).c_str());
    };
    // The lambdas below capture nothing, so they convert to plain function pointers.
    struct Case {
        void (*select)(GameManager&);
        bool gas, brake, handbrake;
    };
    // Reverse() holds the brake button and Brake() holds the handbrake, so the names of the
    // operations and of the buttons do not match one to one. Accelerator() comes after each of the
    // two, which shows that every change releases the button held before it.
    const Case cases[] = {
        {[](GameManager& m) { m.Reverse(); }, false, true, false},
        {[](GameManager& m) { m.Accelerator(); }, true, false, false},
        {[](GameManager& m) { m.Brake(); }, false, false, true},
        {[](GameManager& m) { m.Accelerator(); }, true, false, false},
    };
    for (const Case& c : cases) {
        c.select(*manager);
        EXPECT_EQ(pressing("Gas"), c.gas);
        EXPECT_EQ(pressing("Brake"), c.brake);
        EXPECT_EQ(pressing("Handbrake"), c.handbrake);
        // The images follow the buttons: forward with the gas, reverse with the brake, neutral
        // with the handbrake.
        EXPECT_EQ(shown("ForwardImage"), c.gas);
        EXPECT_EQ(shown("ReverseImage"), c.brake);
        EXPECT_EQ(shown("NeutralImage"), c.handbrake);
    }
    // A missing part ends the change there: the gas is latched, the images stay.
    manager->gobgReversebtn = nullptr;
    // The last case left the gas held. Brake() releases it first, then comes to the missing button
    // and stops. The images are changed after the buttons, so the forward image is still the one
    // showing.
    manager->Brake();
    EXPECT_FALSE(pressing("Gas"));
    EXPECT_TRUE(shown("ForwardImage"));
    EXPECT_FALSE(shown("NeutralImage"));
}

// The leaving buttons reload or leave by build index, so these run in a scene of the build.
class GameManagerLeavingTest : public RingRaceTest {
  protected:
    void SetUp() override {
        // This only requests the scene; the next call carries out the load. Index 3 is the one the
        // restart test expects to come back to.
        ASSERT_TRUE(engine->LoadScene(3));
        engine->ApplyPendingSceneLoad();
        // Clears out the scene's own objects, and the step completes their removal. The manager
        // added next is alone, so the operations under test also have to work without any HUD
        // part.
        for (auto& root : engine->scene().roots()) engine->Destroy(root.get());
        engine->Step();
        manager = engine->scene().CreateObject("Manager")->AddComponent<GameManager>();
        Frames(1);
        // Drops the calls made during start-up, because Leave() expects exactly one request and
        // one showing.
        AdsPlugin::ClearRecord(*engine);
    }
    // Looks at the moment between the button and the scene change, while the load is only pending,
    // and then carries it out. The caller can check the new scene afterwards. A failed ASSERT_TRUE
    // ends only this helper, so the test that called it goes on.
    void Leave() {
        EXPECT_TRUE(engine->device().busy()) << "the busy indicator runs while the scene loads";
        EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 1);
        EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
        ASSERT_TRUE(engine->sceneLoadPending());
        engine->ApplyPendingSceneLoad();
    }
};

TEST_F(GameManagerLeavingTest, RestartReloadsThisLevelByItsBuildIndex) {
    // Restarting is tried from the paused state. The pause shows an advertisement of its own, so
    // the record is cleared again before the restart.
    manager->pause();
    AdsPlugin::ClearRecord(*engine);
    manager->RestartBtnClick();
    Leave();
    EXPECT_EQ(engine->scene().buildIndex(), 3);
}

TEST_F(GameManagerLeavingTest, NextLeavesNextForTheMenuAndLoadsBuildIndexZero) {
    manager->NextBtnClick();
    // Read while the old level is still loaded: the flag has to be stored before the scene
    // changes, since it is meant for the scene that comes next.
    EXPECT_EQ(store().GetInt(K::Next), 1);
    Leave();
    EXPECT_EQ(engine->scene().buildIndex(), 0);
    // Next and Menu both load index 0. The stored flag and the missing log line are what set this
    // one apart.
    EXPECT_EQ(LogCount("Aa Raha hai"), 0);
}

TEST_F(GameManagerLeavingTest, MenuLogsAndLoadsBuildIndexZero) {
    manager->MenuBtnClick();
    EXPECT_EQ(LogCount("Aa Raha hai"), 1);
    // Nothing is left for the next scene here, unlike with Next.
    EXPECT_EQ(store().GetInt(K::Next), 0);
    Leave();
    EXPECT_EQ(engine->scene().buildIndex(), 0);
}

}  // namespace
}  // namespace ringtest
