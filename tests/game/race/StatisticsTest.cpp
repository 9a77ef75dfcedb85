/*
 * Drives racers over a square test route and checks what the Statistics component of each one
 * keeps: laps, checkpoints, clocks, best laps, the driver in charge, the wrong-way warning and the
 * respawn timer. A test usually sets the race type and timer on the shared manager, creates its
 * racers, and steps a frame so that Statistics can read the route. Only then does it move a racer
 * or call the trigger handler directly. Private clocks are reached by field name, which puts a
 * racer at a chosen time without running that long. Messages are read through the single RaceUI
 * instance, and lap records through the engine's settings store.
 */
#include "RouteFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/race/Checkpoint.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/RaceUI.h"

namespace routetest {
namespace {

// The race counts as started from the first frame here, so clocks run at once. A test that needs a
// waiting grid has to clear raceStarted itself before it steps.
class StatisticsTest : public RouteTest {
  protected:
    void SetUp() override {
        LoadSquare();
        manager->raceStarted = true;
    }
    // Returns a reference, so a test can write the clock as well as read it. The string has to
    // match the field's name in Statistics. A frame stepped after the write moves the clock on by
    // 1/60 s.
    float& LapClock(GameObject* racer) { return Field<float>(Stats(racer), "lapTimeCounter"); }
    /// A HUD whose race info label the messages go to (its own updates off).
    Text* Hud() {
        GameObject* o = engine->scene().CreateObject("Hud");
        auto* hud = o->AddComponent<RaceUI>();
        hud->SetEnabled(false);
        hud->racingUI.raceInfo = engine->scene().CreateObject("RaceInfo", o)->AddComponent<Text>();
        return hud->racingUI.raceInfo;
    }
    /// The message is showing or waiting behind the one that is.
    static bool Announced(const std::string& message) {
        // Without a HUD the answer is false, so expecting false proves something only in a test
        // that called Hud() first.
        RaceUI* hud = RaceUI::instance;
        if (!hud || !hud->racingUI.raceInfo) return false;
        if (hud->racingUI.raceInfo->text == message) return true;
        // One message can still be on the label when the next is sent: a best lap followed at once
        // by the final lap, for example. Looking at the label alone would miss the second.
        for (const std::string& q : hud->queuedRaceInfos())
            if (q == message) return true;
        return false;
    }
    /// Crosses the finish line as if the lap had been driven.
    void CrossFinish(GameObject* racer, bool lapDriven = true) {
        // Setting the flag by hand replaces driving past the nodes. With lapDriven false the call
        // stands for a craft that touches the line without having covered the route. No physics
        // step is involved, so the effect can be checked right after the call.
        Stats(racer).passedAllNodes = lapDriven;
        Stats(racer).OnTriggerEnter(TriggerOf("FinishLine"));
    }
};

TEST_F(StatisticsTest, FirstEnablingReadsTheRouteAndTheCountingCheckpoints) {
    // Set before the racer exists, because the first enabling picks the checkpoints and the
    // starting clock by race type and timer type.
    manager->_raceType = RaceType::Checkpoints;
    manager->timerType = TimerType::CountDown;
    GameObject* racer = Racer("Boat", 0, false, false);  // no target: no node is reached
    Frames(1);
    Statistics& s = Stats(racer);
    ASSERT_EQ(s.path.size(), 4u);
    EXPECT_EQ(s.path[0]->name(), "N0");
    EXPECT_EQ(s.path[3]->name(), "N3");
    EXPECT_EQ(s.passednodes.size(), 4u);
    EXPECT_EQ(s.lastPassedNode->name(), "N0");
    ASSERT_EQ(s.checkpoints.size(), 1u);  // the time checkpoint, not the speed trap
    EXPECT_EQ(s.checkpoints[0]->name(), "CP1");
    EXPECT_EQ(s.lap, 1);
    // The clock starts at 10 and the one frame has already taken 1/60 s off it, which leaves about
    // 9.983.
    EXPECT_NEAR(s.lapClock(), 10 - 1 / 60.0f, 1e-4f);  // started at initialCheckpointTime
}

TEST_F(StatisticsTest, WithoutARaceManagerItDisablesItself) {
    engine->Destroy(&manager->gameObject());
    // Lets a frame pass on the destruction before the racer is created, so that it finds no
    // manager when it starts.
    Frames(1);
    GameObject* racer = Racer("Boat", 0, false, false);
    Frames(2);
    EXPECT_FALSE(Stats(racer).enabled());
    // The route is not read either: the component gives up before it fills its path.
    EXPECT_TRUE(Stats(racer).path.empty());
}

TEST_F(StatisticsTest, RouteNodesAreReachedInOrderThroughTheProgressTarget) {
    GameObject* racer = Racer("Boat", 0);
    Statistics& s = Stats(racer);
    Frames(1);
    // The target sits 20 ahead of the progress point: N1 at 100 registers around 80.
    for (int d = 1; d <= 90; ++d) {
        Place(racer, static_cast<float>(d));
        Frames(1);
    }
    EXPECT_TRUE(s.passednodes[1]);
    EXPECT_FALSE(s.passednodes[2]);
    // This is the index of the node expected next, so reaching N1 makes it 2.
    EXPECT_EQ(s.currentNodeNumber, 2);
    EXPECT_EQ(s.lastPassedNode->name(), "N0");  // the node before the last one reached
}

TEST_F(StatisticsTest, LapsFinalLapAndFinish) {
    Hud();
    GameObject* racer = Racer("Player", 0, true);
    Statistics& s = Stats(racer);
    Frames(1);

    CrossFinish(racer, false);  // right after the start: no lap
    EXPECT_EQ(s.lap, 1);

    // Both values are set away from zero so that the crossing can be seen to reset them.
    Tracker(racer).lapDist = 390;
    LapClock(racer) = 61.5f;
    CrossFinish(racer);
    EXPECT_EQ(s.lap, 2);
    EXPECT_EQ(Tracker(racer).lapDist, 0);
    EXPECT_EQ(s.lapClock(), 0);  // counting up: a new lap starts at 0
    // Clearing this flag is what limits a driven lap to one count: a further touch finds it false
    // and is ignored.
    EXPECT_FALSE(s.passedAllNodes);

    // A second collider of the craft in the same step counts nothing more.
    s.OnTriggerEnter(TriggerOf("FinishLine"));
    EXPECT_EQ(s.lap, 2);

    // Lap 2 of three. The message belongs to the crossing that starts lap 3.
    EXPECT_FALSE(Announced("Final Lap!"));
    CrossFinish(racer);
    EXPECT_EQ(s.lap, 3);
    EXPECT_TRUE(Announced("Final Lap!"));
    EXPECT_FALSE(s.finishedRace);
    CrossFinish(racer);
    // The counter still goes up on the finishing crossing, so after a three-lap race it reads 4.
    // Code that shows the lap must allow for this value one past the last lap.
    EXPECT_EQ(s.lap, 4);
    EXPECT_TRUE(s.finishedRace);
    CrossFinish(racer);  // finished: ignored
    EXPECT_EQ(s.lap, 4);
}

// Through the physics: a craft of two colliders drives across the finish line.
TEST_F(StatisticsTest, CrossingTheFinishLineTriggerCountsOneLap) {
    GameObject* racer = Racer("Boat", 0, false, false);
    // At 20 units a second, one second takes the craft from x = -10 to about x = 10, across the
    // line.
    racer->transform().SetPosition({-10, 0, 0});
    auto* body = racer->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {20, 0, 0};
    // The two hulls sit side by side at the same x, so both enter the trigger together. Only the
    // first may count, which makes lap 2 the right result and lap 3 the failure this test looks
    // for.
    for (float z : {-1.0f, 1.0f}) {
        GameObject* hull = engine->scene().CreateObject("Hull", racer);
        hull->transform().SetLocalPosition({0, 0, z});
        hull->AddComponent<BoxCollider>();
    }
    Frames(1);
    Stats(racer).passedAllNodes = true;
    Run(1);
    EXPECT_GT(racer->transform().position().x, 5);
    EXPECT_EQ(Stats(racer).lap, 2);
}

TEST_F(StatisticsTest, TimeTrialLapsNeverFinish) {
    manager->_raceType = RaceType::TimeTrial;
    GameObject* racer = Racer("Boat", 0);
    Frames(1);
    EXPECT_TRUE(Stats(racer).infiniteLaps);
    // Five crossings take the lap from 1 to 6, past the value of 4 at which the three-lap race
    // above finishes.
    for (int k = 0; k < 5; ++k) CrossFinish(racer);
    EXPECT_EQ(Stats(racer).lap, 6);
    EXPECT_FALSE(Stats(racer).finishedRace);
}

TEST_F(StatisticsTest, TimeCheckpointCountsOncePerLapAndTheCountDownCarriesOver) {
    manager->_raceType = RaceType::Checkpoints;
    manager->timerType = TimerType::CountDown;
    GameObject* racer = Racer("Boat", 0);
    Statistics& s = Stats(racer);
    Frames(1);
    LapClock(racer) = 4;

    Collider& cp = TriggerOf("Checkpoints/CP1");
    s.OnTriggerEnter(cp);
    // The second entry in the same lap adds nothing: 4 + 10 gives 14, not 24.
    s.OnTriggerEnter(cp);
    EXPECT_EQ(s.checkpoint, 1);
    EXPECT_FLOAT_EQ(s.lapClock(), 14);
    s.OnTriggerEnter(TriggerOf("Checkpoints/Trap"));  // not a checkpoint of this race
    EXPECT_FLOAT_EQ(s.lapClock(), 14);

    CrossFinish(racer);
    EXPECT_FLOAT_EQ(s.lapClock(), 14);  // time left carries into the next lap
    // The crossing has made the checkpoint count again, so 14 + 10 gives 24. The checkpoint total
    // is not reset by the lap and goes on to 2.
    s.OnTriggerEnter(cp);
    EXPECT_EQ(s.checkpoint, 2);
    EXPECT_FLOAT_EQ(s.lapClock(), 24);
}

TEST_F(StatisticsTest, MessagesGoToThePlayerOnlyAndOnlyWhenWanted) {
    manager->_raceType = RaceType::Checkpoints;
    manager->timerType = TimerType::CountDown;
    Text* label = Hud();
    GameObject* rival = Racer("Rival", 0);
    GameObject* player = Racer("Player", 0, true);
    Frames(1);
    // The rival touches the checkpoint first, while the label is still empty, so a message sent
    // for the wrong racer would show up here.
    Stats(rival).OnTriggerEnter(TriggerOf("Checkpoints/CP1"));
    EXPECT_EQ(label->text, "");
    Stats(player).OnTriggerEnter(TriggerOf("Checkpoints/CP1"));
    // Minutes, seconds and hundredths: ten seconds added.
    EXPECT_EQ(label->text, "+ 00:10:00");

    manager->showRaceInfoMessages = false;
    Run(3);  // the message fades out
    ASSERT_EQ(label->text, "");
    // A new lap is needed for the same checkpoint to count again. The total of 2 below then shows
    // that switching messages off silences the label without stopping the counting.
    CrossFinish(player);
    Stats(player).OnTriggerEnter(TriggerOf("Checkpoints/CP1"));
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(Stats(player).checkpoint, 2);
}

TEST_F(StatisticsTest, CheckpointClockRunningOutKnocksTheRacerOut) {
    manager->_raceType = RaceType::Checkpoints;
    manager->timerType = TimerType::CountDown;
    GameObject* racer = Racer("Boat", 0);
    Frames(1);
    // Half a second is left: after 0.4 s the racer is still in, after 0.6 s in all it is out.
    LapClock(racer) = 0.5f;
    Run(0.4f);
    EXPECT_FALSE(Stats(racer).knockedOut);
    Run(0.2f);
    EXPECT_TRUE(Stats(racer).knockedOut);
    const float stopped = Stats(racer).raceClock();
    Run(0.5f);
    EXPECT_EQ(Stats(racer).raceClock(), stopped);  // clocks stop once out
    // The lap is marked as driven, so it is the knock-out alone that keeps the crossing from
    // counting.
    CrossFinish(racer);
    EXPECT_EQ(Stats(racer).lap, 1);
}

TEST_F(StatisticsTest, ClocksRunOnlyOnceTheRaceHasStarted) {
    manager->raceStarted = false;
    GameObject* racer = Racer("Boat", 0);
    Run(1);
    EXPECT_EQ(Stats(racer).lapClock(), 0);
    EXPECT_EQ(Stats(racer).currentLapTime, "00:00:00");
    manager->raceStarted = true;
    // One frame later the clock stands at 83.456 + 0.0167 = 83.473 s, which is shown as 1 minute,
    // 23 seconds and 47 hundredths.
    LapClock(racer) = 83.456f;
    Frames(1);
    EXPECT_EQ(Stats(racer).currentLapTime, "01:23:47");
    // The race clock has run for this one frame only. The second spent waiting for the start is
    // not in it.
    EXPECT_NEAR(Stats(racer).raceClock(), 1 / 60.0f, 1e-6f);
}

TEST_F(StatisticsTest, SpeedTrapAddsTheCraftsSpeedInSpeedTrapRacesOnly) {
    manager->_raceType = RaceType::SpeedTrap;
    GameObject* racer = Racer("Boat", 0);
    Frames(1);
    // The selection is the reverse of a Checkpoints race: the speed trap is kept and the time
    // checkpoint is left out.
    ASSERT_EQ(Stats(racer).checkpoints.size(), 1u);
    EXPECT_EQ(Stats(racer).checkpoints[0]->name(), "Trap");
    Stats(racer).OnTriggerEnter(TriggerOf("Checkpoints/Trap"));
    EXPECT_EQ(Stats(racer).speedRecord, 0);  // no vehicle controller: speed 0
    // The record stays at 0 in this setup, so the flag is what shows that the trap was registered.
    EXPECT_TRUE(Stats(racer).passedcheckpoints[0]);
}

TEST_F(StatisticsTest, BestLapAndTheStoredRecordOfTheScene) {
    Hud();
    GameObject* player = Racer("Player", 0, true);
    GameObject* rival = Racer("Rival", 0);
    Frames(1);
    SettingsStore& store = engine->store();

    // 95.5 s is 1 minute, 35 seconds and 50 hundredths.
    LapClock(player) = 95.5f;
    CrossFinish(player);
    EXPECT_FLOAT_EQ(Stats(player).bestLapClock(), 95.5f);
    EXPECT_EQ(Stats(player).bestLapTime, "01:35:50");
    EXPECT_EQ(Stats(player).prevLapTime, Stats(player).currentLapTime);
    // The record is stored twice, as text and as seconds. Both entries have to change together, so
    // both are checked after each improvement.
    EXPECT_EQ(store.GetString("BestTimeRouteSquare"), "01:35:50");
    EXPECT_FLOAT_EQ(store.GetFloat("BestTimeFloatRouteSquare"), 95.5f);
    EXPECT_TRUE(Announced("New best time!"));

    LapClock(player) = 99;  // slower: nothing changes
    CrossFinish(player);
    EXPECT_FLOAT_EQ(Stats(player).bestLapClock(), 95.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("BestTimeFloatRouteSquare"), 95.5f);

    // This is the third crossing, the one that finishes a three-lap race, and its lap time must
    // still be recorded.
    LapClock(player) = 90.25f;  // faster
    CrossFinish(player);
    EXPECT_EQ(Stats(player).bestLapTime, "01:30:25");
    EXPECT_EQ(store.GetString("BestTimeRouteSquare"), "01:30:25");
    EXPECT_FLOAT_EQ(store.GetFloat("BestTimeFloatRouteSquare"), 90.25f);

    // An opponent keeps its own best lap and never touches the stored record.
    LapClock(rival) = 50;
    CrossFinish(rival);
    EXPECT_FLOAT_EQ(Stats(rival).bestLapClock(), 50);
    EXPECT_FLOAT_EQ(store.GetFloat("BestTimeFloatRouteSquare"), 90.25f);
}

TEST_F(StatisticsTest, ACountDownClockIsNoLapTime) {
    manager->_raceType = RaceType::Checkpoints;
    manager->timerType = TimerType::CountDown;
    GameObject* player = Racer("Player", 0, true);
    Frames(1);
    // Counting down, the 7 is time left over and not time driven. Stored as a lap time it would
    // make a nearly expired clock look like a record.
    LapClock(player) = 7;
    CrossFinish(player);
    EXPECT_EQ(Stats(player).bestLapClock(), 0);
    EXPECT_EQ(Stats(player).bestLapTime, "");
    EXPECT_FALSE(engine->store().HasKey("BestTimeRouteSquare"));
    EXPECT_FALSE(engine->store().HasKey("BestTimeFloatRouteSquare"));
}

TEST_F(StatisticsTest, DriverHandOverBetweenPlayerAndComputer) {
    GameObject* player = Racer("Player", 0, true);
    auto* input = player->AddComponent<PlayerControl>();
    Frames(1);
    Stats(player).AIMode();
    EXPECT_FALSE(input->enabled());
    OpponentControl* driver = player->GetComponent<OpponentControl>();
    ASSERT_NE(driver, nullptr);  // added where missing
    EXPECT_TRUE(driver->enabled());
    // The computer driver is switched off but stays on the craft, so the pointer taken above can
    // still be used.
    Stats(player).PlayerMode();
    EXPECT_TRUE(input->enabled());
    EXPECT_FALSE(driver->enabled());
    Stats(player).AIMode();
    // A second hand-over finds the disabled driver and enables it again instead of adding another
    // one.
    EXPECT_EQ(player->GetComponents<OpponentControl>().size(), 1u);
    EXPECT_TRUE(driver->enabled());

    // An opponent has no player input: handing it to the computer changes nothing,
    // and without a computer driver the player mode leaves a racer alone.
    GameObject* rival = Racer("Rival", 0);
    auto* rivalDriver = rival->AddComponent<OpponentControl>();
    GameObject* bare = Racer("Bare", 0);
    Frames(1);
    Stats(rival).AIMode();
    EXPECT_TRUE(rivalDriver->enabled());
    EXPECT_EQ(rival->GetComponent<PlayerControl>(), nullptr);
    Stats(bare).PlayerMode();
    EXPECT_EQ(bare->GetComponent<PlayerControl>(), nullptr);
}

TEST_F(StatisticsTest, AFinishedRacerGoesOnUnderComputerControlOrStops) {
    GameObject* a = Racer("A", 0);
    auto* inputA = a->AddComponent<PlayerControl>();
    GameObject* b = Racer("B", 0);
    auto* inputB = b->AddComponent<PlayerControl>();
    Frames(1);
    // With continueAfterFinish left as it is, finishing works like handing over to the computer:
    // the input goes off and a driver is added.
    Stats(a).FinishRace();
    EXPECT_TRUE(Stats(a).finishedRace);
    EXPECT_FALSE(inputA->enabled());
    ASSERT_NE(a->GetComponent<OpponentControl>(), nullptr);
    EXPECT_TRUE(a->GetComponent<OpponentControl>()->enabled());

    // With the flag off the input is still disabled, but no driver takes over, so nothing steers
    // the craft any more.
    manager->continueAfterFinish = false;
    Stats(b).FinishRace();
    EXPECT_FALSE(inputB->enabled());
    EXPECT_EQ(b->GetComponent<OpponentControl>(), nullptr);
}

// A racer heading against the route (target heading 90, racer 270) at a given speed.
class WrongWayTest : public StatisticsTest, public ::testing::WithParamInterface<float> {};

TEST_P(WrongWayTest, WarningNeedsFiveUnitsASecondForOneSecond) {
    const float speed = GetParam();
    GameObject* racer = Racer("Boat", 0, false, false);
    GameObject* target = engine->scene().CreateObject("Target");
    target->transform().SetEulerAngles({0, 90, 0});
    // Replaces the progress target with an object whose heading the test controls. None was
    // created with the racer.
    Stats(racer).target = target;
    racer->transform().SetEulerAngles({0, 270, 0});
    auto* body = racer->AddComponent<Rigidbody>();
    body->useGravity = false;
    // The velocity points along the craft's own heading of 270, so it moves forwards while facing
    // against the target.
    body->velocity = {-speed, 0, 0};

    Run(0.9f);
    EXPECT_FALSE(Stats(racer).goingWrongway);
    // 1.15 s in all, just past the one second the warning needs. The slower craft never builds up
    // that time, which the two further seconds confirm.
    Run(0.25f);
    EXPECT_EQ(Stats(racer).goingWrongway, speed >= 5.0f);
    Run(2);
    EXPECT_EQ(Stats(racer).goingWrongway, speed >= 5.0f);

    body->velocity = {};
    Frames(1);  // the timer drops now; the warning reads last frame's timer
    EXPECT_EQ(Stats(racer).goingWrongway, speed >= 5.0f);
    Frames(1);
    EXPECT_FALSE(Stats(racer).goingWrongway);
}

// One speed just under the limit and one exactly on it: 5.0 itself has to warn.
INSTANTIATE_TEST_SUITE_P(Speeds, WrongWayTest, ::testing::Values(4.9f, 5.0f));

TEST_F(StatisticsTest, FlippedRacerIsRespawnedAfterFiveSeconds) {
    GameObject* racer = Racer("Boat", 0, false, false);
    GameObject* target = engine->scene().CreateObject("Target");
    target->transform().SetPosition(engine->FindObject("Route/N1")->transform().position());
    Stats(racer).target = target;
    Frames(1);
    // Makes N1 the node expected next. The target already sits on it, so the following frame
    // registers it and N0 becomes the node to return to.
    Stats(racer).currentNodeNumber = 1;
    Frames(1);
    ASSERT_EQ(Stats(racer).lastPassedNode->name(), "N0");
    target->transform().SetPosition({500, 0, 500});  // away from every node

    racer->transform().SetLocalEulerAngles({0, 90, 90});  // lying on its side
    // A reference to the private timer, so each later check reads its current value.
    float& revive = Field<float>(Stats(racer), "reviveTimer");
    Run(4.9f);
    EXPECT_NEAR(revive, 4.9f, 0.02f);
    EXPECT_EQ(LogCount("Respawn"), 0);
    // 5.05 s in all, just past the limit of five seconds.
    Run(0.15f);
    EXPECT_EQ(LogCount("Respawn"), 1);
    // The respawn has restarted the timer, though a few frames may have been counted again since.
    EXPECT_LT(revive, 0.2f);
    Frames(1);
    // Upright, 2 units above the node before the last one reached.
    Vector3 at = racer->transform().position();
    // N0 lies at the origin, so the respawn point is (0, 2, 0).
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 2, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_NEAR(racer->transform().eulerAngles().z, 0, 1e-2f);

    Frames(1);
    EXPECT_EQ(revive, 0);
}

}  // namespace
}  // namespace routetest
