/*
 * Runs a race manager inside a headless engine scene and checks what it leaves in the scene, the
 * settings store, the log and the HUD. Most tests follow one path: write stored settings, Build
 * the scene, override manager fields, Begin, then step time with Run or RunUntilStarted. The order
 * matters, because Begin applies the stored settings over the fields and spawns the racers. Tests
 * that loop over cases replace the engine and empty the template list between passes, so nothing
 * carries over.
 */
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "RaceManagerFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/PlayerData.h"
#include "game/race/RaceRules.h"
#include "game/state/StoreKeys.h"

namespace racemanagertest {
namespace {

namespace K = game::StoreKeys;

// Hard and a Next of 1 are planted before Begin so that both must be overwritten. With no
// difficulty stored the value reads as 0, which means Easy.
TEST_F(RaceManagerTest, AFreshInstallRacesThePlayerAloneOverOneLapOnEasy) {
    Build();
    manager->aiDifficulty = AiDifficulty::Hard;
    store().SetInt(K::Next, 1);
    Begin();
    EXPECT_EQ(RaceManager::instance.get(), manager);
    EXPECT_EQ(manager->_raceType, RaceType::Circuit);
    EXPECT_EQ(manager->timerType, TimerType::CountUp);
    EXPECT_EQ(manager->totalRacers, 1);
    EXPECT_EQ(manager->totalLaps, 1);
    EXPECT_EQ(manager->playerStartRank, 1);
    EXPECT_EQ(manager->aiDifficulty, AiDifficulty::Easy);
    EXPECT_EQ(store().GetInt(K::Next), 0);
    ASSERT_EQ(Racers().size(), 1u);
    EXPECT_NE(Player(), nullptr);
    EXPECT_FALSE(engine->FindObject("CheckPointObjects")->activeSelf());
    EXPECT_FALSE(engine->FindObject("Canvas/CashUIPanel")->activeSelf());
    // The manager has to hold the text component itself, since the panel above it is hidden by
    // now. A win later writes into this text and shows the panel again.
    EXPECT_EQ(manager->CashText.get(),
              engine->FindObject("Canvas/CashUIPanel/CashAddText")->GetComponent<Text>());
    EXPECT_EQ(manager->_raceState, RaceState::Racing);  // the countdown runs
}

// Knockout laps come from the racer count before it is cut to the spawn points. Five stored racers
// give 5 - 1 = 4 laps and only then shrink to 4 racers; clamping first would give 3 laps.
TEST_F(RaceManagerTest, StoredConfigurationClampsToTheSpawnPointsAfterTheKnockoutLaps) {
    struct Case {
        int32_t raceType, racers, laps, difficulty;
        int32_t wantRacers, wantLaps;
        RaceType wantType;
        AiDifficulty wantDifficulty;
        bool checkpointsShown;
    };
    // The first row raises a lone knockout racer to two, which leaves one lap whatever was stored.
    // The third caps 2000 laps at 1000, and its difficulty 3 matches no stored level, so the
    // manager's own setting stays.
    const Case cases[] = {
        {2, 1, 9, 1, 2, 1, RaceType::LapKnockout, AiDifficulty::Meduim, false},
        {2, 5, 9, 2, 4, 4, RaceType::LapKnockout, AiDifficulty::Hard, false},  // 4 slots
        {1, 3, 2000, 3, 3, 1000, RaceType::Checkpoints, AiDifficulty::Custom, true},
        {0, 4, 5, 0, 4, 5, RaceType::Circuit, AiDifficulty::Easy, false},
    };
    for (const Case& c : cases) {
        // The engine is replaced before the settings are written, and they are written before
        // Begin reads them. Clearing the templates lets Build start from an empty list.
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        store().SetInt(K::RaceTypeDb, c.raceType);
        store().SetInt(K::AiRacerNoDb, c.racers);
        store().SetInt(K::LapNoDb, c.laps);
        store().SetInt(K::DifficultyDb, c.difficulty);
        Build(4);
        manager->aiDifficulty = AiDifficulty::Custom;  // kept by an unknown stored difficulty
        Begin();
        EXPECT_EQ(manager->totalRacers, c.wantRacers) << c.raceType << "/" << c.racers;
        EXPECT_EQ(manager->totalLaps, c.wantLaps) << c.raceType << "/" << c.racers;
        EXPECT_EQ(manager->_raceType, c.wantType);
        EXPECT_EQ(manager->aiDifficulty, c.wantDifficulty);
        EXPECT_EQ(Racers().size(), static_cast<size_t>(c.wantRacers));
        EXPECT_EQ(engine->FindObject("CheckPointObjects")->activeSelf(), c.checkpointsShown);
    }
}

// The route is a closed loop, so the last node must turn back towards the first instead of keeping
// whatever heading it had.
TEST_F(RaceManagerTest, RouteNodesFaceTheNextAndTheRaceDistanceIsTheLoop) {
    Build();
    Begin();
    GameObject* route = engine->FindObject("Route");
    auto facing = [&](int i) { return route->children()[i]->transform().forward(); };
    EXPECT_NEAR(facing(0).x, 1, 1e-4);   // N0 -> N1 east
    EXPECT_NEAR(facing(1).z, 1, 1e-4);   // N1 -> N2 north
    EXPECT_NEAR(facing(2).x, -1, 1e-4);  // N2 -> N3 west
    EXPECT_NEAR(facing(3).z, -1, 1e-4);  // the last faces the first
    const auto& distances = route->GetComponent<WaypointCircuit>()->distances;
    // Calling back() on an empty vector is undefined, so this has to stop the test rather than
    // merely record a failure.
    ASSERT_FALSE(distances.empty());
    EXPECT_FLOAT_EQ(manager->raceDistance, distances.back());
    EXPECT_GT(manager->raceDistance, 300.0f);
}

// The random slot is drawn from 1 up to, but not including, the racer count. Spawn points stand 10
// units apart along x, so slot 3 puts the craft at x = 20.
TEST_F(RaceManagerTest, RandomPlayerSlotIsNeverTheLastOfFourAndTheCraftStandsOnIt) {
    std::set<int32_t> slots;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        engine->random().Seed(seed);
        store().SetInt(K::AiRacerNoDb, 4);
        Build(4);
        Begin();
        // The drawn slot is written back to playerStartRank, the same field that holds the chosen
        // slot when the spawn position is Selected.
        const int32_t slot = manager->playerStartRank;
        slots.insert(slot);
        ASSERT_NE(Player(), nullptr);
        const Vector3 at = Player()->transform().position();
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(slot - 1) * 10) << "seed " << seed;
        EXPECT_EQ(Opponents().size(), 3u);
    }
    // Comparing the whole set proves two things at once: slot 4 did not come up, and the twelve
    // seeds between them reached each of the other three.
    EXPECT_EQ(slots, (std::set<int32_t>{1, 2, 3}));
}

// Opponents fill slots 1, 3 and 4 around the player in slot 2. Passing over the player's slot must
// not use up a template, so OppB follows the boat directly.
TEST_F(RaceManagerTest, OrderedOpponentsTakeTheTemplatesInTurnAroundTheSelectedSlot) {
    store().SetInt(K::AiRacerNoDb, 4);
    Build(4, 3);
    manager->_playerSpawnPosition = PlayerSpawnPosition::Selected;
    manager->playerStartRank = 2;
    manager->_aiSpawnType = AISpawnType::Order;
    Begin();
    std::vector<std::string> grid;
    for (Statistics* r : Racers()) grid.push_back(r->gameObject().name());
    EXPECT_EQ(grid, (std::vector<std::string>{"OppA", "Boat", "OppB", "OppC"}));
    // Ordered spawning takes each template off the list as it is placed, so three opponents use up
    // the three templates.
    EXPECT_TRUE(manager->opponentCars.empty());
}

// Five racers need four opponents, but there are only two templates. Begin therefore gives up the
// ordered mode, switches to random draws and allows duplicates.
TEST_F(RaceManagerTest, TooFewTemplatesAreDrawnAtRandomAndReused) {
    store().SetInt(K::AiRacerNoDb, 5);
    Build(5, 2);
    manager->_aiSpawnType = AISpawnType::Order;
    Begin();
    EXPECT_EQ(manager->_aiSpawnType, AISpawnType::Randomized);
    EXPECT_TRUE(manager->allowDuplicateRacers);
    // Unlike ordered spawning, drawing with duplicates leaves the template list whole; otherwise
    // two templates could not supply four opponents.
    EXPECT_EQ(manager->opponentCars.size(), 2u);
    std::set<std::string> used;
    for (Statistics* r : Opponents()) used.insert(r->gameObject().name());
    EXPECT_EQ(Opponents().size(), 4u);
    // The draw may pick the same template four times, so the test asks only that the names come
    // from the two templates, not that both appear.
    EXPECT_TRUE(used.count("OppA") || used.count("OppB"));
    for (const std::string& name : used) EXPECT_TRUE(name == "OppA" || name == "OppB") << name;
}

TEST_F(RaceManagerTest, NoPlayerTemplateOrNoSpawnPointsSpawnsNothingAndLogsOneError) {
    Build();
    manager->playerCar = nullptr;
    Begin();
    // Ten seconds is longer than a normal countdown, so a race that was going to start despite the
    // missing player would have done so by now.
    Run(10);
    EXPECT_EQ(LogCount("Please add a player vehicle!"), 1);
    EXPECT_TRUE(Racers().empty());
    EXPECT_EQ(manager->_raceState, RaceState::StartingGrid);
    EXPECT_FALSE(manager->raceStarted);

    // The fresh engine also brings a fresh log, so the error from the first half cannot be counted
    // in the second.
    engine = app::CreateGameEngine({});
    opponentTemplates_.clear();
    store().SetInt(K::AiRacerNoDb, 3);
    Build(0);
    Begin();
    Run(10);
    int errors = 0;
    // Errors are counted by level and not by text, so a second error with different wording would
    // also fail the test.
    for (auto& l : engine->log().lines()) errors += l.level == Log::Level::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(LogHas("No spawn points"));
    EXPECT_TRUE(Racers().empty());
    EXPECT_EQ(manager->_raceState, RaceState::StartingGrid);
}

// Opponent names are drawn from the loaded list and removed from it, which is what keeps the three
// names distinct. The player takes playerName instead and uses none of them.
TEST_F(RaceManagerTest, RacersGetDistinctNamesWithoutCloneMarksAndTheirNamesAreLogged) {
    store().SetInt(K::AiRacerNoDb, 4);
    Build(4);
    manager->playerName = "Rilo";
    Begin();
    EXPECT_EQ(Player()->racerDetails.racerName, "Rilo");
    EXPECT_EQ(Player()->gameObject().name(), "Boat");
    std::set<std::string> names;
    for (Statistics* r : Opponents()) {
        names.insert(r->racerDetails.racerName);
        EXPECT_NE(r->racerDetails.racerName, "Template");
        EXPECT_EQ(LogCount(r->gameObject().name()), 2) << r->gameObject().name();
        EXPECT_EQ(r->gameObject().name().find("(Clone)"), std::string::npos);
    }
    EXPECT_EQ(names.size(), 3u);
    ASSERT_NE(manager->opponentNames, nullptr);
    // Every line of the resource was loaded; three went to the opponents.
    std::vector<std::string> lines;
    // Parsing the same text into an empty list adds each of its lines, which gives the full count
    // to compare with: names left over plus the three handed out.
    game::RaceRules::AppendNameLines(manager->opponentNames->text(), lines);
    EXPECT_EQ(manager->opponentNamesList.size() + 3, lines.size());
}

TEST_F(RaceManagerTest, AShortNameListKeepsTheTemplatesNameForTheRest) {
    store().SetInt(K::AiRacerNoDb, 4);
    Build(4);
    // This replaces the loaded names after Build, and Begin must not top the list up again. One
    // opponent gets Ann, and the other two keep the name their template came with.
    manager->opponentNamesList = {"Ann"};
    Begin();
    // A multiset is needed because Template is expected twice; a plain set would hide a wrong
    // count.
    std::multiset<std::string> names;
    for (Statistics* r : Opponents()) names.insert(r->racerDetails.racerName);
    EXPECT_EQ(names, (std::multiset<std::string>{"Ann", "Template", "Template"}));
    EXPECT_TRUE(manager->opponentNamesList.empty());
}

// A step is a sixtieth of a second, so frames measure time. The value 4 appears near frame 180, 3
// near 240, 2 near 300, 1 near 360 and 0 near 420, with the race starting one frame later. Two
// frames of slack absorb rounding in the timers.
TEST_F(RaceManagerTest, CountdownShowsThreeTwoOneASecondApartThenStartsAtGo) {
    store().SetInt(K::AiRacerNoDb, 3);
    Build();
    Begin();
    // Frame of the first step showing each number, and of the start.
    int first[5] = {-1, -1, -1, -1, -1};
    // Stays at -1 until the race starts, which both ends the loop and lets the assertion below it
    // detect a start that did not come within ten seconds.
    int startFrame = -1;
    for (int f = 1; f <= 60 * 10 && startFrame < 0; ++f) {
        engine->Step();
        const int v = manager->countdownValue();
        // 0 before the count and 0 at its end: only the end counts.
        if (v >= 0 && v <= 4 && first[v] < 0 && (v > 0 || first[1] >= 0)) first[v] = f;
        if (manager->raceStarted) startFrame = f;
        if (v >= 1 && v <= 3) {
            EXPECT_FALSE(manager->raceStarted);
        }
    }
    ASSERT_GT(startFrame, 0);
    EXPECT_NEAR(first[4], 3 * 60, 2);  // the count begins after the delay
    EXPECT_NEAR(first[3] - first[4], 60, 2);
    EXPECT_NEAR(first[2] - first[3], 60, 2);
    EXPECT_NEAR(first[1] - first[2], 60, 2);
    EXPECT_NEAR(first[0] - first[1], 60, 2);
    EXPECT_EQ(startFrame, first[0] + 1);  // "GO!" one frame after the count reaches 0
    for (Statistics* r : Racers()) EXPECT_TRUE(Controller(r)->canControl);
    EXPECT_TRUE(Controller(Player())->raceStarted);
}

// The counter itself passes through 4 and 0, but the HUD must show neither: only 3, 2, 1, the
// start word, and then an empty text once that word is cleared.
TEST_F(RaceManagerTest, CountdownTextsReachTheHudInTheStoredLanguage) {
    for (int32_t language : {0, 1}) {
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        store().SetInt(K::LanguageSet, language);
        Build();
        RaceUI* hud = AddHud();
        Begin();
        std::vector<std::string> shown;
        for (int f = 0; f < 60 * 10; ++f) {
            engine->Step();
            const std::string& text = hud->racingUI.countdown->text;
            // Empty texts are skipped until something has been shown. After that each change is
            // recorded once, including the final change back to empty.
            if (shown.empty() ? !text.empty() : text != shown.back()) shown.push_back(text);
        }
        const std::string go = language == 1 ? "去!" : "GO!";
        EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", go, ""})) << language;
    }
}

// The wording depends on both race type and language. The knockout goes through KnockoutRacer and
// the finish through EndRace, and each must write its text to the HUD at once, without another
// step.
TEST_F(RaceManagerTest, PlayersKnockoutAndFinishShowTheirTextsOnTheHud) {
    struct Case {
        int32_t stored, language;
        RaceType type;
        const char* title;
        const char* reason;
    };
    for (const Case& c :
         {Case{2, 1, RaceType::LapKnockout, "撞 了", "你被淘汰出局."},
          Case{9, 0, RaceType::Elimination, "ELIMINATED", "You were eliminated from the race."},
          Case{1, 0, RaceType::Checkpoints, "TIMED OUT", "You ran out of time."}}) {
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        store().SetInt(K::LanguageSet, c.language);
        store().SetInt(K::RaceTypeDb, c.stored);
        store().SetInt(K::AiRacerNoDb, 2);
        Build(2);
        // A stored 9 matches no race type, so the type set here survives Begin. For the stored
        // values 2 and 1 Begin sets the same type again.
        manager->_raceType = c.type;
        manager->eliminationTime = 1000;
        RaceUI* hud = AddHud();
        Begin();
        ASSERT_TRUE(RunUntilStarted());
        manager->KnockoutRacer(Player());
        EXPECT_EQ(hud->failTitle->text, c.title);
        EXPECT_EQ(hud->failReason->text, c.reason);
    }
    for (int32_t language : {0, 1}) {
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        store().SetInt(K::LanguageSet, language);
        Build();
        RaceUI* hud = AddHud();
        Begin();
        ASSERT_TRUE(RunUntilStarted());
        manager->EndRace(2);
        EXPECT_EQ(hud->racingUI.finishedText->text, language == 1 ? "种族 完成" : "RACE COMPLETED");
    }
}

// The manager finds the player's controller only after a delay of 1.5 seconds, and it must find
// the right one. With the player last in the scene, taking the first controller found would hold
// an opponent instead.
TEST_F(RaceManagerTest, PlayersControllerIsHeldUntilGoAndOpponentsAreNotTouched) {
    store().SetInt(K::AiRacerNoDb, 3);
    Build(3);
    manager->_playerSpawnPosition = PlayerSpawnPosition::Selected;
    manager->playerStartRank = 3;  // the player's controller is the last in the scene
    Begin();
    EXPECT_FALSE(Controller(Player())->raceStarted);
    // Two seconds take the scene past the delayed lookup but not as far as the start, so the hold
    // is checked both before and after the lookup.
    Run(2);
    EXPECT_EQ(manager->playerController(), Controller(Player()));
    EXPECT_FALSE(Controller(Player())->raceStarted);
    for (Statistics* r : Opponents()) EXPECT_TRUE(Controller(r)->raceStarted);
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_TRUE(Controller(Player())->raceStarted);
}

TEST_F(RaceManagerTest, EveryRacerIsHeldOnTheGridUntilGo) {
    store().SetInt(K::AiRacerNoDb, 3);
    Build(3);
    // The kit's own default: a craft that accepts control as it is made.
    opponentTemplates_.push_back(playerTemplate);
    for (auto& tpl : opponentTemplates_)
        tpl->prototype().GetComponent<kit::VehicleController>()->canControl = true;
    // The player template was in the list only so that the loop above covers it too. It is removed
    // again so that the list holds opponents alone.
    opponentTemplates_.pop_back();
    Begin();
    Run(2);
    // Without this check an empty grid would pass, because the loops below would have nothing to
    // test.
    ASSERT_EQ(Racers().size(), 3u);
    for (Statistics* r : Racers())
        EXPECT_FALSE(Controller(r)->canControl) << r->gameObject().name();
    ASSERT_TRUE(RunUntilStarted());
    for (Statistics* r : Racers()) EXPECT_TRUE(Controller(r)->canControl) << r->gameObject().name();
}

// Normally the lookup runs first and the start releases the player. Here the order is reversed,
// and the late lookup must not put the hold back, as no second start would lift it.
TEST_F(RaceManagerTest, AStartBeforeTheDelayedLookupKeepsThePlayerReleased) {
    Build();
    manager->countdownDelay = 0;
    manager->countdownFrom = 0;
    Begin();
    ASSERT_TRUE(RunUntilStarted(1.4f));  // "GO!" before the 1.5 s lookup
    Run(1);
    EXPECT_TRUE(Controller(Player())->raceStarted);
}

// The grid screen stops Begin from starting the count. Three attempts to start it follow, two by
// call and one by name, and only the first may take effect.
TEST_F(RaceManagerTest, StartingGridWaitsAndTheCountdownStartsOnceOnly) {
    store().SetInt(K::AiRacerNoDb, 3);
    store().SetInt(K::RaceTypeDb, 9);
    Build(3);
    manager->_raceType = RaceType::Elimination;
    manager->showStartingGrid = true;
    Begin();
    // The normal countdown needs about seven seconds, so eight are enough to expose one that
    // ignored the grid.
    Run(8);
    EXPECT_EQ(manager->_raceState, RaceState::StartingGrid);
    EXPECT_FALSE(manager->raceStarted);
    manager->PauseRace();  // nothing on the grid
    EXPECT_EQ(manager->_raceState, RaceState::StartingGrid);
    EXPECT_EQ(engine->time().timeScale(), 1);

    EXPECT_TRUE(manager->CanStartCountdown());
    EXPECT_TRUE(manager->BeginCountdown(0.5f));
    EXPECT_FALSE(manager->CanStartCountdown());
    EXPECT_FALSE(manager->BeginCountdown(0.5f));
    manager->StartRoutine("Countdown");  // by name, as a button would
    ASSERT_TRUE(RunUntilStarted());
    Run(2);
    // Each racer joined the elimination list once: the race started once.
    EXPECT_EQ(manager->eliminationList.size(), 3u);
}

// Pausing sets the time scale to 0, which stops the countdown along with everything else that runs
// on game time. Resuming takes the volume from the store and not from what was heard before the
// pause.
TEST_F(RaceManagerTest, PauseFreezesTheCountdownAndResumeRestoresTimeAndVolume) {
    Build();
    store().SetFloat(K::MasterVolume, 0.4f);
    Begin();
    auto* audio = engine->service<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    // The count begins at 3 seconds with the value 4 and drops to 3 at 4 seconds, so 4.5 lies in
    // the middle of a number and away from either edge.
    Run(4.5f);
    const int counted = manager->countdownValue();
    ASSERT_EQ(counted, 3);
    manager->PauseRace();
    EXPECT_EQ(manager->_raceState, RaceState::Paused);
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_EQ(audio->listenerVolume(), 0);
    // Five unpaused seconds would carry the count to its end and start the race, so an unchanged
    // value shows that it is really frozen.
    Run(5);
    EXPECT_EQ(manager->countdownValue(), counted);
    EXPECT_FALSE(manager->raceStarted);
    manager->PauseRace();
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.4f);
    ASSERT_TRUE(RunUntilStarted(5));

    store().DeleteKey(K::MasterVolume);  // nothing stored: full volume
    // The first call pauses and the second resumes. The volume is looked up on the resume, so both
    // are needed before the check.
    manager->PauseRace();
    manager->PauseRace();
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 1.0f);
    store().SetInt(K::MasterVolume, 0);  // stored as another kind: full volume, not mute
    manager->PauseRace();
    manager->PauseRace();
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 1.0f);
}

// Knocking out an opponent lowers the count of active racers and the race goes on; knocking out
// the player ends it in KnockedOut. With three racers the count goes 3, 2, 1 in each race type.
TEST_F(RaceManagerTest, KnockoutsPerRaceType) {
    struct Case {
        RaceType type;
        int32_t stored;
    };
    for (const Case c : {Case{RaceType::LapKnockout, 2}, Case{RaceType::Checkpoints, 1},
                         Case{RaceType::Elimination, 9}}) {
        engine = app::CreateGameEngine({});
        opponentTemplates_.clear();
        store().SetInt(K::AiRacerNoDb, 3);
        store().SetInt(K::RaceTypeDb, c.stored);
        Build(3);
        manager->_raceType = c.type;
        manager->eliminationTime = 1000;  // no clock knockouts here
        Begin();
        ASSERT_TRUE(RunUntilStarted());
        Statistics* opponent = Opponents().front();
        manager->KnockoutRacer(opponent);
        EXPECT_TRUE(opponent->knockedOut);
        EXPECT_EQ(manager->_raceState, RaceState::Racing);
        EXPECT_EQ(RankManager::instance->currentRacers, 2);

        manager->KnockoutRacer(Player());
        EXPECT_TRUE(Player()->knockedOut);
        EXPECT_EQ(manager->_raceState, RaceState::KnockedOut);
        EXPECT_EQ(RankManager::instance->currentRacers, 1);
        // A finished race opens its results after seven seconds, so ten would reveal a knockout
        // wrongly treated as a finish.
        Run(10);
        EXPECT_EQ(manager->_raceState, RaceState::KnockedOut);  // no results, no rewards
        for (const char* key : {K::CashDB, K::LvlCompleteAdCallDB, K::LvlFailedAdCallDB})
            EXPECT_FALSE(store().HasKey(key)) << key;
        manager->KnockoutRacer(nullptr);  // nothing
    }
}

// The pause has to remember the state it interrupted. Resuming straight to Racing would bring a
// knocked-out player back into the race.
TEST_F(RaceManagerTest, PauseAfterAKnockoutResumesKnockedOut) {
    store().SetInt(K::AiRacerNoDb, 2);
    store().SetInt(K::RaceTypeDb, 2);
    Build(2);
    Begin();
    ASSERT_TRUE(RunUntilStarted());
    manager->KnockoutRacer(Player());
    manager->PauseRace();
    EXPECT_EQ(manager->_raceState, RaceState::Paused);
    manager->PauseRace();
    EXPECT_EQ(manager->_raceState, RaceState::KnockedOut);
    EXPECT_EQ(engine->time().timeScale(), 1);
}

TEST_F(RaceManagerTest, EliminationClockKnocksOutTheLastAndTheLastOneStandingFinishes) {
    store().SetInt(K::AiRacerNoDb, 3);
    store().SetInt(K::RaceTypeDb, 9);
    Build(3);
    manager->_raceType = RaceType::Elimination;
    manager->eliminationTime = 2;
    // The fixed first slot puts the player at the front of the elimination list, which the order
    // traced further down relies on.
    manager->_playerSpawnPosition = PlayerSpawnPosition::Selected;
    manager->playerStartRank = 1;
    Begin();
    EXPECT_EQ(manager->timerType, TimerType::CountDown);
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(manager->eliminationList.size(), 3u);
    // Both opponents are marked out here, but they leave the elimination list only when the clock
    // next runs its check.
    for (Statistics* r : Opponents()) manager->KnockoutRacer(r);
    // The walk skips the entry that moves into a freed place: the list is
    // [player, A, B], so one check drops A and the next drops B.
    Run(2.1f);
    EXPECT_EQ(manager->eliminationList.size(), 2u);
    EXPECT_FALSE(Player()->finishedRace);
    // This reaches 4.1 seconds after the start, past the second check at 4. It removes B, and the
    // player, now alone on the list, finishes.
    Run(2);
    EXPECT_EQ(manager->eliminationList.size(), 1u);
    EXPECT_TRUE(Player()->finishedRace);
}

// The win is booked as soon as EndRace is called, while the results wait. During those seven
// seconds the state stays Racing, so it is raceCompleted that marks the race as over.
TEST_F(RaceManagerTest, WinOnEasyPaysShowsTheCashAndOpensTheResultsSevenSecondsLater) {
    Build();
    Begin();
    ASSERT_TRUE(RunUntilStarted());
    manager->EndRace(1);
    EXPECT_TRUE(manager->raceCompleted);
    EXPECT_EQ(store().GetInt(K::CashDB), 1000);
    EXPECT_EQ(store().GetInt(K::LvlCompleteAdCallDB), 1);
    EXPECT_EQ(store().GetInt(K::Next), 1);
    EXPECT_EQ(manager->CashText->text, "1000+");
    EXPECT_TRUE(manager->CashUIPanel->activeSelf());
    EXPECT_FALSE(Controller(Player())->raceStarted);  // input ignored after the win
    EXPECT_TRUE(LogHas("Player Rank::1"));
    EXPECT_TRUE(LogHas("Player Wins 1st"));

    manager->PauseRace();  // nothing once finished
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    manager->CalculateRaceRewards(1);  // booked once per race
    EXPECT_EQ(store().GetInt(K::CashDB), 1000);

    // The two runs end at 6.9 and 7.1 seconds, one on each side of the delay, so opening too early
    // fails as well as opening too late.
    Run(6.9f);
    EXPECT_EQ(manager->_raceState, RaceState::Racing);
    Run(0.2f);
    EXPECT_EQ(manager->_raceState, RaceState::Complete);
    EXPECT_FALSE(manager->CashUIPanel->activeSelf());
}

// Winning level 7 skips 8 and opens 9, under the letter M for the stored difficulty 1. The payout
// for that difficulty is 2000, added to no stored cash.
TEST_F(RaceManagerTest, MediumWinOnLevelSevenOpensLevelNine) {
    engine->LoadScene(7);
    // Loading a scene is only requested by LoadScene. Without a step to carry it out, it has to be
    // applied by hand before the build index changes.
    engine->ApplyPendingSceneLoad();
    ASSERT_EQ(engine->scene().buildIndex(), 7);
    store().SetInt(K::DifficultyDb, 1);
    store().DeleteKey(K::CashDB);
    // A bare manager of its own: the level's racers play no part in the booking.
    auto* own = engine->scene().CreateObject("Rewards")->AddComponent<RaceManager>();
    own->CalculateRaceRewards(1);
    EXPECT_EQ(store().GetInt("MUnlockedLevel9"), 1);
    EXPECT_FALSE(store().HasKey("MUnlockedLevel8"));
    EXPECT_EQ(store().GetInt(K::CashDB), 2000);
}

// The first call clears Next. It is then set to 1 again, and its staying at 1 after a second
// losing call shows that the loss is not booked twice.
TEST_F(RaceManagerTest, LowerFinishBooksTheLossOnce) {
    Build();
    Begin();
    store().SetInt(K::Next, 1);
    manager->CalculateRaceRewards(2);
    EXPECT_TRUE(LogHas("Player Lost"));
    EXPECT_EQ(store().GetInt(K::LvlFailedAdCallDB), 1);
    EXPECT_EQ(store().GetInt(K::Next), 0);
    EXPECT_FALSE(store().HasKey(K::CashDB));
    store().SetInt(K::Next, 1);
    manager->CalculateRaceRewards(3);
    EXPECT_EQ(store().GetInt(K::Next), 1);
}

TEST_F(RaceManagerTest, RewardRecordsPayCurrencyAndUnlockNewKeysOnly) {
    // The currency is static and outlives the engine, so it is reset here and again at the end to
    // keep other tests independent.
    PlayerData::currency = 0;
    Build();
    // Records are matched by finishing position, counted from 1, so position 2 takes the second
    // one. TrackNorth already has a key and must keep its 7, with no unlock logged for it.
    manager->raceRewards = {{0, "", ""}, {1500, "BoatGold", "TrackNorth"}};
    store().SetInt("TrackNorth", 7);
    Begin();
    manager->CalculateRaceRewards(2);
    EXPECT_EQ(store().GetInt(K::Currency), 1500);
    EXPECT_EQ(store().GetInt("BoatGold"), 1);
    EXPECT_EQ(store().GetInt("TrackNorth"), 7);
    EXPECT_TRUE(LogHas("Reward Currency : 1500"));
    EXPECT_TRUE(LogHas("Reward Vehicle : BoatGold"));
    EXPECT_FALSE(LogHas("Reward Track"));

    // Clearing the log removes the reward lines of the valid position, which would otherwise make
    // the check for no reward fail.
    engine->log().Clear();
    manager->CalculateRaceRewards(0);  // no record for position 0
    // Subtracting 1 from the smallest int to get an index would overflow, so the range has to be
    // checked before the position is turned into one.
    manager->CalculateRaceRewards(std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(LogHas("Reward"));
    EXPECT_EQ(store().GetInt(K::Currency), 1500);
    PlayerData::currency = 0;
}

TEST_F(RaceManagerTest, RespawnWaitsForTheStartThenPutsTheRacerUprightAboveTheNode) {
    store().SetInt(K::AiRacerNoDb, 2);
    Build(2);
    Begin();
    GameObject* racer = &Opponents().front()->gameObject();
    auto* body = racer->AddComponent<Rigidbody>();
    // Without gravity the body does not fall during the countdown, so a change in position or
    // speed comes from the respawn.
    body->useGravity = false;
    GameObject* node = engine->FindObject("Route/N2");
    const Vector3 before = racer->transform().position();
    manager->RespawnRacer(racer, node, 3);
    EXPECT_EQ(LogCount("Respawn"), 1);
    EXPECT_FLOAT_EQ(racer->transform().position().x, before.x);  // not before the start

    ASSERT_TRUE(RunUntilStarted());
    // The craft is turned 90 degrees and rolled 40. The respawn must drop the roll, so that up
    // points along y again, and keep the turn, so that forward stays along x.
    racer->transform().SetRotation(Quaternion::Euler({0, 90, 40}));
    body->velocity = {5, 1, 0};
    body->angularVelocity = {0, 2, 0};
    manager->RespawnRacer(racer, node, 3);
    const Vector3 at = racer->transform().position();
    EXPECT_NEAR(at.x, 100, 1e-3);
    EXPECT_NEAR(at.y, 2, 1e-3);
    EXPECT_NEAR(at.z, 150, 1e-3);
    EXPECT_NEAR(racer->transform().up().y, 1, 1e-3);
    EXPECT_NEAR(racer->transform().forward().x, 1, 1e-3);  // heading kept
    EXPECT_EQ(body->velocity.sqrMagnitude(), 0);
    EXPECT_EQ(body->angularVelocity.sqrMagnitude(), 0);
    // Each of the three calls logs, including the one before the start and this one without a
    // racer, hence a count of 3 although only one of them moved anything.
    manager->RespawnRacer(nullptr, node, 0);  // nothing, but logged
    EXPECT_EQ(LogCount("Respawn"), 3);
}

// Taking a racer's control away also marks it as finished. A null object is accepted and changes
// nothing.
TEST_F(RaceManagerTest, DisablingARacerFinishesItAndTakesItsControl) {
    store().SetInt(K::AiRacerNoDb, 2);
    Build(2);
    Begin();
    ASSERT_TRUE(RunUntilStarted());
    Statistics* racer = Opponents().front();
    manager->DisableRacerInput(&racer->gameObject());
    EXPECT_TRUE(racer->finishedRace);
    EXPECT_FALSE(Controller(racer)->canControl);
    manager->DisableRacerInput(nullptr);
}

// The static instance must not go on pointing to a destroyed manager. The check comes after a
// step, which gives the destruction time to be carried out.
TEST_F(RaceManagerTest, InstanceIsClearedWhenItsObjectIsDestroyed) {
    Build();
    Begin();
    EXPECT_EQ(RaceManager::instance.get(), manager);
    engine->Destroy(&manager->gameObject());
    engine->Step();
    EXPECT_EQ(RaceManager::instance.get(), nullptr);
}

// Asking for preferences with no loader in the scene is only worth a warning: the race is still
// set up and the player still spawns.
TEST_F(RaceManagerTest, PreferencesWithoutADataLoaderWarnAndKeepTheScene) {
    Build();
    manager->loadRacePreferences = true;
    Begin();
    EXPECT_TRUE(LogHas("Add a DataLoader component to your scene to load race preferences!"));
    EXPECT_NE(Player(), nullptr);
}

}  // namespace
}  // namespace racemanagertest

namespace racemanagertest {
namespace {

// Points the engine at an empty asset folder, so the name list cannot be found. The manager must
// log this once, leave its list empty and keep a null resource.
TEST(RaceManagerNames, AMissingNameResourceIsLoggedAndLeavesTheListEmpty) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "wakerace_race_manager_no_assets";
    std::filesystem::create_directories(empty);
    EngineOptions o;
    o.assetsDir = empty;
    o.build = "";
    auto engine = app::CreateGameEngine(o);
    GameObject* race = engine->scene().CreateObject("Race");
    // The object is made inactive before the manager is added, so the one logged message belongs
    // to the direct call below.
    race->SetActive(false);
    auto* manager = race->AddComponent<RaceManager>();
    manager->LoadRacerNames();
    int logged = 0;
    for (auto& l : engine->log().lines())
        logged += l.text ==
                  "Names not found! Please add a .txt file named 'RacerNames' with a list of "
                  "names to /Resources folder.";
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(manager->opponentNamesList.empty());
    EXPECT_EQ(manager->opponentNames, nullptr);
}

}  // namespace
}  // namespace racemanagertest
