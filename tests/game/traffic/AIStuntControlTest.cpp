#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/math/Quaternion.h"
#include "game/traffic/AIStuntControl.h"

namespace traffictest {
namespace {

using game::AIStuntControl;

/// An opponent craft high above the water without gravity, and the ramps it leaves.
class AIStuntControlTest : public TrafficTest {
  protected:
    AIStuntControlTest() {
        craft = Object("Opponent", {0, 50, 0});
        body = craft->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->drag = 0.05f;
        hull = craft->AddComponent<BoxCollider>();
        stunt = craft->AddComponent<AIStuntControl>();
        stunt->AIBoatRig = body;
        stunt->AiBoatObj = craft;
    }
    /// The craft drives through a trigger with this tag and out of it.
    void LeaveRamp(const std::string& tag) {
        GameObject* ramp = Object("Ramp", {0, 50, 0});
        ramp->SetTag(tag);
        auto* box = ramp->AddComponent<BoxCollider>();
        box->isTrigger = true;
        ASSERT_TRUE(world->InjectTrigger(true, *hull, *box));
        ASSERT_TRUE(world->InjectTrigger(false, *hull, *box));
        ramp->SetActive(false);
    }
    bool Airborne() const {
        return stunt->InAirBool && body->drag == 0.5f &&
               body->constraints == RigidbodyConstraints::FreezeRotation;
    }
    bool Afloat() const {
        return !stunt->InAirBool && body->drag == 0.05f &&
               body->constraints == RigidbodyConstraints::None;
    }

    GameObject* craft = nullptr;
    Rigidbody* body = nullptr;
    BoxCollider* hull = nullptr;
    AIStuntControl* stunt = nullptr;
};

TEST_F(AIStuntControlTest, LeavingAJumpRampStartsTheAirTime) {
    struct Case {
        const char* tag;
        bool jumps;
    };
    for (const Case& c : {Case{"inAir", true}, Case{"inAirShort", true}, Case{"RightinAir", false},
                          Case{"crate", false}}) {
        stunt->DelayBoolFalses();
        stunt->CancelInvoke();
        LeaveRamp(c.tag);
        EXPECT_EQ(Airborne(), c.jumps) << c.tag;
        EXPECT_EQ(Afloat(), !c.jumps) << c.tag;
    }
}

// The air time ends 3.5 s after take-off. One reset is pending at a time, so a
// second jump soon after the first is not cut short by resets left over from it.
TEST_F(AIStuntControlTest, TheAirTimeEndsThreeAndAHalfSecondsAfterTakeOff) {
    Frames(1);
    for (int jump = 0; jump < 2; ++jump) {
        LeaveRamp("inAir");
        Run(3.4f);
        EXPECT_TRUE(Airborne()) << "jump " << jump;
        EXPECT_TRUE(stunt->IsInvoking("DelayBoolFalses"));
        Run(0.2f);
        EXPECT_TRUE(Afloat()) << "jump " << jump;
        Run(1);
    }
    EXPECT_EQ(engine->delayedCalls().pendingCount(), 0u);
}

TEST_F(AIStuntControlTest, InTheAirTheCraftLevelsItsPitchAndKeepsHeadingAndRoll) {
    craft->transform().SetRotation(Quaternion::Euler(30, 40, 10));
    Frames(1);
    LeaveRamp("inAir");
    Run(1);
    const Vector3 e = craft->transform().eulerAngles();
    // 50 steps at a factor of 0.04 leave about an eighth of the pitch.
    EXPECT_LT(e.x, 5);
    EXPECT_GT(e.x, 2);
    EXPECT_NEAR(e.y, 40, 1);
    EXPECT_NEAR(e.z, 10, 1);
}

}  // namespace
}  // namespace traffictest
