/*
 * Checks buoyancy at two levels: the uplift formula alone, from a table of numbers, and the
 * component that turns it into force on a rigid body. The body tests either read the force and
 * torque waiting on the body before physics uses them, or let the simulation run and look at where
 * the body ends up. The component picks between two float heights at random, so tests of exact
 * forces give both the same value. Its repeated random choice begins with the first uplift, which
 * the timing tests rely on.
 */
#include <cmath>
#include <optional>

#include "SceneryFixture.h"
#include "game/scenery/FloatRules.h"
#include "game/scenery/FloatingObjectz.h"

namespace scenerytest {
namespace {

using game::FloatingObjectz;
namespace FloatRules = game::FloatRules;

struct UpliftCase {
    const char* what;
    float pointHeight, waterLevel, floatHeight, verticalVelocity, bounceDamp;
    // Empty means no force is applied, which differs from a factor of 0 or below: a negative
    // factor still acts and pulls down.
    std::optional<float> factor;
};

// The factor is 1 - (pointHeight - waterLevel) / floatHeight - verticalVelocity × bounceDamp. Half
// the float height deep and sinking at 4 gives 1 + 0.5 + 0.4 = 1.9; at the water level and rising
// at 15 it gives 1 - 1.5 = -0.5.
const UpliftCase kUpliftCases[] = {
    {"at the water level, still", 0, 0, 2, 0, 0.1f, 1.0f},
    {"half the float height deep", -1, 0, 2, 0, 0.1f, 1.5f},
    {"just below the top of the float band", 5.9f, 4, 2, 0, 0.1f, 0.05f},
    {"at water level + height: no force", 6, 4, 2, 0, 0.1f, std::nullopt},
    {"above water level + height: no force", 9, 4, 2, -20, 0.1f, std::nullopt},
    {"sinking fast lifts harder", -1, 0, 2, -4, 0.1f, 1.9f},
    {"rising fast lifts less", -1, 0, 2, 4, 0.1f, 1.1f},
    {"rising very fast pulls down", 0, 0, 2, 15, 0.1f, -0.5f},
    {"a height of 0 gives no force", -1, 0, 0, 0, 0.1f, std::nullopt},
    {"a negative height gives no force", -1, 0, -2, 0, 0.1f, std::nullopt},
};

TEST(FloatRulesTest, UpliftGrowsWithDepthAndSinkingAndStopsAtTheFloatHeight) {
    for (const UpliftCase& c : kUpliftCases) {
        SCOPED_TRACE(c.what);
        auto got = FloatRules::UpliftFactor(c.pointHeight, c.waterLevel, c.floatHeight,
                                            c.verticalVelocity, c.bounceDamp);
        ASSERT_EQ(got.has_value(), c.factor.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.factor, 1e-5f);
        }
    }
}

class FloatingObjectzTest : public SceneryTest {
  protected:
    /// A floater whose height choice is fixed to 0 once it has started.
    FloatingObjectz& Floater(Rigidbody* body, float floatHeight) {
        auto* f = body->gameObject().AddComponent<FloatingObjectz>();
        f->waterLevel = 0;
        f->floatHeight = floatHeight;
        // With both heights equal, the random choice made at the start cannot alter the force.
        f->floatHeight2 = floatHeight;
        f->bounceDamp = 0.1f;
        return *f;
    }
};

TEST_F(FloatingObjectzTest, PushesUpAtItsUpliftPointAroundTheLoweredCentreOfMass) {
    Rigidbody* body = Ball("Barrel", {3, -1, 2}, 2);
    body->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    FloatingObjectz& f = Floater(body, 2);
    f.buoyancyCentreOffset = {0, 0, 1};  // turned onto world +x
    Frames(1);                           // no physics step yet: the body has not moved
    ASSERT_EQ(body->transform().position(), Vector3(3, -1, 2));
    EXPECT_EQ(body->centerOfMass, Vector3(0, -0.3f, 0));

    // Read before a physics step uses it up, so the values are the push of one single frame.
    const Rigidbody::Pending p = body->TakePending();
    // k = 1 - (-1 - 0) / 2 = 1.5, a force of 9.81 × 1.5 up on 2 kg.
    EXPECT_NEAR(p.acceleration.y, 9.81f * 1.5f / 2, 1e-4f);
    EXPECT_NEAR(p.acceleration.x, 0, 1e-6f);
    // Applied 1 m along +x and 0.3 m above the centre of mass: it tips the body about z.
    const Vector3 arm = Vector3{4, -1, 2} - body->worldCenterOfMass();
    // The turn carries the offset (0, 0, 1) to (1, 0, 0), so the uplift point is (4, -1, 2) and
    // the arm is (1, 0.3, 0). Crossed with 14.715 N upwards it gives a torque of 14.715 about z
    // and none about x.
    const Vector3 expected = Vector3::Cross(arm, {0, 9.81f * 1.5f, 0});
    EXPECT_NEAR(p.torque.z, expected.z, 1e-4f);
    EXPECT_NEAR(p.torque.x, expected.x, 1e-4f);
}

TEST_F(FloatingObjectzTest, NoForceAboveTheFloatBandForAnOddChoiceOrWithoutHeight) {
    struct Case {
        const char* what;
        float y, floatHeight;
        int32_t randVar;
    };
    for (Case c : {Case{"at water level + height", 2, 2, 0}, Case{"above it", 5, 2, 0},
                   Case{"a choice other than 0 or 1", -1, 2, 2}, Case{"a height of 0", -1, 0, 0},
                   Case{"a negative height", -1, -1, 1}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        Rigidbody* body = Ball("Box", {0, c.y, 0});
        FloatingObjectz& f = Floater(body, c.floatHeight);
        const bool oddChoice = c.randVar != 0 && c.randVar != 1;
        Frames(1);  // the start draws 0 or 1; both heights are the case's
        // During the first frame RandVar was still 0 or 1 and the body lay in the water, so a
        // normal uplift is waiting. It is thrown away here, or the first pass of the loop would
        // count it against the odd choice.
        if (oddChoice) body->TakePending();
        f.RandVar = c.randVar;
        for (int frame = 0; frame < 30; ++frame) {
            // Taken before the frame runs, so the first pass also covers what the starting frame
            // left on the body.
            const Rigidbody::Pending p = body->TakePending();
            Frames(1);
            EXPECT_EQ(p.acceleration, Vector3());
            EXPECT_EQ(p.torque, Vector3());
        }
        // The odd choice is left out because its first frame, with a valid choice, did lift and so
        // began the switching.
        if (!oddChoice) {
            EXPECT_FALSE(f.IsInvoking("RandCall")) << "height switching never began";
        }
        const Vector3 at = body->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    }
}

TEST_F(FloatingObjectzTest, ItsBodyRestsNearTheWaterLevelWhenItFloats) {
    Rigidbody* body = Ball("Buoy", {0, 2, 0});
    body->useGravity = true;
    FloatingObjectz& f = Floater(body, 1);
    f.floatHeight2 = 1.5f;
    Run(30);
    // A 1 kg body balances where k = 1, its uplift point at the water level, whatever height.
    EXPECT_NEAR(body->transform().position().y, 0, 0.25f);
    EXPECT_TRUE(f.RandVar == 0 || f.RandVar == 1);
}

TEST_F(FloatingObjectzTest, HeightSwitchingStartsOnceAt2Point5SecondsThenEverySecond) {
    Rigidbody* body = Ball("Crate", {0, -1, 0});
    body->isKinematic = true;  // stays in the water, so every frame lifts
    FloatingObjectz& f = Floater(body, 2);
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 0u);
    Frames(1);
    ASSERT_TRUE(f.IsInvoking("RandCall"));
    const double setUp = Now();
    // A choice no call makes: the first call shows when RandVar leaves it.
    constexpr int32_t kMarker = 7;
    f.RandVar = kMarker;
    // The margins are set by the frame length of 1/60 s: 0.05 s is three frames early, and 0.02 s
    // is just over one frame late, enough for the due call to have run.
    RunUntil(setUp + 2.5 - 0.05);
    EXPECT_EQ(f.RandVar, kMarker) << "not before 2.5 s";
    RunUntil(setUp + 2.5 + 0.02);
    EXPECT_TRUE(f.RandVar == 0 || f.RandVar == 1);
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        // The marker is put back before each second, so a call shows even when it draws the same
        // value as the one before.
        f.RandVar = kMarker;
        RunUntil(setUp + 2.5 + call - 0.05);
        EXPECT_EQ(f.RandVar, kMarker);
        RunUntil(setUp + 2.5 + call + 0.02);
        EXPECT_TRUE(f.RandVar == 0 || f.RandVar == 1);
    }
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 1u) << "set up once, not once a frame";
}

}  // namespace
}  // namespace scenerytest

namespace scenerytest {
namespace {

TEST_F(FloatingObjectzTest, APauseStoresUpNoUpliftForTheFirstStepAfterIt) {
    Rigidbody* body = Ball("Barrel", {0, 2, 0});
    body->useGravity = true;
    FloatingObjectz& f = Floater(body, 1);
    f.floatHeight2 = 1;
    Run(30);  // afloat and settled
    const float before = body->velocity.y;
    ASSERT_NEAR(before, 0, 0.5f);
    engine->time().SetTimeScale(0);
    Run(10);  // ten seconds in the pause menu: frames run, physics does not
    // If the 600 paused frames each stored an uplift of about 9.81 m/s², the next 0.02 s step
    // would add roughly 118 m/s at once. The tolerance of 1 m/s below leaves no room for that.
    engine->time().SetTimeScale(1);
    Run(0.2f);
    EXPECT_NEAR(body->velocity.y, before, 1.0f) << "the barrel leaps out of the water";
    EXPECT_NEAR(body->transform().position().y, 0, 0.4f);
}

}  // namespace
}  // namespace scenerytest
