/*
 * Covers the bobbing motion from its phase counter up to the driven rigid body. The phase climbs
 * with time to pi and falls back; its sine sets the vertical velocity, while drift and spin are
 * drawn at random once at the start. A global fast-forward flag suspends the driving but not the
 * phase. Random values are never predicted: the tests check their ranges, that they stay fixed,
 * and that the spin kicks repeat alike.
 */
#include <cmath>
#include <vector>

#include "SceneryFixture.h"
#include "game/scenery/FloatRules.h"
#include "game/scenery/floating_object_csharp.h"
#include "kit/VehicleController.h"

namespace scenerytest {
namespace {

using game::floating_object_csharp;
namespace FloatRules = game::FloatRules;

TEST(FloatRulesTest, PhaseRunsToPiFallsBackAndRestsOneStepAtZero) {
    constexpr float dt = 0.02f;
    FloatRules::Phase p;
    std::vector<FloatRules::Phase> steps;
    // Each result is fed into the next step. 400 steps cover two cycles of 159 and the start of a
    // third, which the check at base + 159 reads.
    for (int i = 0; i < 400; ++i) steps.push_back(p = FloatRules::AdvancePhase(p, dt));
    // 0.02 × 157 is below π, × 158 reaches it: the 158th step wraps, the 159th rests.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        const int base = cycle * 159;
        for (int i = 0; i < 157; ++i) {
            EXPECT_NEAR(steps[base + i].sine, dt * (i + 1), 1e-4f);
            EXPECT_EQ(steps[base + i].sw, 0);
        }
        EXPECT_EQ(steps[base + 157].sine, 0) << "falls back in the step it reaches pi";
        EXPECT_EQ(steps[base + 157].sw, 1);
        EXPECT_EQ(steps[base + 158].sine, 0) << "one more step at 0";
        EXPECT_EQ(steps[base + 158].sw, 0);
        EXPECT_NEAR(steps[base + 159].sine, dt, 1e-6f) << "then it starts again";
    }
    for (const FloatRules::Phase& s : steps) EXPECT_LT(s.sine, FloatRules::kPhaseEnd);
}

class FloatingObjectCsharpTest : public SceneryTest {
  protected:
    floating_object_csharp& Bobber(Rigidbody* body) {
        auto* f = body->gameObject().AddComponent<floating_object_csharp>();
        f->verticalDistance = 0.8f;
        f->verticalSpeed = 1.5f;
        return *f;
    }
    /// Whether the body moves as the component drives it now.
    static bool Driven(const Rigidbody& body, const floating_object_csharp& f) {
        // The body's velocity must be that of the current phase, with nothing along z. It is
        // assigned, not added to, so any other influence on the velocity would show as a
        // difference.
        const Vector3 want{f.xMovement, std::sin(2 * f.sine * f.verticalSpeed) * f.verticalDistance,
                           0};
        return (body.velocity - want).magnitude() < 1e-4f;
    }
};

TEST_F(FloatingObjectCsharpTest, DrawsItsDriftAndSpinOnceInRange) {
    Rigidbody* body = Ball("Debris", {});
    floating_object_csharp& f = Bobber(body);
    f.horizontalSpeed = 2;
    f.spinSpeed = 0.5f;
    Frames(1);
    const float drawn[] = {f.xMovement, f.xtorque, f.ytorque, f.ztorque};
    // Drift lies within half of horizontalSpeed either way, here 1, and each torque within five
    // times spinSpeed, here 2.5.
    EXPECT_LE(std::fabs(f.xMovement), 0.5f * 2);
    for (float t : {f.xtorque, f.ytorque, f.ztorque}) EXPECT_LE(std::fabs(t), 5 * 0.5f);
    EXPECT_NE(f.xtorque, f.ytorque);
    // Twelve seconds reach past the spin kick at 10 s, so a new draw made along with a kick would
    // be noticed.
    Run(12);
    const float later[] = {f.xMovement, f.xtorque, f.ytorque, f.ztorque};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(later[i], drawn[i]) << "fixed at start";
}

TEST_F(FloatingObjectCsharpTest, DrivesTheVelocityExceptWhileTheFastForwardFlagIsSet) {
    Rigidbody* body = Ball("Barrel", {0, 50, 0});
    floating_object_csharp& f = Bobber(body);
    Run(1);
    // After a second the phase is near 1, far from its fall back to 0, so the check below compares
    // a moving body and not one at rest.
    ASSERT_GT(f.sine, 0.5f);
    EXPECT_TRUE(Driven(*body, f)) << "bobbing and drifting";

    // Left to gravity: it falls, and its drift is no longer renewed.
    body->useGravity = true;
    // The flag is static and outlives this engine, so it has to be cleared again before the test
    // ends.
    kit::VehicleController::fastForward = true;
    const float before = body->velocity.y;
    Run(1);
    // One second of free fall takes off about 9.81 m/s; the limit of 9 allows for whole steps.
    EXPECT_LT(body->velocity.y, before - 9);
    EXPECT_FALSE(Driven(*body, f));
    EXPECT_GT(f.sine, 0) << "the phase keeps running";

    kit::VehicleController::fastForward = false;
    body->useGravity = false;
    Run(0.5f);
    EXPECT_TRUE(Driven(*body, f)) << "driven again once the flag clears";
}

TEST_F(FloatingObjectCsharpTest, SpinKickRepeatsEveryTenSecondsWithTheSameTorque) {
    // A ball turns the same for a torque in any direction, so equal kicks show as equal jumps.
    Rigidbody* body = Ball("Buoy", {});
    // Four kicks may add up, and a low speed limit would cut the later jumps short and make equal
    // kicks look unequal.
    body->maxAngularVelocity = 100;
    // Already turning about another axis, so that its own axes part from the world's.
    body->angularVelocity = {0, 0, 2};
    floating_object_csharp& f = Bobber(body);
    struct Kick {
        double at;
        Vector3 local;  // the jump in the body's own axes
    };
    std::vector<Kick> kicks;
    Vector3 last = body->angularVelocity;
    while (Now() < 31) {
        Frames(1);
        const Vector3 now = body->angularVelocity;
        const Vector3 jump = now - last;
        // Nothing else changes the spin, as the ball has no angular drag, so a jump marks a kick.
        // Undoing the body's rotation gives the jump in its own axes, where the same torque points
        // the same way every time.
        if (jump.magnitude() > 1e-3f)
            kicks.push_back({Now(), Quaternion::Inverse(body->transform().rotation()) * jump});
        last = now;
    }
    ASSERT_EQ(kicks.size(), 4u) << "at the start, then at 10, 20 and 30 s";
    EXPECT_LT(kicks[0].at, 0.1);
    for (size_t k = 1; k < kicks.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(kicks[k].at - kicks[k - 1].at, 10, 0.05);
        EXPECT_NEAR(kicks[k].local.magnitude(), kicks[0].local.magnitude(), 1e-3f);
        // Not exactly 1, because the rotation is read at the end of the frame, when the body has
        // already turned a little since the kick.
        EXPECT_GT(Vector3::Dot(kicks[k].local.normalized(), kicks[0].local.normalized()), 0.98f);
    }
    EXPECT_GT(f.timer, 0);
}

}  // namespace
}  // namespace scenerytest
