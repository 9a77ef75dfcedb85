/*
 * Steps a game engine with a race HUD in it and checks what the player would see: texts, colours,
 * active panels, fades, ad calls and scene changes. A test lays out its scene with Build, adjusts
 * the HUD and adds racers, then calls Begin, so anything that startup must find or clear has to be
 * in place before Begin. After that it changes the race state, the racers or the store and steps
 * frames, because much of the HUD is refreshed once a frame. Calls through RaceLinks reach the HUD
 * by way of the race manager, without a pointer to it.
 */
#include <string>

#include "HudFixture.h"
#include "engine/ui/TextMesh.h"
#include "game/ads/MediationSettings.h"
#include "game/race/RaceLinks.h"
#include "game/race/ReplayManager.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleSettings.h"

namespace hudtest {
namespace {

namespace K = game::StoreKeys;

// Texts are made stale and rows switched on between Build and Begin, so the checks can tell real
// clearing from fields that were empty from the start.
TEST_F(HudTest, CreationFindsTheButtonsAndStartClearsTheHud) {
    Build();
    hud->racingUI.countdown->text = "stale";
    hud->raceResults[2].totalTime->text = "stale";
    hud->rewardTexts.rewardCurrency->text = "stale";
    for (auto& row : hud->racingUI.inRaceStandings)
        row.position->gameObject().parent()->SetActive(true);
    Begin();
    EXPECT_EQ(RaceUI::instance.get(), hud);
    EXPECT_EQ(hud->RespawnBtn.get(), respawnBtn);
    EXPECT_EQ(hud->PauseBtn.get(), pauseBtn);
    EXPECT_EQ(hud->CameraBtn.get(), cameraBtn);
    EXPECT_EQ(hud->adCallerObject(), adsObject);
    EXPECT_EQ(hud->racingUI.countdown->text, "");
    EXPECT_EQ(hud->raceResults[2].totalTime->text, "");
    EXPECT_EQ(hud->rewardTexts.rewardCurrency->text, "");
    // A standings row carries a fixed number, index + 1, so row 0 reads "1" even though it is
    // hidden and has no racer.
    for (int i = 0; i < kRows; ++i) {
        Text* position = hud->racingUI.inRaceStandings[i].position;
        EXPECT_EQ(position->text, std::to_string(i + 1));
        EXPECT_FALSE(position->gameObject().parent()->activeSelf());
    }
    // On the starting grid: the grid only, and the camera button hidden.
    EXPECT_TRUE(gridPanel->activeSelf());
    EXPECT_FALSE(racePanel->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(cameraBtn->activeSelf());
    // The results panel is expected on even here, before any race has finished.
    EXPECT_TRUE(hud->raceResultsPanel->activeSelf());
}

// A HUD started later takes over the instance. When it goes, the instance becomes null and does
// not fall back to the first HUD, which still exists.
TEST_F(HudTest, TheNewestHudIsTheInstanceUntilItsObjectIsDestroyed) {
    Build();
    Begin();
    RaceUI* second = Ui("SecondHud", nullptr)->AddComponent<RaceUI>();
    EXPECT_EQ(RaceUI::instance.get(), second);
    engine->Destroy(&second->gameObject());
    // Destroy only marks the object. It goes at the end of the frame, so a step is needed before
    // the instance can read null.
    engine->Step();
    EXPECT_EQ(RaceUI::instance.get(), nullptr);
}

// Each part changes the race or the store and steps one frame, which shows that the texts are
// built anew from the current values and not just at startup.
TEST_F(HudTest, RaceTypeTextsFollowThePlayerTheStoreAndTheLanguage) {
    Build();
    Statistics* player = Racer("You", 0, true);
    for (int i = 1; i < 4; ++i) Racer("Opp" + std::to_string(i), i);
    manager->_raceType = RaceType::Circuit;
    manager->totalLaps = 3;
    player->lap = 2;
    Begin();
    Frames(2);  // the first frame finds the player
    EXPECT_EQ(hud->player.get(), player);
    // Rank 1 among four racers: the player and the three opponents.
    EXPECT_EQ(hud->racingUI.rank->text, "Pos 1/4");
    EXPECT_EQ(hud->racingUI.lap->text, "Lap 2/3");
    EXPECT_EQ(hud->racingUI.previousLapTime->text, "Last --:--:--");
    EXPECT_EQ(hud->racingUI.bestLapTime->text, "Best --:--:--");

    // The best time is stored under a key made from the scene's name, so each level keeps its own
    // record. Until one is stored the placeholder shows.
    store().SetString(K::BestTimeKey(engine->scene().name()), "00:48:00");
    store().SetInt(K::LanguageSet, 1);
    Frames(1);
    EXPECT_EQ(hud->racingUI.lap->text, "圈2/3");
    EXPECT_EQ(hud->racingUI.bestLapTime->text, "最好 00:48:00");

    store().SetInt(K::LanguageSet, 0);
    manager->_raceType = RaceType::Checkpoints;
    // Eight checkpoints a lap over three laps make the total of 24. The 5 is the player's
    // checkpoint value as it stands, with nothing added for being on lap 2.
    player->checkpoints.resize(8);
    player->checkpoint = 5;
    Frames(1);
    EXPECT_EQ(hud->racingUI.lap->text, "CP 5/24");
    EXPECT_EQ(hud->racingUI.previousLapTime->text, "");
    EXPECT_EQ(hud->racingUI.totalTime->text, "");
}

// Even an explicit refresh must not turn the rows on when there is nobody to be ranked against.
TEST_F(HudTest, WithOneRacerTheStandingsStayHidden) {
    Build();
    Racer("You", 0, true);
    Begin();
    hud->RefreshInRaceStandings();
    SwitchTo(RaceState::Racing);
    Frames(3);
    for (auto& row : hud->racingUI.inRaceStandings) {
        EXPECT_FALSE(row.position->gameObject().parent()->activeSelf());
        EXPECT_EQ(row.name->text, "");
    }
}

TEST_F(HudTest, StandingsShowTheRankedRacersWithThePlayerColoured) {
    Build();
    Racer("Ann", 0);
    // The second argument is the place in the ranking counted from 0, so the player lands in row
    // 1, between Ann and Bob.
    Statistics* player = Racer("You", 1, true);
    Racer("Bob", 2);
    Begin();
    // Begin leaves the standings hidden, so the refresh that turns on a row for each racer comes
    // after it. With three racers, the fourth row stays off.
    hud->RefreshInRaceStandings();
    SwitchTo(RaceState::Racing);
    Frames(2);
    auto& rows = hud->racingUI.inRaceStandings;
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(rows[i].position->gameObject().parent()->activeSelf(), i < 3) << i;
    EXPECT_EQ(rows[0].name->text, "Ann");
    EXPECT_EQ(rows[1].name->text, "You");
    EXPECT_EQ(rows[2].name->text, "Bob");
    EXPECT_EQ(rows[1].name->color, hud->racingUI.playerColor);
    EXPECT_EQ(rows[1].position->color, hud->racingUI.playerColor);
    EXPECT_EQ(rows[0].name->color, hud->racingUI.normalColor);

    // Speed-trap races add the speed record and the unit, with no closing bracket.
    manager->_raceType = RaceType::SpeedTrap;
    player->speedRecord = 97.5f;
    Frames(1);
    EXPECT_EQ(rows[1].name->text, "You [97.5 KMH");
}

TEST_F(HudTest, RowsAreBoundedByTheRowsAndTheRankingThatExist) {
    Build();
    Racer("You", 0, true);
    for (int i = 1; i < 6; ++i) Racer("Opp" + std::to_string(i), i);  // six racers, four rows
    Begin();
    hud->RefreshInRaceStandings();
    // All four rows are in use and the last two racers simply have none, so filling must stop at
    // the row count.
    for (auto& row : hud->racingUI.inRaceStandings)
        EXPECT_TRUE(row.position->gameObject().parent()->activeSelf());
    // Now the ranking is the shorter side: six racers remain in the scene but only two are ranked.
    // Rows from index 2 on must come out blank instead of reading past the end of the list.
    ranks->racerRanks.resize(2);  // a ranking shorter than the racer count
    // Each of these states fills its own table (grid, standings, results), so the bound has to
    // hold in all three.
    for (RaceState s : {RaceState::StartingGrid, RaceState::Racing, RaceState::Complete}) {
        SwitchTo(s);
        Frames(2);
    }
    EXPECT_EQ(hud->racingUI.inRaceStandings[1].name->text, "Opp1");
    EXPECT_EQ(hud->racingUI.inRaceStandings[2].name->text, "");
    EXPECT_EQ(hud->startingGrid[1].name->text, "Opp1");
    EXPECT_EQ(hud->raceResults[1].name->text, "Opp1");
    EXPECT_EQ(hud->raceResults[2].name->text, "");
}

TEST_F(HudTest, StartingGridRowsShowRankNameAndCraft) {
    Build();
    Racer("You", 0, true);
    Racer("Ann", 1);
    Begin();
    Frames(2);
    EXPECT_EQ(hud->startingGrid[1].position->text, "2");
    EXPECT_EQ(hud->startingGrid[1].name->text, "Ann");
    // The craft's name is the racer's name with "Boat" added, as the fixture's Racer sets it up.
    EXPECT_EQ(hud->startingGrid[1].vehicleName->text, "AnnBoat");
    EXPECT_EQ(hud->startingGrid[2].name->text, "");
}

// The first info goes on screen at the next frame and the others wait. Waiting infos are taken
// from the back of the list, so "third" comes before "second".
TEST_F(HudTest, QueuedRaceInfosComeOutNewestFirst) {
    Build();
    Begin();
    Text* label = hud->racingUI.raceInfo;
    // Through the race manager's by-name call, as a knockout sends it.
    RaceLinks::ShowRaceInfo("first", 1.0f, Color::red());
    hud->ShowRaceInfo("second", 1.0f, Color::white());
    hud->ShowRaceInfo("third", 1.0f, Color::white());
    Frames(1);
    EXPECT_EQ(label->text, "first");
    EXPECT_EQ(label->color, Color::red());
    // The list itself stays in the order of the calls; only the taking out is reversed.
    EXPECT_EQ(hud->queuedRaceInfos(), (std::vector<std::string>{"second", "third"}));

    std::vector<std::string> shown{"first"};
    // Ten seconds of frames. Three infos of one second plus a half-second fade need about 4.5
    // seconds, so the queue has time to run dry.
    for (int i = 0; i < 60 * 10; ++i) {
        engine->Step();
        // Only changes of text are recorded, and the empty text between two infos is skipped, so a
        // message shown for many frames counts once.
        if (!label->text.empty() && label->text != shown.back()) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(hud->queuedRaceInfos().empty());
    // The last fade step may carry alpha a little below zero, hence "at most" and not "equal".
    EXPECT_LE(label->color.a, 0);
}

// With a time of 2 seconds, the text is still opaque at about 1.9 s, fading at about 2.27 s, and
// gone at about 2.67 s, past the end of the fade at 2.5 s.
TEST_F(HudTest, ARaceInfoShowsForItsTimeThenFadesInHalfASecond) {
    Build();
    Begin();
    Text* label = hud->racingUI.raceInfo;
    hud->ShowRaceInfo("Final Lap!", 2.0f, Color{1, 1, 1, 0.2f});
    Frames(1);
    EXPECT_FLOAT_EQ(label->color.a, 1);  // shown at full alpha whatever the colour's
    Run(1.9f);
    EXPECT_EQ(label->text, "Final Lap!");
    EXPECT_FLOAT_EQ(label->color.a, 1);
    Run(0.35f);
    EXPECT_EQ(label->text, "Final Lap!");
    EXPECT_LT(label->color.a, 1);
    Run(0.4f);
    EXPECT_EQ(label->text, "");
}

TEST_F(HudTest, GaugesShowTheKitsSpeedGearAndNeedle) {
    Build(false);  // the gauges run without a race manager
    Statistics* player = Racer("You", 0, true);
    auto* controller = player->GetComponent<kit::VehicleController>();
    controller->currentSpeed = 87.5f;
    controller->currentGear = 3;
    // The needle is assigned by the test before Begin.
    hud->vehicleUI.needle = Ui("Needle", racePanel)->GetComponent<RectTransform>();
    // The HUD is never handed this object. The check on speedText3D below proves that it finds the
    // text itself.
    auto* speed3D = engine->scene().CreateObject("3DSpeedText")->AddComponent<TextMesh>();
    Begin();
    Frames(2);
    EXPECT_EQ(hud->vehicleUI.currentSpeed->text, "88KMH");
    EXPECT_EQ(hud->vehicleUI.currentGear->text, "3");
    EXPECT_EQ(speed3D->text, "88KMH");
    EXPECT_EQ(hud->vehicleUI.speedText3D.get(), speed3D);
    // 87.5 / 220 * 0.85 is about 0.338 of the 240 degree sweep from -20 to 220. That is 81.1
    // degrees, and starting from -20 gives about 61.1.
    const float want = -20 + 240 * (87.5f / 220 * 0.85f);
    EXPECT_FLOAT_EQ(hud->vehicleUI.needleRotation, want);
    // The needle turns by the negative angle, and Euler angles read back between 0 and 360, so
    // 61.1 appears as about 298.9.
    EXPECT_NEAR(hud->vehicleUI.needle->transform().localEulerAngles().z, 360 - want, 1e-3);
    EXPECT_EQ(hud->racingUI.rank->text, "");  // no race manager: no race texts

    kit::VehicleSettings::speedUnit = kit::SpeedUnit::MPH;
    // Both speeds end in .5 on purpose: 87.5 shows as 88 and 86.5 as 86, so halves go to the even
    // number.
    controller->currentSpeed = 86.5f;
    Frames(1);
    EXPECT_EQ(hud->vehicleUI.currentSpeed->text, "86MPH");
}

TEST_F(HudTest, TheReplayBarFollowsTheReplayOnTheRaceManager) {
    Build();
    Racer("You", 0, true);
    // The replay manager sits on the race manager's own object, and the HUD has to find it there,
    // since the test passes no pointer.
    auto* replay = manager->gameObject().AddComponent<ReplayManager>();
    Begin();
    SwitchTo(RaceState::Replay);
    replay->replayPercentage = 0.4f;
    Frames(2);
    EXPECT_FLOAT_EQ(hud->progressBar->fillAmount(), 0.4f);
    // The percentage is a fraction from 0 to 1. A value beyond the end must show as a full bar.
    replay->replayPercentage = 1.7f;
    Frames(1);
    EXPECT_FLOAT_EQ(hud->progressBar->fillAmount(), 1);
}

// The warning is a text and an image that switch together. The text is rewritten while it shows,
// so a language change takes effect on the next frame.
TEST_F(HudTest, WrongWayWarningWhileRacing) {
    Build();
    Statistics* player = Racer("You", 0, true);
    Begin();
    SwitchTo(RaceState::Racing);
    player->goingWrongway = true;
    Frames(2);
    EXPECT_EQ(hud->racingUI.wrongwayText->text, "Wrong Way!");
    EXPECT_TRUE(hud->racingUI.wrongwayImage->enabled());
    store().SetInt(K::LanguageSet, 1);
    Frames(1);
    EXPECT_EQ(hud->racingUI.wrongwayText->text, "错 方式!");
    player->goingWrongway = false;
    Frames(1);
    EXPECT_EQ(hud->racingUI.wrongwayText->text, "");
    EXPECT_FALSE(hud->racingUI.wrongwayImage->enabled());
}

TEST_F(HudTest, PanelsFollowTheRaceStateAndPausingCallsThePauseAdPerScreen) {
    Build();
    Begin();
    struct Case {
        RaceState state;
        // One flag, buttons, covers the respawn, pause and camera buttons, which must agree in
        // each of these states.
        bool grid, race, controls, buttons, pause, failed, complete, replay;
    };
    // The order matters, as each case starts from the screen the one before it left. Racing comes
    // again before Paused so that the buttons are on and pausing has something to hide, and the
    // grid then follows a state with the buttons off.
    const Case cases[] = {
        {RaceState::Racing, false, true, true, true, false, false, false, false},
        {RaceState::KnockedOut, false, false, false, false, false, true, false, false},
        {RaceState::Complete, false, false, false, false, false, false, true, false},
        {RaceState::Replay, false, false, false, false, false, false, false, true},
        {RaceState::Racing, false, true, true, true, false, false, false, false},
        {RaceState::Paused, false, false, false, false, true, false, false, false},
        // The grid leaves the three buttons as they are.
        {RaceState::StartingGrid, true, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Clearing the record before each switch makes the ad counts below belong to that one
        // state.
        AdsPlugin::ClearRecord(*engine);
        SwitchTo(c.state);
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(gridPanel->activeSelf(), c.grid);
        EXPECT_EQ(racePanel->activeSelf(), c.race);
        EXPECT_EQ(controls->activeSelf(), c.controls);
        for (GameObject* b : {respawnBtn, pauseBtn, cameraBtn})
            EXPECT_EQ(b->activeSelf(), c.buttons);
        EXPECT_EQ(pausePanel->activeSelf(), c.pause);
        EXPECT_EQ(failPanel->activeSelf(), c.failed);
        EXPECT_EQ(completePanel->activeSelf(), c.complete);
        EXPECT_EQ(replayPanel->activeSelf(), c.replay);
        // Pausing sends one request and one show for each of the four screens: pause, fail,
        // complete and replay. No other state here sends any.
        const int pairs = c.state == RaceState::Paused ? 4 : 0;
        EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), pairs);
        EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), pairs);
    }
    // The stored value is 1 after the single pause, although four pairs of ad calls went out.
    EXPECT_EQ(store().GetInt(K::PauseAdCallDB), 1);
    for (const adsdk::AdCall& call : AdsPlugin::Record(*engine))
        EXPECT_EQ(call.args,
                  std::vector<std::string>{MediationSettings::InterstitialPreLoadAdUnitId});
}

// The ad calls hang on the screens being set, so with all four missing there is no call and the
// stored value stays 0.
TEST_F(HudTest, PausingWithoutTheOptionalScreensCallsNoAd) {
    Build();
    hud->pausePanel = nullptr;
    hud->failRacePanel = nullptr;
    hud->raceCompletePanel = nullptr;
    Begin();
    // The other three screens are missing from startup, while this one goes missing with the HUD
    // already running. Both have to be coped with.
    hud->replayPanel = nullptr;
    AdsPlugin::ClearRecord(*engine);
    SwitchTo(RaceState::Paused);
    EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 0);
    EXPECT_EQ(store().GetInt(K::PauseAdCallDB), 0);
    // Missing panels must not cut the switch short: the controls are still hidden.
    EXPECT_FALSE(controls->activeSelf());
}

// The three racers cover the outcomes in order of priority: knocked out wins over finished, and a
// racer who has not finished shows as running even though a total time is already there.
TEST_F(HudTest, ResultsRowsShowEachRacersOutcome) {
    Build();
    Statistics* winner = Racer("You", 0, true);
    Statistics* out = Racer("Ann", 1);
    Statistics* running = Racer("Bob", 2);
    winner->finishedRace = true;
    winner->totalRaceTime = "01:30:50";
    winner->bestLapTime = "00:29:10";
    out->finishedRace = true;  // crossed the line, then knocked out
    out->knockedOut = true;
    out->totalRaceTime = "01:31:00";
    running->totalRaceTime = "01:20:00";
    Begin();
    SwitchTo(RaceState::Complete);
    Frames(2);
    const auto& rows = hud->raceResults;
    EXPECT_EQ(rows[0].position->text, "1");
    EXPECT_EQ(rows[0].name->text, "You");
    EXPECT_EQ(rows[0].vehicleName->text, "YouBoat");
    EXPECT_EQ(rows[0].totalTime->text, "01:30:50");
    EXPECT_EQ(rows[0].bestLapTime->text, "00:29:10");
    EXPECT_EQ(rows[1].totalTime->text, "Knocked Out");
    // No best lap was set for Ann, so the placeholder shows.
    EXPECT_EQ(rows[1].bestLapTime->text, "--:--:--");
    EXPECT_EQ(rows[2].totalTime->text, "Running...");
    EXPECT_EQ(rows[3].name->text, "");
    // A late finisher changes while the screen shows.
    running->finishedRace = true;
    store().SetInt(K::LanguageSet, 1);
    Frames(1);
    EXPECT_EQ(rows[2].totalTime->text, "01:20:00");
    EXPECT_EQ(rows[1].totalTime->text, "撞 了");
}

TEST_F(HudTest, FinishFailAndRewardTexts) {
    Build();
    Begin();
    SwitchTo(RaceState::Racing);
    Text* finished = hud->racingUI.finishedText;
    // Three kinds of children: a direct UI element, one nested inside it, and a plain object
    // without a RectTransform. Hiding reaches UI elements at any depth and passes over the plain
    // one.
    GameObject* nested = Ui("Box", racePanel);
    GameObject* inner = Ui("Inner", nested);
    GameObject* plain = engine->scene().CreateObject("NoRect", racePanel);  // not a UI element
    RaceLinks::DisableRacePanelChildren();
    RaceLinks::SetFinishedText("RACE COMPLETED");
    // The panel itself has to stay on, since the finished text could not show inside an inactive
    // parent.
    EXPECT_TRUE(racePanel->activeSelf());
    EXPECT_TRUE(finished->gameObject().activeSelf());
    EXPECT_EQ(finished->text, "RACE COMPLETED");
    for (GameObject* o : {&hud->racingUI.rank->gameObject(), nested, inner})
        EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_TRUE(plain->activeSelf());

    RaceLinks::SetFailRace("KNOCKED OUT", "You were knocked out of the race.");
    EXPECT_EQ(hud->failTitle->text, "KNOCKED OUT");
    EXPECT_EQ(hud->failReason->text, "You were knocked out of the race.");

    hud->rewardTexts.rewardVehicle->text = "kept";
    // An empty argument means "nothing won" and leaves that text untouched, so "kept" survives
    // here and the currency text survives the second call, which has no amount.
    RaceLinks::SetRewardText("1,500", "", "");
    EXPECT_EQ(hud->rewardTexts.rewardCurrency->text, "You won : 1,500 Cr");
    EXPECT_EQ(hud->rewardTexts.rewardVehicle->text, "kept");
    EXPECT_EQ(hud->rewardTexts.rewardTrack->text, "");
    hud->SetRewardText("", "BoatTwo", "Level05");
    EXPECT_EQ(hud->rewardTexts.rewardCurrency->text, "You won : 1,500 Cr");
    EXPECT_EQ(hud->rewardTexts.rewardVehicle->text, "You Unlocked : BoatTwo");
    EXPECT_EQ(hud->rewardTexts.rewardTrack->text, "You Unlocked : Level05");
}

TEST_F(HudTest, TheStartFadeClearsTheScreenButLeavesAnOpaqueImageAlone) {
    Build();
    hud->fadeOnStart = true;
    Begin();
    Image* fade = hud->screenFade;
    Frames(1);
    EXPECT_GT(fade->color.a, 0.9f);
    // The start fade loses half the alpha each second: about 0.5 is left after one second and
    // nothing after two.
    Run(1.0f);
    EXPECT_NEAR(fade->color.a, 0.5f, 0.05f);
    Run(1.1f);
    EXPECT_LE(fade->color.a, 0);

    // The scene's own half-shown image stays as it is.
    engine = app::CreateGameEngine({});
    // Replacing the engine ends the first scene and its objects. The fade pointer from above must
    // not be used after this, and the HUD has to be built again.
    Build();
    hud->fadeOnStart = true;
    hud->screenFade->color = Color{0, 0, 0, 0.4f};
    Begin();
    Run(1.0f);
    EXPECT_FLOAT_EQ(hud->screenFade->color.a, 0.4f);
}

TEST_F(HudTest, StartCountDownOnlyFromTheGridAndOnce) {
    Build();
    Begin();
    // The state is written directly, skipping the panel switch, because only the countdown's own
    // check of the state matters here.
    manager->_raceState = RaceState::Racing;
    hud->StartCountDown(0.5f);
    Run(1.0f);
    EXPECT_EQ(hud->racingUI.countdown->text, "");

    manager->_raceState = RaceState::StartingGrid;
    hud->StartCountDown(0.5f);
    // The second call comes while the first is still waiting out its delay and must be ignored.
    // CanStartCountdown already says no by then.
    hud->StartCountDown(0.5f);
    EXPECT_FALSE(manager->CanStartCountdown());
    // Just past the 0.5 s delay the state is already Racing, but the countdown has yet to show its
    // first number; raceStarted is checked only at the end.
    Run(0.6f);
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    Run(1.0f);  // a second after the delay
    EXPECT_EQ(hud->racingUI.countdown->text, "3");
    Run(4.5f);
    EXPECT_TRUE(manager->raceStarted);
    EXPECT_EQ(hud->racingUI.countdown->text, "");
}

// The same call pauses and resumes, depending on the current state. No frame is stepped in
// between, so state, time scale and panel must all change within the call.
TEST_F(HudTest, PauseResumeTogglesTheRacesPause) {
    Build();
    Begin();
    SwitchTo(RaceState::Racing);
    hud->PauseResume();
    EXPECT_EQ(manager->_raceState, RaceState::Paused);
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(pausePanel->activeSelf());
    hud->PauseResume();
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(HudTest, RestartFromThePauseReloadsTheLevelUnpausedAndAudible) {
    for (bool fade : {false, true}) {
        // Each pass gets a fresh engine, because the pass before has reloaded the scene and stored
        // a volume.
        engine = app::CreateGameEngine({});
        // Build index 3 is Level03, so the checks at the end can tell that the same level was
        // loaded again.
        LoadBuildScene(3);
        Build();
        hud->fadeOnExit = fade;
        store().SetFloat(K::MasterVolume, 0.7f);
        Begin();
        SwitchTo(RaceState::Racing);
        hud->PauseResume();
        audio().SetPaused(true);  // a full-screen ad may hold the sound as well
        AdsPlugin::ClearRecord(*engine);
        hud->Restart();
        SCOPED_TRACE(fade ? "fade" : "no fade");
        // No frame has run since Restart, so the unpausing, the sound and the volume from the
        // store must all be done inside the call, ahead of any fade.
        EXPECT_EQ(manager->_raceState, RaceState::Racing);
        EXPECT_EQ(engine->time().timeScale(), 1);
        EXPECT_FALSE(audio().paused());
        EXPECT_FLOAT_EQ(audio().listenerVolume(), 0.7f);
        // Without a fade the load is queued at once. With one it is held back until the screen is
        // covered.
        EXPECT_EQ(engine->sceneLoadPending(), !fade);
        // A Ptr turns null when its object is destroyed, so it can still be asked after the
        // reload, when the raw hud pointer no longer can.
        Ptr<RaceUI> old(hud);
        if (fade) {
            Run(0.5f);
            ASSERT_TRUE(old);
            // The exit fade gains a full unit of alpha a second, twice the pace of the start fade,
            // so the load comes after one second and the 1.1 s run here is enough.
            EXPECT_NEAR(hud->screenFade->color.a, 0.5f, 0.05f);
            Run(0.6f);
        } else {
            engine->ApplyPendingSceneLoad();
        }
        EXPECT_FALSE(old);
        EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 0);  // no ad on restart
        EXPECT_EQ(engine->scene().name(), "Level03");
        EXPECT_EQ(engine->scene().buildIndex(), 3);
        EXPECT_TRUE(RaceUI::instance) << "the reloaded level brings its own HUD";
    }
}

// Unlike a restart, leaving calls one pair of ads. It also destroys the object tagged ADS, which
// is gone after the next frame.
TEST_F(HudTest, ExitLeavesForTheMenuUnpausedThenCallsTheAd) {
    Build();
    hud->fadeOnExit = false;
    Begin();
    SwitchTo(RaceState::Racing);
    hud->PauseResume();
    audio().SetPaused(true);
    AdsPlugin::ClearRecord(*engine);
    hud->Exit();
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(audio().paused());
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 1);  // no stored master volume
    EXPECT_TRUE(engine->sceneLoadPending());
    EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 1);
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
    engine->Step();  // the destroy and the load happen at the frame's end
    EXPECT_EQ(engine->scene().name(), "Menu");
    EXPECT_EQ(engine->FindWithTag("ADS"), nullptr);
}

TEST_F(HudTest, ExitFadesOutBeforeLoadingTheMenuScene) {
    Build();
    // A level serves as the menu here, which proves that Exit loads whatever scene the field
    // names.
    hud->menuScene = "Level02";
    Begin();
    hud->Exit();
    engine->Step();
    // The ads object goes in the first frame, while the load still waits for the fade.
    EXPECT_EQ(engine->FindWithTag("ADS"), nullptr);
    EXPECT_FALSE(engine->sceneLoadPending());
    // At about 0.92 s the old scene is still current. The next 0.2 s take the fade past its full
    // second, and the new scene is in.
    Run(0.9f);
    EXPECT_EQ(engine->scene().name(), "");
    Run(0.2f);
    EXPECT_EQ(engine->scene().name(), "Level02");
}

// The page addresses are recorded in the order of the calls. The last button opens no page and
// calls one pair of ads instead.
TEST_F(HudTest, FinishScreenButtonsOpenThePromotionPagesAndTheAd) {
    Build();
    Begin();
    engine->device().ClearUrls();
    AdsPlugin::ClearRecord(*engine);
    hud->traffic();
    hud->promoGameOne();
    hud->promoGameTwo();
    hud->ads();
    EXPECT_EQ(engine->device().openedUrls(),
              (std::vector<std::string>{"https://store.example.com/developer/wakerace-studio",
                                        "https://store.example.com/app/reef-runner",
                                        "https://store.example.com/app/canal-chase"}));
    EXPECT_EQ(AdCalls("requestInterstitialPreLoadAd"), 1);
    EXPECT_EQ(AdCalls("showInterstitialPreLoadAd"), 1);
}

TEST_F(HudTest, ASceneFileFillsTheNestedGroupsAndKeepsTheDefaults) {
    ASSERT_TRUE(engine->LoadSceneFile(WR_SOURCE_DIR "/tests/scenes/race_hud_scene.json"));
    // Loading the file only queues the scene. This call puts it in place, and the step after it
    // lets the HUD start.
    engine->ApplyPendingSceneLoad();
    engine->Step();
    RaceUI* ui = RaceUI::instance;
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->racingUI.rank.get(),
              engine->FindObject("HudCanvas/RacePanel/Rank")->GetComponent<Text>());
    // An assertion that stops the test, because the next lines index row 1. The file has two rows,
    // so the row count comes from the scene.
    ASSERT_EQ(ui->racingUI.inRaceStandings.size(), 2u);
    EXPECT_EQ(ui->racingUI.inRaceStandings[1].name.get(),
              engine->FindObject("HudCanvas/RacePanel/Row1/Name")->GetComponent<Text>());
    EXPECT_EQ(ui->racingUI.normalColor, Color::white());
    EXPECT_NE(ui->racingUI.playerColor, Color::green());
    // These limits give the 240 degree sweep that the gauge test computes with: 220 - (-20).
    EXPECT_FLOAT_EQ(ui->vehicleUI.maxNeedleAngle, 220);
    EXPECT_FLOAT_EQ(ui->vehicleUI.minNeedleAngle, -20);
    EXPECT_FLOAT_EQ(ui->vehicleUI.rotationMultiplier, 0.85f);
    EXPECT_FLOAT_EQ(ui->fadeSpeed, 0.5f);
    EXPECT_TRUE(ui->fadeOnStart && ui->fadeOnExit);
    EXPECT_EQ(ui->PauseBtn.get(), engine->FindObject("HudCanvas/Pause_UI"));
    EXPECT_EQ(ui->adCallerObject(), engine->FindObject("Ads"));
    // Start cleared the rows and numbered the standings; the race manager's calls arrive.
    EXPECT_EQ(ui->racingUI.inRaceStandings[1].position->text, "2");
    EXPECT_FALSE(engine->FindObject("HudCanvas/RacePanel/Row1")->activeSelf());
    RaceLinks::SetCountDownText("GO!");
    EXPECT_EQ(ui->racingUI.countdown->text, "GO!");
}

}  // namespace
}  // namespace hudtest
