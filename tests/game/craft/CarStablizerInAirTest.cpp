/*
 * A four-wheeled rig is hung in the air or set on the water, and the tests read the constraints
 * and drag that the stabiliser gives its body. The component is inert for the first 5.5 s; from
 * then on, time in the air freezes rotation at once and raises the drag after two more seconds.
 * The run lengths are chosen to fall just before and just after those two moments.
 */
#include "StuntFixture.h"
#include "WheelRig.h"
#include "game/craft/CarStablizerInAir.h"

namespace stunttest {
namespace {

class CarStablizerInAirTest : public StuntTest {
  protected:
    CarStablizerInAirTest() {
        // The offsets run front left, front right, rear left, rear right, and the wheel references
        // below are assigned by the same indices, so the two orders must change together.
        rig = WheelRig::Make(*engine, {0, 10, 0},
                             {{-0.7f, 0, 1.3f}, {0.7f, 0, 1.3f}, {-0.7f, 0, -1.3f}, {0.7f, 0, -1.3f}});
        rig.Place({0, 10, 0}, true);
        // With no constraints to begin with, a later FreezeRotation can only have come from the
        // stabiliser.
        rig.body->constraints = RigidbodyConstraints::None;
        stabiliser = rig.body->gameObject().AddComponent<CarStablizerInAir>();
        stabiliser->FrontLeftWheelObj = rig.wheels[0];
        stabiliser->FrontRightWheelObj = rig.wheels[1];
        stabiliser->RearLeftWheelObj = rig.wheels[2];
        stabiliser->RearRightWheelObj = rig.wheels[3];
        stabiliser->Player = rig.body;
    }

    WheelRig rig;
    CarStablizerInAir* stabiliser = nullptr;
};

TEST_F(CarStablizerInAirTest, InertForFiveAndAHalfSecondsThenFrozenInTheAirAndSoftAfterTwoSeconds) {
    Run(5.4f);
    EXPECT_FALSE(stabiliser->StartBool);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::None) << "in the air, but not yet started";
    Run(0.2f);
    EXPECT_TRUE(stabiliser->StartBool);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rig.body->drag, 0.05f);
    // The clock now stands at 7.4 s, which is 1.9 s after the start at 5.5 s. The next 0.2 s cross
    // the two-second mark.
    Run(1.8f);  // 1.9 s since it started counting the air time
    EXPECT_FALSE(stabiliser->SmoothLandingBool);
    EXPECT_EQ(rig.body->drag, 0.05f);
    Run(0.2f);
    EXPECT_TRUE(stabiliser->SmoothLandingBool);
    EXPECT_EQ(rig.body->drag, 1.0f);

    rig.Place({0, 0.6f, 0}, false);
    Run(0.1f);
    EXPECT_TRUE(rig.wheels[0]->isGrounded);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::None);
    // The air steps' delayed calls still come in for two seconds, then the landing holds.
    Run(2.2f);
    EXPECT_FALSE(stabiliser->SmoothLandingBool);
    EXPECT_EQ(rig.body->drag, 0.05f);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::None);
}

TEST_F(CarStablizerInAirTest, OneWheelOnTheGroundCountsAsLanded) {
    // The front left reference goes to a wheel standing on the water; the other three hang in the air.
    WheelRig moored = WheelRig::Make(*engine, {20, 0.6f, 0}, {{0, 0, 0}});
    stabiliser->FrontLeftWheelObj = moored.wheels[0];
    // Six seconds are past the start at 5.5 s. With the later 2.5 s the rig has hung for three
    // seconds since then, long enough for the high drag had it counted as airborne.
    Run(6);
    EXPECT_TRUE(moored.wheels[0]->isGrounded);
    EXPECT_FALSE(rig.wheels[1]->isGrounded);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::None);
    Run(2.5f);
    EXPECT_FALSE(stabiliser->SmoothLandingBool);
    EXPECT_EQ(rig.body->drag, 0.05f);
}

TEST_F(CarStablizerInAirTest, AMissingWheelLeavesTheBodyAlone) {
    stabiliser->RearRightWheelObj = nullptr;
    // Eight seconds leave 2.5 s after the start, so both the freeze and the high drag would have
    // shown by now.
    Run(8);
    EXPECT_TRUE(stabiliser->StartBool);
    EXPECT_EQ(rig.body->constraints, RigidbodyConstraints::None);
    EXPECT_FALSE(stabiliser->SmoothLandingBool);
    EXPECT_EQ(rig.body->drag, 0.05f);
}

}  // namespace
}  // namespace stunttest
