/*
 * Checks the driving arithmetic of DriveRules with no engine, scene or physics behind it. Each
 * test feeds plain numbers to static functions and compares the results, so a failure points at a
 * rule and not at the simulation. The cases pin the edges where a rule changes: rest, the top
 * speed, the reverse limit and the gear bands.
 */
#include <gtest/gtest.h>

#include "kit/DriveRules.h"

namespace kit {
namespace {

TEST(DriveRules, InputsBecomeThrottleBrakeOrReverse) {
    struct Case {
        const char* what;
        // Forward speed is signed and in m/s, speed is unsigned and in km/h: 5 goes with 18, -2
        // with 7.2.
        float gas, brake, forward, speed;
        bool canControl;
        float throttle, brakeOut;
        bool reversing;
    };
    const Case cases[] = {
        {"gas from rest is full engine", 1, 0, 0, 0, true, 1, 0, false},
        {"half gas is half engine", 0.5f, 0, 0, 0, true, 0.5f, 0, false},
        {"gas while backing brakes", 1, 0, -3, 10, true, 0, 1, false},
        {"brake while rolling forward brakes", 0, 1, 5, 18, true, 0, 1, false},
        {"brake at rest reverses at half engine", 0, 1, 0, 0, true, -0.5f, 0, true},
        {"brake while backing keeps reversing", 0, 1, -2, 7.2f, true,
         -0.5f * (1 - 0.24f * 0.24f * 0.24f), 0, true},
        {"no engine at the top speed", 1, 0, 33.4f, 120, true, 0, 0, false},
        {"no reverse past the reverse limit", 0, 1, -9, 30, true, 0, 0, true},
        {"a vehicle out of control holds its brakes", 1, 0, 10, 36, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        DriveInput in;
        in.gas = c.gas;
        in.brake = c.brake;
        in.forwardSpeed = c.forward;
        in.speed = c.speed;
        in.maxSpeed = 120;
        in.maxReverseSpeed = 30;
        in.canControl = c.canControl;
        DriveOutput out = DriveRules::Drive(in);
        // Backing at 7.2 of 30 km/h gives 0.24, so the throttle is -0.5 * (1 - 0.013824) = -0.493;
        // the tolerance absorbs rounding.
        EXPECT_NEAR(out.throttle, c.throttle, 1e-5f) << c.what;
        EXPECT_NEAR(out.brake, c.brakeOut, 1e-5f) << c.what;
        EXPECT_EQ(out.reversing, c.reversing) << c.what;
    }
}

TEST(DriveRules, EngineFadesTowardsTheTopSpeed) {
    // Starts above the curve's peak of 1, so the first sample passes the strict comparison too.
    float last = 2;
    // 0.125 is exact in binary, so the ninth sample is exactly 1.
    for (float f = 0; f <= 1.0f; f += 0.125f) {
        float t = DriveRules::TorqueCurve(f);
        EXPECT_LT(t, last) << f;
        last = t;
    }
    EXPECT_EQ(DriveRules::TorqueCurve(0), 1);
    EXPECT_EQ(DriveRules::TorqueCurve(1), 0);
    EXPECT_EQ(DriveRules::TorqueCurve(1.5f), 0);
}

TEST(DriveRules, GearsFollowTheSpeedBands) {
    struct Case {
        float forward, speed;
        int gear;
    };
    // Five gears over 120 km/h make bands of 24: 72 / 24 = 3 already counts as fourth gear, and
    // 150 stays in fifth. Backing gives -1.
    for (Case c : {Case{0, 0, 1}, Case{5, 23, 1}, Case{7, 25, 2}, Case{20, 72, 4}, Case{33, 119, 5},
                   Case{40, 150, 5}, Case{-2, 7, -1}})
        EXPECT_EQ(DriveRules::Gear(c.forward, c.speed, 120, 5), c.gear) << c.speed;
}

TEST(DriveRules, FastForwardNeedsForwardAndAboveTwenty) {
    EXPECT_TRUE(DriveRules::FastForward(6, 21));
    EXPECT_FALSE(DriveRules::FastForward(5.5f, 20));
    EXPECT_FALSE(DriveRules::FastForward(-8, 29));
    EXPECT_FALSE(DriveRules::FastForward(0, 25));  // sliding sideways is not driving forward
}

TEST(DriveRules, SteeringLockNarrowsWithSpeed) {
    EXPECT_EQ(DriveRules::SteerLimit(0, 120, 30, 8), 30);
    // Half of the top speed is half way from 30 to 8: 30 - 22 * 0.5 = 19. Past the top speed the
    // limit stays at 8.
    EXPECT_EQ(DriveRules::SteerLimit(60, 120, 30, 8), 19);
    EXPECT_EQ(DriveRules::SteerLimit(200, 120, 30, 8), 8);
}

}  // namespace
}  // namespace kit
