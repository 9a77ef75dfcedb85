/*
 * Checks rotations, vectors and scalar helpers against known results and against properties such
 * as round trips, steady approach and bounded slope. Small helpers compare with a tolerance:
 * vectors by component, rotations by where they send two axes, and angles modulo a full turn. The
 * damping tests hand a velocity back into each call, which reads and updates it, so a run depends
 * on the velocity it starts with. The noise tests check range, repeatability and smoothness, with
 * exact values only at whole coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

::testing::AssertionResult VecNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    // Comparisons with NaN are false, so a NaN component ends in the failure branch. The tolerance
    // is absolute, which suits the short vectors used here.
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tol
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation: both map the forward and up axes to the same directions. Independent of
// Quaternion::Angle, which rounds tiny angles to 0.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tol = 1e-4f) {
    // Two perpendicular axes are enough, since a rotation fixes the third as their cross product.
    // A quaternion and its negation pass as equal because they turn vectors the same way. The
    // first mismatch is returned with its own message.
    auto f = VecNear(a * Vector3::forward(), b * Vector3::forward(), tol);
    if (!f) return f;
    return VecNear(a * Vector3::up(), b * Vector3::up(), tol);
}

// Equal as angles: 359.9999 and 0 are the same reading.
::testing::AssertionResult AnglesNear(Vector3 actual, Vector3 expected, float tol = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // The tolerance applies to the wrapped difference: 359.9995 against 0 counts as 0.0005 and
        // passes the default 1e-3. This leans on DeltaAngle, which AnglesWrapTheShorterWay tests
        // on its own.
        if (std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) > tol) {
            return ::testing::AssertionFailure()
                   << "angles (" << actual.x << ", " << actual.y << ", " << actual.z
                   << ") differ from (" << expected.x << ", " << expected.y << ", " << expected.z
                   << ") in component " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

// A positive angle turns forward towards right, as the first quaternion test establishes.
Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::up());
}

}  // namespace

// ---------------------------------------------------------------- Quaternion

TEST(QuaternionTest, AxisTurnsFollowTheLeftHandedFrame) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitch nose down
        {{0, 0, 90}, Vector3::up(), Vector3::left()},       // roll to the left
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    };
    for (const Case& c : cases) {
        // Adds the angles to any failure reported inside this scope, since VecNear only knows the
        // resulting vectors.
        SCOPED_TRACE(::testing::Message()
                     << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        EXPECT_TRUE(VecNear(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
    // Ties Cross to the same handedness as the turns above; swapping its operands would give left.
    EXPECT_TRUE(VecNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Each pair of these would give a different result in any other order.
    EXPECT_TRUE(VecNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward()));
    // Roll takes up to left, and the pitch turns about the right axis, so left stays put. With
    // pitch first, up would go to forward and the roll would leave it there.
    EXPECT_TRUE(VecNear(Quaternion::Euler(90, 0, 90) * Vector3::up(), Vector3::left()));
    // Pitch leaves right alone, then yaw takes it to back. With yaw first, the pitch would carry
    // back on to up.
    EXPECT_TRUE(VecNear(Quaternion::Euler(90, 90, 0) * Vector3::right(), Vector3::back()));
    // In a product the rightmost factor acts first, so this reads as roll 40, pitch 20, yaw 30.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(20, 30, 40),
                             Yaw(30) * Quaternion::AngleAxis(20, Vector3::right()) *
                                 Quaternion::AngleAxis(40, Vector3::forward())));
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Past the pole the pitch becomes 180 minus itself, and yaw and roll each gain 180: -135 gives
    // 315, yaw 10 gives 190 and roll 0 gives 180. At pitch 90 the yaw reads 30 - 40 = -10, that is
    // 350; at -90 it reads 30 + 40 = 70.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{370, 400, -390}, {10, 40, 330}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, -720, 0}, {0, 0, 0}},
        // Pitch beyond 90 is read back as the equivalent rotation with pitch in -90..90.
        {{100, 0, 0}, {80, 180, 180}},
        {{-135, 10, 0}, {315, 190, 180}},
        // At the pole the roll folds into the yaw.
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        EXPECT_TRUE(AnglesNear(e, c.out));
        // AnglesNear ignores whole turns, so 360 or a tiny negative angle would pass it; the range
        // needs separate checks. The sign bit is tested because -0 >= 0 holds.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_FALSE(std::signbit(e[i])) << "component " << i << " reads as -0";
        }
        // Even where the angles differ from the input, they must rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(QuaternionTest, EulerRoundTripHoldsNearThePole) {
    // The readback must stay exact while pitch approaches ±90, where a matrix/asin readback
    // switches to its gimbal branch too early and loses the roll.
    for (int step = 0; step <= 400; ++step) {
        // Runs from 88 to 92 degrees, so it crosses the pole and also covers the side where the
        // readback flips to its equivalent form.
        float pitch = 88.0f + step * 0.01f;
        for (float sign : {1.0f, -1.0f}) {
            // Only y and z of these vectors are used; the pitch comes from the outer loops.
            for (Vector3 yz : {Vector3{0, 30, 40}, Vector3{0, -170, 179}, Vector3{0, 123, -100}}) {
                Quaternion q = Quaternion::Euler(sign * pitch, yz.y, yz.z);
                Vector3 e = q.eulerAngles();
                // Compares the rebuilt rotation and not the angles: near the pole, yaw and roll
                // almost share an axis, so quite different pairs describe nearly the same
                // rotation.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-4f))
                    << "pitch " << sign * pitch << " read back as " << e.x << "," << e.y << ","
                    << e.z;
            }
        }
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(AnglesNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), {0, 90, 0}));

    // The directions have different lengths, so LookRotation must not depend on unit input. None
    // is vertical, because the cross product with world up below would then be zero and its check
    // would prove nothing.
    const Vector3 dirs[] = {{1, 0, 1}, {-3, 2, -1}, {0.2f, -5, 1}, {0, 0, -1}};
    for (Vector3 d : dirs) {
        SCOPED_TRACE(::testing::Message() << "dir " << d.x << "," << d.y << "," << d.z);
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(VecNear(q * Vector3::forward(), d.normalized()));
        Vector3 up = q * Vector3::up();
        // The up axis stays in the plane of world up and the view direction, on the up side.
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::up(), d).normalized()), 0, 1e-5f);
        EXPECT_GT(up.y, 0);
    }
    // A custom up: rolled onto the side.
    Quaternion side = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(VecNear(side * Vector3::up(), Vector3::right()));

    // Looking along up, or at nothing: still a valid rotation.
    EXPECT_TRUE(
        VecNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // A zero vector has no direction, and the agreed answer is no rotation at all, not NaN
    // components.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionTest, SlerpTakesTheShorterArcAndClampsT) {
    // Clamping means that t = 2 stops at the target and t = -1 stays at the start.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Yaw(90), 0.5f), Yaw(45)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Yaw(90), 2.0f), Yaw(90)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Yaw(90), -1.0f),
                             Quaternion::identity()));
    // Without the clamp, t = 2 carries on past the target at the same rate: 2 * 90 = 180 degrees.
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), Yaw(90), 2.0f), Yaw(180)));
    // 10° to 350° goes through 0°, not 180°, whichever sign the target quaternion has.
    Quaternion target = Yaw(350);
    // Negating all four components leaves the rotation unchanged but flips the sign of its dot
    // product with Yaw(10). For one of the two signs a blend without a sign correction would take
    // the long arc and end up at 180 degrees.
    Quaternion negated{-target.x, -target.y, -target.z, -target.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Yaw(10), target, 0.5f), Yaw(0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Yaw(10), negated, 0.5f), Yaw(0)));
    // Nearly equal inputs must not blow up in the division by sin(theta).
    Quaternion r = Quaternion::Slerp(Yaw(30), Yaw(30.001f), 0.5f);
    EXPECT_TRUE(SameRotation(r, Yaw(30.0005f)));
    // The dot product with itself is the squared length, so this checks that the blend is still a
    // unit quaternion.
    EXPECT_NEAR(Quaternion::Dot(r, r), 1.0f, 1e-5f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimit) {
    Quaternion from = Quaternion::identity(), to = Yaw(90);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Yaw(30)));
    // A limit larger than the remaining 90 degrees must end at the target, not pass it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    // The target lies the other way round; the step is still measured as 45 degrees from the
    // start.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(from, Yaw(-120), 45), from), 45, 1e-3f);

    // Repeated steps arrive exactly and stay there.
    Quaternion q = Quaternion::Euler(10, 200, 30);
    Quaternion goal = Quaternion::Euler(-40, 20, 0);
    // Two rotations are at most 180 degrees apart, which takes 36 steps of 5. The remaining steps
    // check that a reached goal is not left again.
    for (int i = 0; i < 100; ++i) q = Quaternion::RotateTowards(q, goal, 5);
    EXPECT_TRUE(SameRotation(q, goal));
}

TEST(QuaternionTest, AngleIsTheShortestTurnBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    Quaternion y90 = Yaw(90);
    // The angle never exceeds 180, so yaw 270 counts as 90. In the last row both rotations share
    // the pitch, which is applied before the yaw, so only the 45 degrees of yaw separate them.
    const Case cases[] = {
        {Quaternion::identity(), y90, 90},
        {Yaw(0), Yaw(270), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 0, 180), 180},
        {y90, {-y90.x, -y90.y, -y90.z, -y90.w}, 0},  // same rotation, other sign
        {Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 45, 0), 45},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-2f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion qs[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5),
                             Yaw(90)};
    const Vector3 p{1.5f, -2, 7};
    for (Quaternion q : qs) {
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
        // Undoing the turn on a point off the axes, with a length other than 1, also shows that
        // neither rotation scales.
        EXPECT_TRUE(VecNear(Quaternion::Inverse(q) * (q * p), p));
        // Composition applies the right operand first.
        EXPECT_TRUE(VecNear((q * Yaw(90)) * p, q * (Yaw(90) * p)));
    }
}

TEST(QuaternionTest, FromToRotationAndAngleAxis) {
    // For the two opposite pairs the cross product is zero and names no axis, so some
    // perpendicular axis has to be chosen for the half turn. The last pair shows that the lengths
    // do not matter.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}},
                                {{0, 0, 1}, {0, 0, -1}},
                                {{1, 0, 0}, {-1, 0, 0}},
                                {{1, 2, 3}, {-2, 0.5f, 1}}};
    for (const auto& p : pairs) {
        // Only the image of the first vector is checked, because an extra turn about the second
        // would satisfy the same condition.
        EXPECT_TRUE(
            VecNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized()));
    }
    float degrees = 0;
    Vector3 axis;
    // The axis passed in is not of unit length, yet it must come back normalized and leave the
    // angle at 73.
    Quaternion::AngleAxis(73, Vector3{1, 1, 0}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 73, 1e-3f);
    EXPECT_TRUE(VecNear(axis, Vector3{1, 1, 0}.normalized()));
    // No turn has no natural axis, but callers still get a unit vector with the angle 0.
    Quaternion::identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0);
    EXPECT_NEAR(axis.magnitude(), 1, 1e-6f);
    // A zero axis cannot be normalized, so it gives no rotation whatever the angle.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
}

// ---------------------------------------------------------------- Vectors

TEST(VectorTest, SignedAngleMoveTowardsReflectAndClamp) {
    // The sign follows the axis argument: seen about up, forward to right is positive, matching a
    // positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90,
                1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45, 1e-4f);
    // A zero vector has no direction; the result is defined as 0 instead of NaN from a division by
    // its length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);

    EXPECT_TRUE(VecNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // The distance is sqrt(1 + 4 + 4) = 3, less than the step of 5, so the target itself is
    // returned and exact equality holds.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 2, 2}, 5), (Vector3{1, 2, 2}));
    EXPECT_TRUE(VecNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    // The length is 10, so a limit of 5 halves the vector and keeps its direction.
    EXPECT_TRUE(VecNear(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_TRUE(VecNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3}));
    // Normalizing zero gives zero, which callers must expect in place of a unit vector.
    EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());

    Vector2 step = Vector2::MoveTowards({0, 0}, {0, 10}, 4);
    EXPECT_NEAR(step.x, 0, 1e-6f);
    EXPECT_NEAR(step.y, 4, 1e-6f);
    EXPECT_NEAR(Vector2(3, 4).normalized().magnitude(), 1, 1e-6f);
}

TEST(VectorTest, SmoothDampArrivesWithoutOvershoot) {
    Vector3 pos{0, 0, 0}, vel, target{10, -4, 2};
    float previousDistance = Vector3::Distance(pos, target);
    // 300 frames of 1/60 s make 5 seconds, more than sixteen times the smoothing time, which
    // leaves ample room to settle.
    for (int i = 0; i < 300; ++i) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, Mathf::Infinity, 1.0f / 60);
        float d = Vector3::Distance(pos, target);
        // The distance may never grow from one frame to the next; the small allowance covers float
        // rounding near the target.
        ASSERT_LE(d, previousDistance + 1e-5f) << "step " << i;
        previousDistance = d;
    }
    EXPECT_TRUE(VecNear(pos, target, 1e-3f));
    EXPECT_LT(vel.magnitude(), 1e-2f);
}

// ---------------------------------------------------------------- Mathf

TEST(MathfTest, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    // The values beside a half catch shortcuts: in float, 0.49999997 + 0.5 rounds to 1, so floor(x
    // + 0.5) would be wrong. 8388607.5 lies just below 2^23, from where floats have no fraction
    // left, and its tie goes to the even 8388608.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {2.5000002f, 3},
        {1.4999999f, 1},
        {3.7f, 4},
        {-3.7f, -4},
        {-0.3f, -0.0f},
        {8388607.5f, 8388608},
        {1e10f, 1e10f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        // Casting a float outside the int range is undefined behaviour, so the 1e10 row is left
        // out of the int comparison.
        if (std::fabs(c.out) < 2e9f) {
            EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
        }
    }
    // The sign survives: -0.5 gives negative zero.
    EXPECT_EQ(Mathf::Round(-0.5f), 0.0f);
    // EXPECT_EQ treats 0 and -0 as equal, so the sign has to be read from the bit.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
    EXPECT_FALSE(std::signbit(Mathf::Round(0.5f)));
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Out-of-range input stops at the nearest int limit, infinity included, and NaN becomes 0. The
    // negative rows tell floor and ceil apart from truncation: -2.5 gives -3 and -2.
    const Case cases[] = {
        {-0.5f, 0, -1, 0},         {2.5f, 2, 2, 3},
        {-2.5f, -2, -3, -2},       {7.0f, 7, 7, 7},
        {1e20f, kMax, kMax, kMax}, {-1e20f, kMin, kMin, kMin},
        {kNaN, 0, 0, 0},           {std::numeric_limits<float>::infinity(), kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
}

TEST(MathfTest, AnglesWrapTheShorterWay) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180, so both half-turn rows give +180. Whole turns drop
    // out: from 720 to 10 is 10.
    const Case cases[] = {
        {10, 30, 20},   {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {0, -180, 180}, {720, 10, 10}, {-30, 30, 60},  {0, 190, -170},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }

    // MoveTowardsAngle keeps the caller's winding (355, not -5) and lands on the target.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // When the step covers the remaining 20 degrees, the target is returned as the caller wrote
    // it, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // A negative step moves away from the target.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(0, 90, -10), -10, 1e-4f);

    // The blend counts on from the start angle, 350 + 20 * 0.5 = 360, so Repeat folds it before
    // the comparison.
    EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360), 0, 1e-3f);
    // t is clamped to 1, and the result stays unwrapped: 350 + 20 = 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370, 1e-3f);
}

TEST(MathfTest, InterpolationAndStepping) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // A reversed range works because both differences change sign: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(10, 10, 5), 0);

    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
    // A negative step walks away from the target, as in MoveTowardsAngle.
    EXPECT_EQ(Mathf::MoveTowards(0, 10, -3), -3);

    // Zero counts as positive whatever its sign bit, so callers can multiply by the result without
    // losing the value.
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1);
    // With the bounds the wrong way round the lower one wins: 5 is below 10, so 10 is returned
    // even though the upper bound is 0.
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Mathf::Clamp(-1.5f, -1.0f, 1.0f), -1.0f);
    // The positive counterpart 2147483648 does not fit in int, so this one input comes back
    // negative.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST(MathfTest, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat has the period length, PingPong twice that. For t = -0.5 and length 2, Repeat gives
    // 1.5, while PingPong folds -0.5 to 3.5 and returns 2 - |3.5 - 2| = 0.5.
    const Case cases[] = {
        {0, 2, 0, 0}, {1, 2, 1, 1},  {2.5f, 2, 0.5f, 1.5f},  {3, 2, 1, 1},
        {4, 2, 0, 0}, {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {725, 360, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
    EXPECT_EQ(Mathf::Repeat(5, 0), 0);  // no NaN from a zero length
    // A negative length also yields 0.
    EXPECT_EQ(Mathf::PingPong(5, -1), 0);
}

TEST(MathfTest, Approximately) {
    // The tolerance grows with the size of the inputs: a gap of 0.5 passes at 1e6, while 0.0001
    // fails at 1. Next to zero only a gap of the tiniest size passes, so 1e-30 is already
    // different.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

// Supplies a velocity that persists between calls, and a helper that records a whole motion. Run
// clears the velocity first and leaves the final one behind for the test to inspect; tests that
// need an initial speed therefore call SmoothDamp directly.
class SmoothDampTest : public ::testing::Test {
  protected:
    // Runs `seconds` of frames and returns the trajectory.
    std::vector<float> Run(float from, float to, float smoothTime, float maxSpeed, float dt,
                           float seconds) {
        // The start is stored as well, so there is one more entry than frames and xs[i] is the
        // position after frame i.
        std::vector<float> xs{from};
        velocity = 0;
        float x = from;
        // Adding 0.5 rounds the frame count; a quotient such as 299.99998 would otherwise be cut
        // to 299.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            x = Mathf::SmoothDamp(x, to, velocity, smoothTime, maxSpeed, dt);
            xs.push_back(x);
        }
        return xs;
    }
    float velocity = 0;
};

TEST_F(SmoothDampTest, ConvergesMonotonicallyFromEitherSide) {
    for (float from : {0.0f, 20.0f}) {
        SCOPED_TRACE(from);
        auto xs = Run(from, 10, 0.3f, Mathf::Infinity, 1.0f / 60, 5);
        for (size_t i = 1; i < xs.size(); ++i) {
            // No allowance is given, so passing the target and swinging back, or any other growth
            // of the distance, fails.
            ASSERT_LE(std::fabs(xs[i] - 10), std::fabs(xs[i - 1] - 10)) << "frame " << i;
        }
        EXPECT_NEAR(xs.back(), 10, 1e-3f);
        EXPECT_NEAR(velocity, 0, 1e-2f);
    }
}

TEST_F(SmoothDampTest, IncomingSpeedStopsAtTheTargetInsteadOfPassingIt) {
    // At this speed one frame of 1/60 s would cover about 1.67, more than the whole distance of 1.
    velocity = 100;
    float x = 0;
    for (int i = 0; i < 30; ++i) {
        x = Mathf::SmoothDamp(x, 1, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(x, 1.0f) << "frame " << i;
    }
    // Exact equality holds because a stop at the target sets the position to it and clears the
    // velocity, so later frames have nothing left to do.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST_F(SmoothDampTest, RespectsMaxSpeed) {
    const float dt = 1.0f / 50;
    auto xs = Run(0, 100, 0.5f, 2, dt, 10);
    for (size_t i = 1; i < xs.size(); ++i) {
        // Speed is worked out from neighbouring positions, and the extra 0.1 percent allows for
        // rounding in the difference.
        ASSERT_LE((xs[i] - xs[i - 1]) / dt, 2.0f * 1.001f) << "frame " << i;
    }
    // Moved at about the cap the whole time.
    EXPECT_GT(xs.back(), 18);
    EXPECT_LE(xs.back(), 20);
}

TEST_F(SmoothDampTest, FrameRateBarelyChangesThePath) {
    // The same half second is covered in 15 frames here and in 60 below.
    auto slow = Run(0, 10, 0.4f, Mathf::Infinity, 1.0f / 30, 0.5f);
    auto fast = Run(0, 10, 0.4f, Mathf::Infinity, 1.0f / 120, 0.5f);
    EXPECT_NEAR(slow.back(), fast.back(), 0.1f);
    // Both bounds make sure the motion is still under way; two runs that had already arrived would
    // agree at any frame rate.
    EXPECT_GT(slow.back(), 3);
    EXPECT_LT(slow.back(), 9);
}

TEST_F(SmoothDampTest, PausedFrameAndSettledStateStayFinite) {
    velocity = 3;
    // Deriving the velocity from the step would divide by the frame time. With no time passed,
    // position and velocity must both stay as they are, so the motion resumes after a pause.
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.3f, Mathf::Infinity, 0), 4);
    EXPECT_EQ(velocity, 3);
    // A negative frame time is treated like a pause, not as motion backwards.
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.3f, Mathf::Infinity, -0.1f), 4);
    EXPECT_EQ(velocity, 3);
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, Mathf::Infinity, 0), 10);
    // A smoothing time of zero must not turn into a division by zero, even with nothing left to
    // move.
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0, Mathf::Infinity, 1.0f / 60), 10);
    EXPECT_EQ(velocity, 0);
}

TEST_F(SmoothDampTest, AngleVariantGoesTheShortWayRound) {
    float a = 350;
    velocity = 0;
    for (int i = 0; i < 300; ++i) {
        a = Mathf::SmoothDampAngle(a, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
        // The angle is not wrapped: it climbs from 350 towards 370, so a value below 350 can only
        // mean the other direction.
        ASSERT_GE(a, 350 - 1e-3f) << "went the long way at frame " << i;
    }
    EXPECT_NEAR(Mathf::DeltaAngle(a, 10), 0, 1e-2f);
}

TEST(PerlinNoiseTest, StaysInRangeAndSpreads) {
    // Each starts at the opposite end of the range, so the first samples pull both towards real
    // values.
    float lo = 1, hi = 0;
    int clipped = 0, samples = 0;
    for (int i = -150; i < 150; ++i) {
        for (int j = -150; j < 150; ++j) {
            // The steps are not whole numbers, so the 90000 samples fall at varied places inside
            // the cells, on both sides of zero.
            float n = Mathf::PerlinNoise(i * 0.173f, j * 0.291f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // The comparison adds 1 or 0. With 90000 samples the limit below allows fewer than 90
            // hits.
            clipped += n == 0.0f || n == 1.0f;
            ++samples;
        }
    }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    // The clamp is a safety net: a badly scaled noise would sit on 0 or 1 in flat patches.
    EXPECT_LT(clipped, samples / 1000);
}

TEST(PerlinNoiseTest, IsHalfOnTheLatticeAndDeterministic) {
    const float points[][2] = {{0, 0}, {3, 7}, {-2, 5}, {1000, -1000}};
    // At whole coordinates the offset to the nearest corner is zero, so gradient noise contributes
    // nothing and leaves the middle of the range, whatever the gradients are.
    for (const auto& p : points) EXPECT_EQ(Mathf::PerlinNoise(p[0], p[1]), 0.5f);
    for (float x : {0.3f, 12.7f, -4.1f}) {
        EXPECT_EQ(Mathf::PerlinNoise(x, 1.9f), Mathf::PerlinNoise(x, 1.9f));
    }
    // Varies along each axis on its own (the opponents sample it along time only).
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.25f), Mathf::PerlinNoise(1.5f, 0.25f));
    EXPECT_NE(Mathf::PerlinNoise(0.25f, 0.5f), Mathf::PerlinNoise(0.25f, 1.5f));
    // Swapping the coordinates must matter, or the noise would be mirrored along the diagonal.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(0.7f, 0.3f));
}

TEST(PerlinNoiseTest, IsSmooth) {
    // Bounded slope: a small step never jumps, also across cell borders.
    for (int i = 0; i < 2000; ++i) {
        // x runs from -10 to about 11.4 and y from 3.3 down to about -2.9, so the path crosses
        // many borders, including those at zero.
        float x = -10 + i * 0.0107f, y = 3.3f - i * 0.0031f;
        float n = Mathf::PerlinNoise(x, y);
        // A change of 5e-3 over a step of 1e-3 limits the slope to about 5.
        ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 5e-3f) << x << "," << y;
        ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), n, 5e-3f) << x << "," << y;
    }
    // No kink at cell borders either: the slopes on both sides agree.
    const float h = 1e-3f;
    // Whole numbers are the cell borders. The one-sided slopes are taken from values h to the left
    // and right; they agree up to a little curvature and rounding. A blend that does not flatten
    // at the ends of a cell would make them differ.
    for (float b : {-3.0f, 1.0f, 2.0f, 7.0f}) {
        for (float across : {0.3f, 0.5f, 0.8f}) {
            float at = Mathf::PerlinNoise(b, across);
            float left = (at - Mathf::PerlinNoise(b - h, across)) / h;
            float right = (Mathf::PerlinNoise(b + h, across) - at) / h;
            EXPECT_NEAR(left, right, 0.02f) << "x border " << b << " at y " << across;
            // The same measurement with the axes swapped, as each axis is blended separately.
            at = Mathf::PerlinNoise(across, b);
            left = (at - Mathf::PerlinNoise(across, b - h)) / h;
            right = (Mathf::PerlinNoise(across, b + h) - at) / h;
            EXPECT_NEAR(left, right, 0.02f) << "y border " << b << " at x " << across;
        }
    }
}

TEST(PerlinNoiseTest, ExtremeInputsGiveAValueInRange) {
    // Floats of this size have no fraction, and 3e38 is far outside the int range, so the cell
    // index cannot come from a plain cast. A NaN result would fail both comparisons below.
    for (float v : {1e9f, -1e9f, 3e38f, kNaN, std::numeric_limits<float>::infinity()}) {
        float n = Mathf::PerlinNoise(v, 0.5f);
        EXPECT_GE(n, 0.0f) << v;
        EXPECT_LE(n, 1.0f) << v;
    }
}
