/*
 * Checks the driving rules as pure functions, with no craft or physics. The first group turns
 * keyboard, controller and touch readings into one drive command and then into motor input; the
 * second covers the computer driver, from difficulty presets through caution, target speed,
 * throttle, steering and overtaking to the values fed to the craft. The last test steps the stuck
 * timer frame by frame, because its result depends on state carried between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/math/Random.h"
#include "game/race/DriverRules.h"

namespace {

using namespace game;
using namespace game::DriverRules;

// Touch readings with only some slots filled (the rest empty).
TouchReadings Touch(std::optional<float> left, std::optional<float> right,
                    std::optional<float> accelerate = {}, std::optional<float> brake = {},
                    std::optional<float> handBrake = {}, std::optional<bool> nitro = {}) {
    // An empty slot is not the same as a reading of 0: steering needs both sides filled, so tests
    // must be able to leave one out.
    TouchReadings t;
    t.steerLeft = left;
    t.steerRight = right;
    t.accelerate = accelerate;
    t.brake = brake;
    t.handBrake = handBrake;
    t.nitro = nitro;
    return t;
}

// Auto acceleration raises the throttle to 1 with nothing held, but a brake reading above zero
// takes the motor to 0. Even the controller's 0.01 does so against a full throttle of 1.
TEST(DriverRules, AutoAccelerationOpensTheThrottleButBrakingStillCutsTheMotor) {
    struct Case {
        const char* path;
        DriveCommand command;
        float motor;
    };
    const Case cases[] = {
        {"keyboard, nothing held", KeyboardCommand(0, 0, 0, false, true), 1},
        {"keyboard, braking", KeyboardCommand(-0.5f, 0, 0, false, true), 0},
        {"keyboard, no auto, throttle", KeyboardCommand(0.6f, 0, 0, false, false), 0.6f},
        {"controller, nothing held", ControllerCommand(0, 0, 0, false, false, true), 1},
        {"controller, light brake", ControllerCommand(1, 0.01f, 0, false, false, true), 0},
        {"touch, nothing held", MobileCommand({}, false, 0, true), 1},
        {"touch, brake ramping", MobileCommand(Touch({}, {}, {}, 0.2f), false, 0, true), 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MotorInput(c.command), c.motor) << c.path;
        // A motor of 0 must come with a brake above zero, which tells a cut motor from a throttle
        // that never opened.
        if (c.motor == 0) {
            EXPECT_GT(c.command.brake, 0) << c.path;
        }
    }
}

TEST(DriverRules, DesktopAxesAreSplitAndClamped) {
    // The arguments are vertical axis, horizontal axis, handbrake axis, nitro and auto
    // acceleration. The values lie outside -1 to 1 on purpose, so every result here also shows the
    // clamping.
    DriveCommand k = KeyboardCommand(-2, 3, 7, true, false);
    EXPECT_EQ(k.throttle, 0);
    EXPECT_EQ(k.brake, 1) << "the negative half of the one vertical axis brakes";
    EXPECT_EQ(k.steer, 1);
    EXPECT_EQ(k.handbrake, 1);
    EXPECT_TRUE(k.nitro);
    // Here throttle and brake are separate inputs, unlike the keyboard's single axis, and the
    // steering value -4 is clamped to -1.
    DriveCommand pad = ControllerCommand(0.7f, -1, -4, true, false, false);
    EXPECT_FLOAT_EQ(pad.throttle, 0.7f);
    EXPECT_EQ(pad.brake, 0) << "a trigger below zero is no brake";
    EXPECT_EQ(pad.steer, -1);
    EXPECT_EQ(pad.handbrake, 1) << "the handbrake is a button: all or nothing";
}

TEST(DriverRules, TouchSteeringNeedsBothButtonsAndTiltIsNotClamped) {
    EXPECT_EQ(MobileCommand(Touch({}, 1.0f), false, 0, false).steer, 0);
    EXPECT_EQ(MobileCommand(Touch(1.0f, {}), false, 0, false).steer, 0);
    // Steering is right minus left: 1.0 - 0.25 = 0.75. With either side empty it is 0, as the two
    // checks above show.
    EXPECT_FLOAT_EQ(MobileCommand(Touch(0.25f, 1.0f), false, 0, false).steer, 0.75f);
    EXPECT_FLOAT_EQ(MobileCommand(Touch(1.0f, 0.0f), false, 5, false).steer, -1)
        << "touch mode ignores the tilt";
    // In tilt mode the value passes through unchanged, so code that uses this steer cannot assume
    // a range of -1 to 1.
    EXPECT_FLOAT_EQ(MobileCommand({}, true, -1.7f, false).steer, -1.7f);
    EXPECT_FLOAT_EQ(MobileCommand(Touch(1.0f, 0.0f), true, 2.5f, false).steer, 2.5f)
        << "tilt mode ignores the steer buttons";
}

TEST(DriverRules, EmptyTouchSlotsReadAsNothing) {
    DriveCommand none = MobileCommand({}, false, 0, false);
    EXPECT_EQ(none.throttle, 0);
    EXPECT_EQ(none.brake, 0);
    EXPECT_EQ(none.handbrake, 0);
    EXPECT_FALSE(none.nitro);
    DriveCommand all = MobileCommand(Touch({}, {}, 0.5f, 0.25f, 1.0f, true), false, 0, false);
    EXPECT_FLOAT_EQ(all.throttle, 0.5f);
    EXPECT_FLOAT_EQ(all.brake, 0.25f);
    EXPECT_FLOAT_EQ(all.handbrake, 1);
    EXPECT_TRUE(all.nitro);
}

TEST(DriverRules, DifficultyPresetsDrawWithinTheirRanges) {
    struct Case {
        AiDifficulty difficulty;
        float sensitivity, wanderMin, wanderMax, nitroMin, nitroMax;
    };
    const Case cases[] = {
        {AiDifficulty::Easy, 0.1f, 0.75f, 0.95f, 0.0f, 0.75f},
        {AiDifficulty::Meduim, 0.4f, 0.2f, 0.5f, 0.25f, 0.75f},
        {AiDifficulty::Hard, 1.0f, 0.1f, 0.4f, 0.5f, 1.0f},
    };
    // The fixed seed makes the draws repeatable, so the spread check below cannot pass on one run
    // and fail on the next.
    engine::Random random(7);
    for (const Case& c : cases) {
        // The extremes start reversed, so the first draw replaces them with real values.
        float lowWander = 1, highWander = 0;
        for (int i = 0; i < 200; ++i) {
            auto v = DrawDifficulty(c.difficulty, random);
            // Must stop the test on an empty result, because the lines below dereference it.
            ASSERT_TRUE(v.has_value());
            EXPECT_FLOAT_EQ(v->accelerationSensitivity, c.sensitivity);
            EXPECT_FLOAT_EQ(v->brakeSensitivity, c.sensitivity);
            EXPECT_GE(v->accelerationWander, c.wanderMin);
            EXPECT_LE(v->accelerationWander, c.wanderMax);
            EXPECT_GE(v->nitroProbability, c.nitroMin);
            EXPECT_LE(v->nitroProbability, c.nitroMax);
            lowWander = std::min(lowWander, v->accelerationWander);
            highWander = std::max(highWander, v->accelerationWander);
        }
        // Guards against a constant that merely lies within the range. For Easy the range is 0.2
        // wide, so 200 draws must spread over more than 0.16.
        EXPECT_GT(highWander - lowWander, (c.wanderMax - c.wanderMin) * 0.8f)
            << "the draws spread over the range";
    }
    // Custom has no preset, and the empty result tells the caller that there are no drawn values
    // to apply.
    EXPECT_FALSE(DrawDifficulty(AiDifficulty::Custom, random).has_value());
}

// Caution is the larger of spin and angle divided by the caution angle, limited to 1: 22.5 / 45
// gives 0.5, and 170 / 45 is cut to 1. RequiredSpeed then blends from full speed to the cautious
// share of it: for 100 and 0.3 the ends are 100 and 30, and caution 0.5 lands halfway at 65.
TEST(DriverRules, CautionSlowsForSharpTurnsAndSpinning) {
    EXPECT_EQ(Caution(0, 0, 45), 0);
    EXPECT_FLOAT_EQ(Caution(0, 22.5f, 45), 0.5f);
    EXPECT_FLOAT_EQ(Caution(30, 10, 45), 30.0f / 45) << "the worse of spin and angle";
    EXPECT_EQ(Caution(0, 170, 45), 1);
    EXPECT_EQ(Caution(0, 1, 0), 1) << "a zero caution angle is full caution, not a division by 0";
    EXPECT_FLOAT_EQ(RequiredSpeed(100, 0.3f, 0), 100);
    EXPECT_FLOAT_EQ(RequiredSpeed(100, 0.3f, 1), 30);
    EXPECT_FLOAT_EQ(RequiredSpeed(100, 0.3f, 0.5f), 65);
}

TEST(DriverRules, ThrottleAimsAtTheRequiredSpeed) {
    // The required speed comes first and the current speed second, so 50 against 60 means too
    // fast. Equal speeds take the acceleration gain.
    EXPECT_EQ(ThrottleSensitivity(50, 60, 0.4f, 0.9f), 0.9f) << "too fast: the braking gain";
    EXPECT_EQ(ThrottleSensitivity(60, 50, 0.4f, 0.9f), 0.4f);
    EXPECT_EQ(ThrottleSensitivity(50, 50, 0.4f, 0.9f), 0.4f);
    EXPECT_FLOAT_EQ(Throttle(100, 0, 1, 0, 0.3f), 1) << "clamped, and no wander";
    EXPECT_FLOAT_EQ(Throttle(0, 100, 1, 0, 0.3f), -1);
    // The speed gap times the gain: (60 - 50) × 0.05 = 0.5.
    EXPECT_FLOAT_EQ(Throttle(60, 50, 0.05f, 0, 0), 0.5f);
    // The wander share follows the noise: (1 - w) + noise × w.
    EXPECT_FLOAT_EQ(Throttle(100, 0, 1, 0.4f, 0), 0.6f);
    EXPECT_FLOAT_EQ(Throttle(100, 0, 1, 0.4f, 1), 1);
}

// Steering is the bearing in degrees times the sensitivity, clamped to 1: 30 × 0.01 = 0.3, and 150
// gives 1.5, cut to 1. A negative speed flips the sign, because a craft moving backwards swings
// the other way.
TEST(DriverRules, SteerFollowsTheBearingAndFlipsWhenBacking) {
    EXPECT_FLOAT_EQ(Steer(30, 0.01f, 10), 0.3f);
    EXPECT_FLOAT_EQ(Steer(-30, 0.01f, 10), -0.3f);
    EXPECT_FLOAT_EQ(Steer(150, 0.01f, 10), 1);
    EXPECT_FLOAT_EQ(Steer(30, 0.01f, 0), 0.3f) << "standing counts as forward";
    EXPECT_FLOAT_EQ(Steer(30, 0.01f, -2), -0.3f);
}

// A positive first argument puts the rival on the right, so the offset is negative and the pass
// goes left. Exactly 0 also goes left, so a rival dead ahead never yields an offset of 0.
TEST(DriverRules, OvertakesPassOnTheFarSideAndStraightAheadOnTheLeft) {
    EXPECT_FLOAT_EQ(OvertakeOffset(0, 10, 1.5f), -1.5f) << "dead ahead: passed on the left";
    EXPECT_FLOAT_EQ(OvertakeOffset(2, 10, 1.5f), -1.5f);
    EXPECT_FLOAT_EQ(OvertakeOffset(-2, 10, 1.5f), 1.5f);
}

// Avoidance counts double: 0.1 + 2 × 0.05 = 0.2. When backing, the steer is mirrored first and the
// avoidance is added unmirrored, so 0.3 becomes -0.3 + 0.1 = -0.2. The forward drive of 1 is then
// delivered through the brake channel, with the motor at 0.
TEST(DriverRules, FeedTurnsNegativeThrottleIntoBrakeAndAddsAvoidanceTwice) {
    FedInput forward = Feed(0.8f, 0.8f, 0.2f, 0, false);
    EXPECT_FLOAT_EQ(forward.motor, 0.8f);
    EXPECT_FLOAT_EQ(forward.brake, 0);
    EXPECT_FLOAT_EQ(forward.steer, 0.2f);
    FedInput slowing = Feed(-0.6f, -0.6f, 0.2f, 0, false);
    EXPECT_FLOAT_EQ(slowing.motor, 0);
    EXPECT_FLOAT_EQ(slowing.brake, 0.6f);
    FedInput avoiding = Feed(1, 1, 0.1f, 0.05f, false);
    EXPECT_FLOAT_EQ(avoiding.steer, 0.2f);
    FedInput backing = Feed(1, 1, 0.3f, 0.05f, true);
    EXPECT_FLOAT_EQ(backing.motor, 0);
    EXPECT_FLOAT_EQ(backing.brake, 1);
    EXPECT_FLOAT_EQ(backing.steer, -0.2f) << "mirrored, then the avoidance twice";
}

TEST(DriverRules, StuckTimingReversesOnlyAgainstSomethingAndRespawnsAtRespawnTime) {
    struct Frame {
        float at;  // seconds after the craft stopped
        bool reverse, respawn;
    };
    // Simulates a craft held at speed 1 for 12 seconds at 60 frames per second, long enough to
    // pass the 10 second respawn time. Returns when it first reversed and first respawned.
    auto run = [](bool somethingFront, float respawnTime) {
        float timer = 0;
        bool reversing = false;
        // -1 means that it has not happened, which the open-water case relies on when it expects a
        // value below 0.
        float reversedAt = -1, respawnedAt = -1;
        for (int i = 1; i <= 60 * 12; ++i) {
            // The timer is passed by reference and advanced by the call, so it has to outlive the
            // loop pass.
            StuckStep s = WatchStuck(timer, 1, 1.0f / 60, reversing, somethingFront, respawnTime);
            const float t = static_cast<float>(i) / 60;
            if (s.startReverse) {
                EXPECT_FALSE(reversing) << "a reverse starts only once";
                reversing = true;
                reversedAt = t;
            }
            if (s.respawn && respawnedAt < 0) {
                respawnedAt = t;
                timer = 0;  // the respawn clears the timer
            }
        }
        return std::pair{reversedAt, respawnedAt};
    };
    auto [wallReverse, wallRespawn] = run(true, 10);
    // The tolerance of 0.02 is slightly more than one frame of 1/60, which leaves room for
    // rounding in the summed timer.
    EXPECT_NEAR(wallReverse, 3, 0.02f);
    EXPECT_NEAR(wallRespawn, 10, 0.02f);
    auto [openReverse, openRespawn] = run(false, 10);
    EXPECT_LT(openReverse, 0) << "nothing ahead: no reverse";
    EXPECT_NEAR(openRespawn, 10, 0.02f);

    float timer = 2.5f;
    StuckStep moving = WatchStuck(timer, 3.5f, 0.1f, false, true, 10);
    EXPECT_EQ(timer, 0) << "faster than 3 resets the timer";
    EXPECT_FALSE(moving.startReverse || moving.respawn);
    // Both calls share the timer: 2.95 + 0.02 = 2.97 stays under the 3 second mark, and adding
    // 0.04 gives 3.01, which crosses it. The second argument is the speed, whose limit is also 3.
    timer = 2.95f;
    EXPECT_FALSE(WatchStuck(timer, 3, 0.02f, false, true, 10).startReverse);
    EXPECT_TRUE(WatchStuck(timer, 3, 0.04f, false, true, 10).startReverse) << "3 itself is slow";
}

}  // namespace
