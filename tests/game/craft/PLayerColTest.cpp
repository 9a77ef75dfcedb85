/*
 * Checks the air time of a craft: what a ramp trigger switches on, how long it lasts and what the
 * resets put back. Most tests build a craft and a far-off trigger through the fixture, deliver the
 * enter or leave event directly, and then run time forward to look at flags, drag, constraints,
 * sounds or rotation. The trigger's tag and the kind of event decide what happens. Two moments
 * shape the checks: 2.5 s after the event the flag falls and the body is loosened, and 2 s after
 * that the spray is allowed again.
 */
#include <optional>

#include "StuntFixture.h"
#include "engine/math/Mathf.h"
#include "game/craft/WaterEffcetControoler.h"

namespace stunttest {
namespace {

using PLayerColTest = StuntTest;

constexpr auto kFrozen = RigidbodyConstraints::FreezeRotation;
constexpr auto kFree = RigidbodyConstraints::None;

TEST_F(PLayerColTest, AJumpStaysStiffThroughTheLandingUntilTheResetAndTheSprayWaitsTwoSecondsMore) {
    PLayerCol& pc = Craft();
    auto* effects = pc.gameObject().AddComponent<WaterEffcetControoler>();
    effects->Speedparticles = engine->scene().CreateObject("Spray", &pc.gameObject());
    effects->Stopparticles = engine->scene().CreateObject("Ripples", &pc.gameObject());
    effects->PLayerColScript = &pc;
    // The hold is static and so outlives the engine; the fixture's destructor lifts it for the
    // next test.
    kit::VehicleController::HoldFastForward(true);
    Collider& ramp = Trigger("inAir");
    Run(0.5f);
    EXPECT_TRUE(effects->Speedparticles->activeSelf());

    body->velocity = {0, 4.9f, 0};  // off the ramp's lip: back on the water about a second later
    Leave(ramp);
    EXPECT_TRUE(pc.InAirBool);
    EXPECT_TRUE(pc.WaterParticleDisableBool);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->constraints, kFrozen);
    EXPECT_EQ(Sounds().size(), 1u);
    Frames(2);  // one physics step at least
    EXPECT_FALSE(effects->Speedparticles->activeSelf()) << "no spray in the air";
    EXPECT_FALSE(effects->Stopparticles->activeSelf());

    Run(1.5f);
    EXPECT_LT(pc.transform().position().y, 0.6f) << "landed";
    // Two frames, 1.5 s and 0.92 s add up to 2.45 s, just before the reset at 2.5 s; the next
    // check at 2.6 s lies just after it. The pair at 4.45 s and 4.65 s brackets the spray's return
    // at 4.5 s in the same way.
    Run(0.92f);  // 2.45 s after take-off
    EXPECT_TRUE(pc.InAirBool);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->constraints, kFrozen);

    Run(0.15f);  // 2.6 s
    EXPECT_FALSE(pc.InAirBool);
    EXPECT_EQ(body->drag, 0.05f);
    EXPECT_EQ(body->constraints, kFree);
    EXPECT_TRUE(pc.WaterParticleDisableBool);
    Run(1.85f);  // 4.45 s
    EXPECT_TRUE(pc.WaterParticleDisableBool);
    EXPECT_FALSE(effects->Speedparticles->activeSelf());
    Run(0.2f);  // 4.65 s
    EXPECT_FALSE(pc.WaterParticleDisableBool);
    EXPECT_TRUE(effects->Speedparticles->activeSelf());
    EXPECT_EQ(Sounds().size(), 1u) << "one air sound a jump";
}

// Each ramp raises its flag on its own side of the trigger with its drag,
// and the reset 2.5 s later lowers it; the other side of the trigger does nothing.
TEST_F(PLayerColTest, EachRampRaisesItsFlagOnItsSideOfTheTriggerUntilTheResetTwoAndAHalfSecondsLater) {
    struct Case {
        const char* tag;
        bool onEntry;
        const char* flag;  // null: the event is not one this tag answers
        float drag;
    };
    const Case cases[] = {
        {"inAir", false, "InAirBool", 0.5f},        {"inAirShort", true, "InAirShortBool", 0.5f},
        {"RightinAir", false, "RightBool", 0.4f},   {"LeftinAir", false, "LeftBool", 0.4f},
        {"inAir", true, nullptr, 0},                {"inAirShort", false, nullptr, 0},
        {"RightinAir", true, nullptr, 0},           {"LeftinAir", true, nullptr, 0},
        {"Untagged", false, nullptr, 0},            {"crate", true, nullptr, 0},
    };
    const char* flags[] = {"InAirBool", "InAirShortBool", "RightBool", "LeftBool"};
    float x = 0;
    for (const Case& c : cases) {
        const std::string what = std::string(c.tag) + (c.onEntry ? " entered" : " left");
        // 20 m between crafts and 5 m of height without gravity keep each case clear of the others
        // and of the water.
        PLayerCol& pc = Craft({x += 20.0f, 5, 0});
        body->useGravity = false;
        Collider& ramp = Trigger(c.tag);
        Frames(1);
        // Sounds and log lines pile up across cases, so both are emptied just before the event to
        // count that event alone.
        engine->service<AudioSystem>()->ClearStartedClips();
        engine->log().Clear();
        if (c.onEntry)
            Enter(ramp);
        else
            Leave(ramp);
        // All four flags are checked, so a ramp that raised a second one would fail too. c.flag is
        // tested first because a std::string must not be built from null.
        for (const char* f : flags)
            EXPECT_EQ(Field<bool>(pc, f), c.flag && std::string(f) == c.flag) << what << " " << f;
        EXPECT_EQ(pc.WaterParticleDisableBool, c.flag != nullptr) << what;
        EXPECT_EQ(body->drag, c.flag ? c.drag : 0.05f) << what;
        EXPECT_EQ(body->constraints, c.flag ? kFrozen : kFree) << what;
        EXPECT_EQ(LogCount("I am called"), std::string(c.tag) == "inAirShort" && c.onEntry ? 1 : 0)
            << what;
        ASSERT_EQ(Sounds().size(), c.flag ? 1u : 0u) << what;
        if (!c.flag) continue;
        EXPECT_EQ(Sounds()[0], pc.RndSoundPlay == 1 ? "air_swoop" : "air_whoosh") << what;
        Run(2.45f);
        EXPECT_TRUE(Field<bool>(pc, c.flag)) << what;
        EXPECT_EQ(body->constraints, kFrozen) << what;
        Run(0.15f);
        EXPECT_FALSE(Field<bool>(pc, c.flag)) << what;
        EXPECT_EQ(body->drag, 0.05f) << what;
        EXPECT_EQ(body->constraints, kFree) << what;
        pc.gameObject().SetActive(false);
    }
}

TEST_F(PLayerColTest, TheAirSoundIsEitherClipAtRandom) {
    PLayerCol& pc = Craft({0, 5, 0});
    body->useGravity = false;
    Collider& ramp = Trigger("inAirShort");
    bool heard[2] = {false, false};
    // With even odds, 40 draws miss one clip about twice in 2^40 runs. No time passes between
    // entries, so the loop also shows that a craft whose flag is already up sounds again.
    for (int i = 0; i < 40; ++i) {
        engine->service<AudioSystem>()->ClearStartedClips();
        Enter(ramp);
        ASSERT_EQ(Sounds().size(), 1u);
        ASSERT_TRUE(pc.RndSoundPlay == 0 || pc.RndSoundPlay == 1) << pc.RndSoundPlay;
        EXPECT_EQ(Sounds()[0], pc.RndSoundPlay == 1 ? "air_swoop" : "air_whoosh");
        heard[pc.RndSoundPlay] = true;
    }
    EXPECT_TRUE(heard[0] && heard[1]);
}

// Roll ramps turn the craft about its own nose at 100 degrees a second until
// the first reset (about 250 degrees), and every reset eases it toward level.
TEST_F(PLayerColTest, ARollRampTurnsTheCraftAbout250DegreesThenTheResetsEaseItLevel) {
    for (const auto& [tag, flag, sign] : {std::tuple{"RightinAir", "RightBool", -1.0f},
                                          std::tuple{"LeftinAir", "LeftBool", 1.0f}}) {
        PLayerCol& pc = Craft({sign * 20, 5, 0});
        body->useGravity = false;
        pc.transform().SetRotation(Quaternion::Euler(0, 30, 0));
        Collider& ramp = Trigger(tag);
        Frames(1);
        Leave(ramp);
        float rolled = 0;
        float roll = pc.transform().eulerAngles().z;
        for (int frame = 0; frame < 200 && Field<bool>(pc, flag); ++frame) {
            Frames(1);
            float now = pc.transform().eulerAngles().z;
            // DeltaAngle takes the shorter way, so a jump between 360 and 0 counts as the 1.67
            // degrees really turned in a frame. The frame in which the flag falls is left out,
            // because the reset's easing is part of its change.
            if (Field<bool>(pc, flag)) rolled += Mathf::DeltaAngle(roll, now);
            roll = now;
        }
        EXPECT_FALSE(Field<bool>(pc, flag)) << tag;
        EXPECT_NEAR(rolled, sign * 250, 5) << tag;
        EXPECT_NEAR(pc.transform().eulerAngles().y, 30, 0.5f) << tag << ": the heading stays";
        // 250 degrees of roll is 110 from level the short way round. One reset closes a thirtieth,
        // so getting below 5 degrees takes about 92 of them; 2.6 s gives 156 frames.
        Run(2.6f);
        const Quaternion level = Quaternion::Euler(0, 30, 0);
        EXPECT_LT(Quaternion::Angle(pc.transform().rotation(), level), 5) << tag;
        pc.gameObject().SetActive(false);
    }
}

TEST_F(PLayerColTest, ARollResetTakesOneEasingStepTowardLevelKeepingTheHeading) {
    PLayerCol& pc = Craft({0, 5, 0});
    body->useGravity = false;
    Frames(1);
    const Quaternion level = Quaternion::Euler(0, 40, 0);
    pc.transform().SetRotation(Quaternion::Euler(0, 40, 110));
    // The flag is raised and the reset called by hand, with no frame between, so exactly one step
    // shows: 110 degrees become about 106.3.
    pc.RightBool = true;
    pc.DelayRightBoolFalses();
    // Spherical interpolation by 2 × the frame time (1/60 s) closes a thirtieth of the angle.
    EXPECT_NEAR(Quaternion::Angle(pc.transform().rotation(), level), 110 * 29.0f / 30, 0.05f);
    EXPECT_NEAR(pc.transform().eulerAngles().y, 40, 0.01f);
    EXPECT_FALSE(pc.RightBool);
}

TEST_F(PLayerColTest, AJumpEasesTheCraftTowardNoPitchKeepingItsHeadingAndRoll) {
    PLayerCol& pc = Craft({0, 5, 0});
    body->useGravity = false;
    pc.transform().SetRotation(Quaternion::Euler(30, 70, 10));
    Collider& ramp = Trigger("inAir");
    Frames(1);
    Leave(ramp);
    // Two seconds stay short of the reset at 2.5 s, so the levelling seen here happens while the
    // flag is still up.
    Run(2.0f);
    const Vector3 e = pc.transform().eulerAngles();
    EXPECT_LT(std::abs(Mathf::DeltaAngle(0, e.x)), 1.5f) << "nose eased level";
    EXPECT_NEAR(e.y, 70, 1);
    EXPECT_NEAR(e.z, 10, 1);
}

TEST_F(PLayerColTest, ASteeringTriggerGivesTheCraftItsRotationAndNothingElse) {
    PLayerCol& pc = Craft();
    Frames(1);
    // The trigger carries the heading: its own 75 degrees are what the craft must end up with, and
    // leaving it must not turn the craft back.
    Collider& arrow = Trigger("playerdirectionRight", Quaternion::Euler(0, 75, 0));
    Enter(arrow);
    EXPECT_LT(Quaternion::Angle(pc.transform().rotation(), Quaternion::Euler(0, 75, 0)), 0.01f);
    EXPECT_EQ(body->drag, 0.05f);
    EXPECT_FALSE(pc.WaterParticleDisableBool);
    EXPECT_TRUE(Sounds().empty());
    Leave(arrow);
    EXPECT_LT(Quaternion::Angle(pc.transform().rotation(), Quaternion::Euler(0, 75, 0)), 0.01f);
}

TEST_F(PLayerColTest, WithoutBodyOrCraftObjectTheFlagsStillRiseAndFall) {
    PLayerCol& pc = Craft({0, 5, 0});
    body->useGravity = false;
    // The fixture's body still points at the craft's rigid body, so the test can see its drag stay
    // as set. Both timers run on regardless: 2.6 s is past the first and 4.8 s past the second.
    pc.Player = nullptr;
    pc.PlayerObj = nullptr;
    Collider& ramp = Trigger("inAir");
    Frames(1);
    Leave(ramp);
    EXPECT_TRUE(pc.InAirBool);
    EXPECT_EQ(body->drag, 0.05f) << "the body is not the component's to touch";
    Run(2.6f);
    EXPECT_FALSE(pc.InAirBool);
    Run(2.2f);
    EXPECT_FALSE(pc.WaterParticleDisableBool);
}

}  // namespace
}  // namespace stunttest
