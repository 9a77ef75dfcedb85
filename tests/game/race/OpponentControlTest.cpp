/*
 * Tests the computer driver on real craft templates floating on water, stepped frame by frame.
 * Sensors, stuck timers and a route target decide what the driver does, and it passes the result
 * as gas, brake and steering to the kit controller and, if present, a wheeled one. Many tests set
 * canControl to false to hold the craft still, so that only sensing and timers are at work. Timed
 * checks stand just before and just after a limit. The last test lets three racers lap a whole
 * course.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DriversFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/Brakezone.h"
#include "game/race/InputManager.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/ProgressTracker.h"
#include "game/race/Statistics.h"
#include "kit/VehicleController.h"

namespace driverstest {
namespace {

using kit::VehicleController;

/// Stands in for a wheeled car controller: the fields the driver reads and writes.
class TestWheeled : public Component {
  public:
    float motorInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0;
    float currentSpeed = 0, topSpeed = 0;
    bool usingNitro = false;

    // This class is local to the file, so the driver cannot know its type and reaches the fields
    // through the names registered here.
    static void Describe(TypeBuilder<TestWheeled>& c) {
        c.FIELD(motorInput)
            .FIELD(brakeInput)
            .FIELD(steerInput)
            .FIELD(handbrakeInput)
            .FIELD(currentSpeed)
            .FIELD(topSpeed)
            .FIELD(usingNitro);
    }
};

class OpponentTest : public DriversTest {
  protected:
    // The base constructor has already created the engine, which Water needs for its scene. The
    // registry is global, so the same type is added again for each test.
    OpponentTest() {
        TypeRegistry::Global().Add<TestWheeled>("TestWheeledController");
        Water();
    }

    /// An opponent craft with its statistics and driver, sensors at hull height.
    OpponentControl& Opponent(Vector3 at, float yaw = 0) {
        GameObject* o = Craft("Opponents/OpponentRacer", at, yaw);
        o->AddComponent<Statistics>();
        auto* driver = o->AddComponent<OpponentControl>();
        driver->sensorHeight = 0.6f;
        return *driver;
    }
    /// A still racer body: statistics and a box at hull height.
    GameObject* StillRacer(Vector3 at, const std::string& name = "Still") {
        // The box is centred half a unit above the spot and 2 high, so it spans from 0.5 below to
        // 1.5 above and stands in the path of the sensors. Without a Rigidbody it stays where it
        // is put.
        GameObject* o = engine->scene().CreateObject(name);
        o->transform().SetPosition(at + Vector3{0, 0.5f, 0});
        o->AddComponent<BoxCollider>()->size = {1, 2, 1};
        o->AddComponent<Statistics>();
        return o;
    }
    // A bare transform used as a route target or respawn node. It has no collider, so the sensors
    // do not see it.
    GameObject* Marker(Vector3 at, float yaw = 0) {
        GameObject* o = engine->scene().CreateObject("Marker");
        o->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        return o;
    }
    // Already set when AddComponent returns; tests use it before the first frame.
    static VehicleController& Kit(OpponentControl& d) { return *d.vehicle_controller; }
    static Statistics& Stats(OpponentControl& d) { return *d.stats; }
};

TEST_F(OpponentTest, StoredDifficultyPicksThePreset) {
    struct Case {
        int stored;
        AiDifficulty designer, expected;
        float sensitivity, wanderMin, wanderMax, nitroMin, nitroMax;
    };
    // In the first three rows the designer's choice differs from the expected one, so only the
    // stored number can have produced the result. 7 matches no preset, so the designer's Hard
    // stays and its values are applied.
    const Case cases[] = {
        {0, AiDifficulty::Hard, AiDifficulty::Easy, 0.1f, 0.75f, 0.95f, 0, 0.75f},
        {1, AiDifficulty::Easy, AiDifficulty::Meduim, 0.4f, 0.2f, 0.5f, 0.25f, 0.75f},
        {2, AiDifficulty::Easy, AiDifficulty::Hard, 1.0f, 0.1f, 0.4f, 0.5f, 1.0f},
        {7, AiDifficulty::Hard, AiDifficulty::Hard, 1.0f, 0.1f, 0.4f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        engine->store().SetInt("DifficultyDb", c.stored);
        GameObject* o = engine->scene().CreateObject("Driver" + std::to_string(c.stored));
        // Inactive until the difficulty is written, so the driver wakes with the designer's choice
        // in place.
        o->SetActive(false);
        auto* d = o->AddComponent<OpponentControl>();
        d->difficulty = c.designer;
        o->SetActive(true);
        Frames(1);
        EXPECT_EQ(d->difficulty, c.expected) << c.stored;
        EXPECT_FLOAT_EQ(d->accelerationSensitivity, c.sensitivity) << c.stored;
        EXPECT_FLOAT_EQ(d->brakeSensitivity, c.sensitivity) << c.stored;
        // Wander and nitro are drawn at random within the preset's range, so only the bounds can
        // be checked. The two sensitivities are fixed.
        EXPECT_GE(d->accelerationWander, c.wanderMin) << c.stored;
        EXPECT_LE(d->accelerationWander, c.wanderMax) << c.stored;
        EXPECT_GE(d->nitroProbability, c.nitroMin) << c.stored;
        EXPECT_LE(d->nitroProbability, c.nitroMax) << c.stored;
        // These ranges belong to the random personality and are the same for each difficulty.
        EXPECT_GE(d->wanderRate, 0.01f);
        EXPECT_LE(d->wanderRate, 0.25f);
        EXPECT_GE(d->accelerationFluctationRate, 0.1f);
        EXPECT_LE(d->accelerationFluctationRate, 1.0f);
        EXPECT_GE(d->randomValue, 0);
        EXPECT_LE(d->randomValue, 100);
    }
}

TEST_F(OpponentTest, ACustomDifficultyKeepsTheDesignersValues) {
    // Matches no preset, so Custom is not replaced by a stored choice.
    engine->store().SetInt("DifficultyDb", 5);
    GameObject* o = engine->scene().CreateObject("Driver");
    o->SetActive(false);
    auto* d = o->AddComponent<OpponentControl>();
    d->difficulty = AiDifficulty::Custom;
    d->accelerationSensitivity = 0.7f;
    d->randomBehaviour = false;
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(d->difficulty, AiDifficulty::Custom);
    EXPECT_FLOAT_EQ(d->accelerationSensitivity, 0.7f);
    // Nothing above sets this value or the ones after it: they are the component's own defaults,
    // which Custom leaves alone.
    EXPECT_FLOAT_EQ(d->brakeSensitivity, 1.0f);
    EXPECT_FLOAT_EQ(d->accelerationWander, 0.1f);
    EXPECT_FLOAT_EQ(d->nitroProbability, 0.5f);
    EXPECT_FLOAT_EQ(d->wanderRate, 0.1f) << "no random personality";
    EXPECT_FLOAT_EQ(d->accelerationFluctationRate, 0.5f);

    // Writing the field directly applies no preset, so the sensitivity is still 0.7 when
    // SetDifficulty is called and must still be 0.7 afterwards.
    d->difficulty = AiDifficulty::Meduim;
    d->SetDifficulty(AiDifficulty::Custom);
    EXPECT_EQ(d->difficulty, AiDifficulty::Meduim) << "Custom is not even written";
    EXPECT_FLOAT_EQ(d->accelerationSensitivity, 0.7f);
}

TEST_F(OpponentTest, TheDriverTakesTheKitVehicleWhileEnabledAndHandsItBack) {
    // The player's craft starts without computer control, so both the takeover and the return can
    // be seen. Both take effect at once, with no frame between.
    GameObject* craft = Craft("PlayerVehicles/Racer", {0, 0.3f, 0});
    craft->AddComponent<Statistics>();
    VehicleController& kit = *craft->GetComponent<VehicleController>();
    ASSERT_FALSE(kit.aiControlled);
    auto* d = craft->AddComponent<OpponentControl>();
    EXPECT_TRUE(kit.aiControlled);
    // A throttle left over from the driver, for disabling to clear.
    kit.gasInput = 1;
    d->SetEnabled(false);
    EXPECT_FALSE(kit.aiControlled) << "the player's craft reads its controls again";
    EXPECT_EQ(kit.gasInput, 0) << "and is not left at full throttle";
    d->SetEnabled(true);
    EXPECT_TRUE(kit.aiControlled);
}

TEST_F(OpponentTest, StandingStillInTheOpenRespawnsWithoutReversing) {
    // The race is held back while the craft settles, so the stuck timer starts from 0 when
    // raceStarted is set.
    RaceManager& manager = Manager(false);
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Kit(d).canControl = false;  // stands still
    GameObject* node = Marker({50, 0, 50});
    Run(1);  // settled on the water
    // The respawn puts the craft at the last node it passed, so a spot far from the start proves
    // the move.
    Stats(d).lastPassedNode = node;
    manager.raceStarted = true;
    // The limit is 10 s: nothing at 9.8 s, one respawn by 10.1 s. The timer then restarts, hence a
    // value below 0.2.
    Run(9.8f);
    EXPECT_FALSE(d.reverse) << "nothing ahead: no reason to back off";
    EXPECT_EQ(LogCount("Respawn"), 0);
    Run(0.3f);
    EXPECT_EQ(LogCount("Respawn"), 1);
    EXPECT_LT(d.stuckTimer, 0.2f);
    Vector3 p = d.transform().position();
    EXPECT_NEAR(p.x, 50, 0.5f);
    EXPECT_NEAR(p.z, 50, 0.5f);

    manager.raceStarted = false;
    d.stuckTimer = 0;
    // Longer than the 10 s limit, so a timer running before the start would cause a second
    // respawn.
    Run(11);
    EXPECT_EQ(d.stuckTimer, 0) << "no stuck watching before the start";
    EXPECT_EQ(LogCount("Respawn"), 1);
}

TEST_F(OpponentTest, AgainstAWallItReversesForThreeSecondsThenRespawns) {
    RaceManager& manager = Manager(false);
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Kit(d).canControl = false;
    GameObject* wall = engine->scene().CreateObject("Wall");
    // The wall is 1 thick, so its near face is at z 5.5.
    wall->transform().SetPosition({0, 1, 6});
    wall->AddComponent<BoxCollider>()->size = {8, 4, 1};
    Run(1);
    Stats(d).lastPassedNode = Marker({50, 0, 50});
    manager.raceStarted = true;
    // Counted from the start, the checks fall at 2.9, 3.1, 5.9, 6.2, 9.2 and 10.2 s. The first
    // reverse begins at 3 s and ends at 6 s, where the next begins. The respawn limit of 10 s runs
    // on through both reverses, so reversing does not reset it.
    Run(2.9f);
    EXPECT_TRUE(d.somethingFront);
    EXPECT_FALSE(d.reverse);
    Run(0.2f);
    EXPECT_TRUE(d.reverse);
    Run(2.8f);
    EXPECT_TRUE(d.reverse);
    EXPECT_NEAR(d.reverseTimer, 2.8f, 0.1f);
    Run(0.3f);
    EXPECT_TRUE(d.reverse) << "still slow and blocked: a new reverse at once";
    EXPECT_NEAR(d.reverseTimer, 0.2f, 0.1f) << "the first one lasted 3 s";
    Run(3.0f);
    EXPECT_EQ(LogCount("Respawn"), 0);
    Run(1.0f);
    EXPECT_EQ(LogCount("Respawn"), 1) << "at respawnTime";
    EXPECT_EQ(Stats(d).finishedRace, false);
}

TEST_F(OpponentTest, ReversingBacksTheCraftAwayFromTheWall) {
    Manager();
    OpponentControl& d = Opponent({0, 0.3f, 0});
    GameObject* wall = engine->scene().CreateObject("Wall");
    wall->transform().SetPosition({0, 1, 4});
    wall->AddComponent<BoxCollider>()->size = {8, 4, 1};
    Frames(1);
    Stats(d).target = Marker({0, 0, 500});  // beyond the wall: it pushes into it
    Run(4.5f);                              // 1 s to hit the wall and stop, 3 s stuck
    ASSERT_TRUE(d.reverse);
    const float before = d.transform().position().z;
    Run(2.0f);
    EXPECT_LT(d.transform().position().z, before - 1) << "backing away";
    // The kit goes backwards on its brake input, so full brake with no gas is full reverse.
    EXPECT_GT(Kit(d).brakeInput, 0.99f);
    EXPECT_EQ(Kit(d).gasInput, 0);
}

TEST_F(OpponentTest, ABrakeZoneCapsTheSpeedWhileInsideIt) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    GameObject* zone = engine->scene().CreateObject("BrakeZone");
    // With a length of 200 the zone reaches from z 300 to 500. Free speed is sampled before 290
    // and capped speed from 400 to 490, which leaves the craft 100 units inside the zone to slow
    // down.
    zone->transform().SetPosition({0, 1, 400});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {40, 6, 200};
    zone->AddComponent<Brakezone>()->targetSpeed = 30;
    Frames(1);
    Stats(d).target = Marker({0, 0, 5000});
    // Without random behaviour the speed does not wander, so the narrow limit of 34 can hold.
    d.randomBehaviour = false;
    float before = 0, inside = 0;
    bool wasInZone = false;
    // Ends once the craft is well past the zone, or after 60 s of game time if it never gets
    // there.
    for (int f = 0; f < 60 * 60 && d.transform().position().z < 560; ++f) {
        engine->Step();
        const float z = d.transform().position().z;
        if (z < 290) before = std::max(before, d.currentSpeed);
        if (z > 400 && z < 490) {
            inside = std::max(inside, d.currentSpeed);
            wasInZone = wasInZone || d.brakezone;
        }
    }
    EXPECT_GT(before, 60);
    EXPECT_TRUE(wasInZone);
    EXPECT_LT(inside, 34) << "held near the zone's 30";
    EXPECT_GT(d.transform().position().z, 510) << "it drives on through";
    EXPECT_FALSE(d.brakezone) << "cleared on leaving";
    EXPECT_FLOAT_EQ(d.brakeSpeed, 30) << "the last cap stays";
}

TEST_F(OpponentTest, SensorsSkipTheCraftsOwnCollidersAndSteerAwayFromRacersAtTheSides) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Kit(d).canControl = false;
    // A bumper far out in front of the craft, part of its own body.
    GameObject* bumper = engine->scene().CreateObject("Bumper", &d.gameObject());
    // A child of the craft, 4 wide and right in front of it. Unless the sensors skip the craft's
    // own colliders, it would raise the flags checked below.
    bumper->transform().SetLocalPosition({0, 0.6f, 4});
    bumper->AddComponent<BoxCollider>()->size = {4, 1, 0.5f};
    Run(0.5f);
    EXPECT_FALSE(d.somethingFront);
    EXPECT_FALSE(d.somethingLeft || d.somethingRight);

    // 30 degrees off the bow at a distance of 5, as 2.5 / 4.33 is the tangent of 30 degrees. The
    // left racer mirrors it.
    StillRacer({2.5f, 0, 4.33f}, "Right");
    Frames(2);
    EXPECT_TRUE(d.somethingRight);
    EXPECT_FALSE(d.somethingLeft);
    EXPECT_FLOAT_EQ(d.avoidanceSteer, -0.05f) << "a racer on the right steers left";
    StillRacer({-2.5f, 0, 4.33f}, "Left");
    Frames(2);
    EXPECT_TRUE(d.somethingLeft && d.somethingRight);
    EXPECT_FLOAT_EQ(d.avoidanceSteer, 0.05f) << "with racers on both sides the left one wins";
    EXPECT_FALSE(d.somethingFront);
    // The steering passed in is 0, so the result is the avoidance alone: 0.05 + 0.05 = 0.1.
    d.FeedInput(0, 0, 0);
    EXPECT_FLOAT_EQ(Kit(d).steerInput, 0.1f) << "the avoidance enters the steering twice";
}

TEST_F(OpponentTest, ARacerStraightAheadIsPassedOnTheLeftAndIgnoredObjectsOnlyRaiseTheFlag) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Kit(d).canControl = false;
    GameObject* ghost = StillRacer({0, 0, 12}, "Ghost");
    // Same body and distance as the racer used further down; only the layer differs, so it alone
    // explains why no overtake starts.
    ghost->SetLayer(engine->layers().NameToLayer("IgnoreCollision"));
    Run(0.5f);
    EXPECT_TRUE(d.somethingFront);
    EXPECT_EQ(d.aiState, AiState::FollowingPath) << "not a racer to the sensors";

    // Placed 100 units to the side, so the two drivers and their obstacles do not meet.
    OpponentControl& e = Opponent({100, 0.3f, 0});
    Kit(e).canControl = false;
    GameObject* ahead = StillRacer({100, 0, 12}, "Ahead");
    Run(0.5f);
    EXPECT_EQ(e.aiState, AiState::Overtaking);
    EXPECT_TRUE(e.overtakeNow);
    EXPECT_EQ(e.overtakeTarget.get(), ahead);
    EXPECT_FLOAT_EQ(e.avoidOffset, -1.5f) << "dead ahead: to the left";
    // The racer has now been ahead for 5.5 s. A counter below 1 means the first overtake ran out
    // and another began, since the obstacle is still there.
    Run(5.0f);
    EXPECT_GT(e.overtakeCounter, 0) << "a new overtake after the time-out";
    EXPECT_LT(e.overtakeCounter, 1.0f);
    engine->Destroy(ahead);
    // The target reference empties once the object is destroyed, and the driver then drops the
    // overtake and clears its counter.
    Frames(3);
    EXPECT_EQ(e.aiState, AiState::FollowingPath) << "the target is gone";
    EXPECT_EQ(e.overtakeCounter, 0);
}

TEST_F(OpponentTest, NitroTriggersBoostAWheeledControllerOnlyWithNothingAhead) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Kit(d).canControl = false;
    auto* wheeled = d.gameObject().AddComponent<TestWheeled>();
    d.car_controller = wheeled;
    // A certain draw, so each pad entry below depends only on the other conditions.
    d.nitroProbability = 1;
    GameObject* pad = engine->scene().CreateObject("NitroPad");
    pad->SetTag("NitroTrigger");
    pad->transform().SetPosition({100, 0, 0});  // entered by the calls below only
    auto* padCollider = pad->AddComponent<BoxCollider>();
    padCollider->isTrigger = true;
    Frames(1);

    d.OnTriggerEnter(*padCollider);
    EXPECT_TRUE(wheeled->usingNitro);
    // The boost lasts 5 s: still on at 4.9 s, off at 5.1 s.
    Run(4.9f);
    EXPECT_TRUE(wheeled->usingNitro);
    Run(0.2f);
    EXPECT_FALSE(wheeled->usingNitro);

    // The second pad comes 1 s into the boost and the check at 5.1 s. Had the second entry
    // restarted the 5 s, the boost would last until 6 s.
    d.OnTriggerEnter(*padCollider);
    Run(1);
    d.OnTriggerEnter(*padCollider);
    Run(4.1f);
    EXPECT_FALSE(wheeled->usingNitro) << "a running boost is not extended by a second pad";

    GameObject* wall = engine->scene().CreateObject("Wall");
    wall->transform().SetPosition({0, 1, 6});
    wall->AddComponent<BoxCollider>()->size = {8, 4, 1};
    // One frame lets the sensors find the wall before the pad is entered.
    Frames(1);
    ASSERT_TRUE(d.somethingFront);
    d.OnTriggerEnter(*padCollider);
    bool boosted = false;
    // Stepped by hand so that a boost lasting even a single frame is caught, not just one still on
    // at the end.
    for (int f = 0; f < 60 * 5; ++f) {
        engine->Step();
        boosted = boosted || wheeled->usingNitro;
    }
    EXPECT_FALSE(boosted) << "no boost into something, for the whole 5 s";

    d.nitroProbability = 0;
    for (int i = 0; i < 20; ++i) d.OnTriggerEnter(*padCollider);
    EXPECT_FALSE(wheeled->usingNitro);
    d.nitroProbability = 1;
    Stats(d).knockedOut = true;
    d.OnTriggerEnter(*padCollider);
    EXPECT_FALSE(wheeled->usingNitro) << "a knocked-out racer gets no boost";
}

TEST_F(OpponentTest, FeedWritesEveryControllerOfTheRacer) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    auto* wheeled = d.gameObject().AddComponent<TestWheeled>();
    d.car_controller = wheeled;
    // Set beforehand to show that feeding also releases the handbrake.
    wheeled->handbrakeInput = 1;
    // The sign separates gas from brake: -0.5 gives no gas and a brake of 0.5. With nothing near
    // the sensors there is no avoidance, so the steering of 0.25 arrives unchanged.
    d.FeedInput(-0.5f, -0.5f, 0.25f);
    EXPECT_EQ(wheeled->motorInput, 0);
    EXPECT_FLOAT_EQ(wheeled->brakeInput, 0.5f);
    EXPECT_EQ(wheeled->handbrakeInput, 0);
    EXPECT_FLOAT_EQ(wheeled->steerInput, 0.25f);
    EXPECT_EQ(Kit(d).gasInput, 0);
    EXPECT_FLOAT_EQ(Kit(d).brakeInput, 0.5f);
    EXPECT_FLOAT_EQ(Kit(d).steerInput, 0.25f);
}

TEST_F(OpponentTest, WithoutARouteTargetOrControlNothingIsWritten) {
    OpponentControl& d = Opponent({0, 0.3f, 0});
    Frames(1);
    // An odd value that the driver is unlikely to write itself, so finding it unchanged shows that
    // the input was left alone. The two conditions are then lifted one after the other, and gas
    // comes only when both hold.
    Kit(d).gasInput = 0.123f;
    Run(0.5f);
    EXPECT_FLOAT_EQ(Kit(d).gasInput, 0.123f) << "no route target";
    Stats(d).target = Marker({0, 0, 100});
    Kit(d).canControl = false;
    Run(0.5f);
    EXPECT_FLOAT_EQ(Kit(d).gasInput, 0.123f) << "the kit may not be controlled yet";
    Kit(d).canControl = true;
    Frames(2);
    EXPECT_GT(Kit(d).gasInput, 0.5f);
}

// Two opponents and the player's craft handed to the computer driver, on the
// round course: every one of them keeps lapping, upright, without help.
TEST_F(DriversTest, OpponentsAndAHandedOverPlayerLapTheCourse) {
    LoadFile("race_drivers_loop.json");
    // The scene brings its own race manager, and LoadFile has run a frame, so the instance is
    // there to be started.
    RaceManager::instance->raceStarted = true;
    engine->scene().CreateObject("Input")->AddComponent<InputManager>();
    auto t = engine->resources().Load<Template>("PlayerVehicles/Racer");
    ASSERT_TRUE(t);
    GameObject* player = engine->Instantiate(*t, {-32, 0.3f, 80}, Quaternion::Euler(0, 90, 0));
    player->SetTag("Player");
    player->AddComponent<Statistics>();
    player->AddComponent<ProgressTracker>();
    player->AddComponent<PlayerControl>()->inputType = InputTypes::Desktop;
    // Gives the player's components their first frame under player control before the handover.
    Frames(1);
    // Hands the craft over in the middle of the run: afterwards it carries an OpponentControl and
    // the kit is under computer control.
    player->GetComponent<Statistics>()->AIMode();
    ASSERT_NE(player->GetComponent<OpponentControl>(), nullptr);
    EXPECT_TRUE(player->GetComponent<kit::VehicleController>()->aiControlled);

    std::vector<GameObject*> racers = {engine->FindObject("First"), engine->FindObject("Second"),
                                       player};
    // The height of the craft's up vector is 1 when upright and falls with tilt. The limit of 0.9
    // allows about 26 degrees, and the lowest value over all racers and frames is kept, so one
    // brief roll is enough to fail.
    float lowestUp = 1;
    // 100 s of game time, in which each racer must reach lap 4.
    for (int f = 0; f < 60 * 100; ++f) {
        engine->Step();
        for (GameObject* r : racers) lowestUp = std::min(lowestUp, r->transform().up().y);
    }
    for (GameObject* r : racers) {
        EXPECT_GE(r->GetComponent<Statistics>()->lap, 4) << r->name();
        EXPECT_FALSE(r->GetComponent<OpponentControl>()->reverse) << r->name();
    }
    EXPECT_GT(lowestUp, 0.9f) << "upright all the way";
    EXPECT_EQ(LogCount("Respawn"), 0) << "nobody got stuck";
}

}  // namespace
}  // namespace driverstest
