/*
 * These tests run riders inside a headless engine and compare the shared pose number with what
 * each rider shows for it. A test sets the pose by writing `Rider::counter`, tapping a HUD button,
 * calling a pose method or holding the steering wheel. It then lets a physics step carry the
 * number to the animator's "AnimCounter" and to the model's place. The number is static, so it
 * outlives an engine and has to be reset between cases that build a new one. Most timings here
 * rest on two delays: buttons are wired at 4 s, and a pose's idle call comes 2.5 s after the step
 * that asked for it.
 */
#include "CraftFixture.h"
#include "engine/anim/Animator.h"
#include "game/craft/BoatRacerAnimationController.h"
#include "kit/KitControls.h"
#include "kit/SteeringWheel.h"

namespace crafttest {
namespace {

using Rider = BoatRacerAnimationController;

class RiderTest : public CraftTest {
  protected:
    /// A rider on a craft: the model (`Costume`), its home, left and right places, an
    /// animator with "AnimCounter"; `missing` names fields left empty.
    Rider& MakeRider(const std::string& name = "Rider", const std::set<std::string>& missing = {}) {
        GameObject* root = engine->scene().CreateObject(name);
        // The root stands away from the origin so that world and local positions differ: the model
        // at local {0, 1, 0} is at world {10, 1, 0}.
        root->transform().SetPosition({10, 0, 0});
        auto place = [&](const char* n, Vector3 at) {
            GameObject* o = engine->scene().CreateObject(n, root);
            o->transform().SetLocalPosition(at);
            return o;
        };
        auto* animator = root->AddComponent<engine::Animator>();
        // No pose writes -1, so a parameter still at -1 shows that nothing has touched it.
        animator->parameters.push_back({"AnimCounter", -1});
        auto* rider = root->AddComponent<Rider>();
        rider->anim = animator;
        rider->costume = place("Costume", {0, 1, 0});
        // Home starts one unit below the model on purpose, so the test of the start can see it
        // being moved up to where the model stands.
        rider->costumeorigpos = place("Home", {0, 0, 0});
        rider->costumeleftpos = place("Left", {-0.4f, 1, 0.1f});
        rider->costumeRightpos = place("Right", {0.4f, 1, 0.1f});
        // The object stays in the scene and only the rider's reference is cleared, before any
        // frame has run, so the rider starts without it.
        if (missing.count("costume")) rider->costume = nullptr;
        if (missing.count("costumeleftpos")) rider->costumeleftpos = nullptr;
        if (missing.count("costumeRightpos")) rider->costumeRightpos = nullptr;
        if (missing.count("costumeorigpos")) rider->costumeorigpos = nullptr;
        return *rider;
    }
    static int32_t Param(Rider& r) { return r.anim->GetInteger("AnimCounter"); }
    // Gives the zero vector for a rider without a model, so a caller needs no check of its own.
    static Vector3 Costume(Rider& r) {
        return r.costume ? r.costume->transform().position() : Vector3{};
    }
    static Vector3 At(const Ptr<GameObject>& place) { return place->transform().position(); }
    /// Two frames: at least one physics step at 60 frames a second.
    void Step() { Frames(2); }
};

void ExpectAt(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(Vector3::Distance(a, b), 0, 1e-4) << what;
}

TEST_F(RiderTest, StartResetsThePoseAndThePhysicsStepHandsItToTheAnimator) {
    Hud();
    Rider& r = MakeRider();
    // A leftover pose, as another rider might have set it, shows that the start itself puts the
    // number back to 0.
    Rider::counter = 3;
    engine->time().SetTimeScale(0);  // frames without physics steps
    engine->Step();
    EXPECT_EQ(Rider::counter, 0);
    // The parameter still reads 4 while the pose is already 0, because the physics step is what
    // copies the pose across and none has run yet.
    EXPECT_EQ(Param(r), 4) << "every pose once, the last one left until the first step";
    ExpectAt(At(r.costumeorigpos), {10, 1, 0}, "home is where the model stands");
    EXPECT_TRUE(r.IsInvoking("ClickAssigning"));
    engine->time().SetTimeScale(1);
    Step();
    EXPECT_EQ(Param(r), 0);
    EXPECT_FALSE(r.IsInvoking("Idle_Play"));
}

TEST_F(RiderTest, EachPhysicsStepActsOnThePose) {
    Hud();
    Rider& r = MakeRider();
    // The start has to be over before the first case, since it sets the pose to 0 and moves home
    // to the model.
    Step();
    const Vector3 elsewhere{3, 3, 3};
    struct Case {
        int32_t pose;
        int32_t param;      // -1: left as it was
        const char* place;  // "home", "left", "right" or "" for not moved
        bool idleAsked;
    } cases[] = {{0, 0, "home", false}, {1, 1, "", true}, {2, 2, "left", true},
                 {3, 3, "right", true}, {4, 4, "", true}, {7, -1, "", false},
                 {-2, -1, "", false}};
    for (const Case& c : cases) {
        // Poses 1 to 4 leave idle calls pending for 2.5 s. Without the cancel, pose 4's call would
        // still be waiting when pose 7 expects none.
        r.CancelInvoke();
        r.anim->SetInteger("AnimCounter", -1);
        // This point is none of the three places, so a model that was not moved can be told from
        // one that was.
        r.costume->transform().SetPosition(elsewhere);
        Rider::counter = c.pose;
        Step();
        std::string what = "pose " + std::to_string(c.pose);
        EXPECT_EQ(Param(r), c.param) << what;
        std::string place = c.place;
        Vector3 want = place == "home"    ? At(r.costumeorigpos)
                       : place == "left"  ? At(r.costumeleftpos)
                       : place == "right" ? At(r.costumeRightpos)
                                          : elsewhere;
        ExpectAt(Costume(r), want, what);
        EXPECT_EQ(r.IsInvoking("Idle_Play"), c.idleAsked) << what;
        EXPECT_EQ(Rider::counter, c.pose) << what << ": the step itself never changes it";
    }
}

TEST_F(RiderTest, TapsPoseTheRiderOnlyOnceTheButtonsAreWiredAtFourSeconds) {
    Hud();
    Rider& r = MakeRider();
    // Each tap runs one frame of its own, so both taps fall at about 3.93 s, and the 0.2 s that
    // follow carry the clock past the wiring at 4 s.
    Run(3.9f);
    Tap(Controls("Gas"));
    Tap(Controls("Brake"));
    EXPECT_EQ(Rider::counter, 0) << "not wired yet";
    Run(0.2f);
    EXPECT_EQ(r.RaceBtn.get(), Controls("Gas"));
    EXPECT_EQ(r.BrakeBtn.get(), Controls("Brake"));
    Tap(Controls("Gas"));
    EXPECT_EQ(Rider::counter, 1);
    Step();
    EXPECT_EQ(Param(r), 1);

    // The early idle: the accelerate pose's pending calls end the brake pose 1.5 s after
    // it began, 2.5 s after the gas tap.
    Run(1);
    // Counting from the gas tap, the brake pose begins at about 1.05 s. The check after 1.35 s
    // falls near 2.45 s, just before the first gas idle call, and the one 0.2 s later near 2.65 s,
    // just after it.
    Tap(Controls("Brake"));
    Step();
    EXPECT_EQ(Param(r), 4);
    Run(1.35f);
    EXPECT_EQ(Rider::counter, 4);
    Run(0.2f);
    EXPECT_EQ(Rider::counter, 0);
    Step();
    EXPECT_EQ(Param(r), 0);
}

TEST_F(RiderTest, APoseAloneReturnsToIdleTwoAndAHalfSecondsAfterItBegan) {
    Hud();
    Rider& r = MakeRider();
    Step();
    // The pose method is called directly, so this test does not have to wait for the buttons to be
    // wired.
    r.Right_Play();
    Run(2.45f);
    EXPECT_EQ(Rider::counter, 3);
    ExpectAt(Costume(r), At(r.costumeRightpos), "leaning right");
    Run(0.1f);
    EXPECT_EQ(Rider::counter, 0);
    Step();
    ExpectAt(Costume(r), At(r.costumeorigpos), "back home");
    // The last step in the pose, at about 2.5 s, asked for an idle call at about 5 s. Three more
    // seconds outlast that one too.
    Run(3);
    EXPECT_EQ(Rider::counter, 0) << "the calls have run out";
}

TEST_F(RiderTest, TheSteeringWheelWritesTheSamePoseForEveryRider) {
    // The addresses are compared, not the values, so two separate variables that happen to be
    // equal would fail.
    EXPECT_EQ(&Rider::counter, &kit::SteeringWheel::riderPose) << "one value, two names";
    Hud();
    auto* wheel = engine->scene()
                      .CreateObject("SteeringWheel", Controls(""))
                      ->AddComponent<kit::SteeringWheel>();
    Rider& a = MakeRider("RiderA");
    Rider& b = MakeRider("RiderB");
    Step();
    auto& controls = *kit::KitControls::Of(*engine);

    controls.HoldSteer(0.6f);
    // Three seconds are longer than the 2.5 s delay, so idle calls from the first steps are
    // already coming due when the counting below begins.
    Run(3);  // held right: re-set every frame, so no idle call can win
    int idleFrames = 0;
    for (int i = 0; i < 120; ++i) {
        engine->Step();
        // Bad frames are counted over two seconds, because a pose that dropped to idle for a
        // single frame and came back would pass a check made at the end.
        idleFrames += Param(a) != 3 || Rider::counter != 3;
    }
    EXPECT_EQ(idleFrames, 0) << "the lean holds in every frame and every physics step";
    EXPECT_EQ(Param(a), 3);
    EXPECT_EQ(Param(b), 3) << "every rider shows the pose";
    ExpectAt(Costume(a), At(a.costumeRightpos), "at the right lean place");

    // Let go after a short turn: the wheel turns back to the centre and leaves the pose
    // until the idle call of the turn's first step comes due, 2.5 s after it.
    controls.HoldSteer(0);
    // The turn lasted five seconds and asked for an idle call in each step, so one falls due
    // almost as soon as the wheel stops rewriting the pose.
    Run(3);
    ASSERT_EQ(Rider::counter, 0) << "a long turn's pending calls end it at once";
    controls.HoldSteer(0.6f);
    // One second of turning and one of letting go make 2 s, short of the 2.5 s delay, so the pose
    // is still 3. The further 0.6 s pass it.
    Run(1);
    controls.HoldSteer(0);
    Run(1);
    EXPECT_EQ(wheel->input, 0);
    EXPECT_EQ(Rider::counter, 3) << "a centred wheel leaves the pose";
    Run(0.6f);
    EXPECT_EQ(Rider::counter, 0) << "the pending idle calls end it";

    // Steering the other way gives the left pose, 2, within a single frame.
    controls.HoldSteer(-0.3f);
    Frames(1);
    EXPECT_EQ(Rider::counter, 2);
    wheel->SetEnabled(false);
    EXPECT_EQ(Rider::counter, 0) << "a disabled wheel puts the rider back to idle";
}

TEST_F(RiderTest, MissingPartsSkipTheirMovesAndTheIdleCall) {
    struct Case {
        const char* missing;
        int32_t pose;
    } cases[] = {{"costumeleftpos", 2},
                 {"costumeRightpos", 3},
                 {"costume", 2},
                 {"costume", 0},
                 {"costumeorigpos", 0}};
    for (const Case& c : cases) {
        // The old engine is released before the statics are reset and the new one is made, so no
        // rider from an earlier case can write the shared pose.
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Hud();
        Rider& r = MakeRider("Rider", {c.missing});
        Step();
        // The pose is set after the first step because the rider's start would overwrite it with
        // 0.
        Rider::counter = c.pose;
        Step();
        std::string what = std::string("without ") + c.missing + ", pose " + std::to_string(c.pose);
        EXPECT_EQ(Param(r), c.pose) << what;
        EXPECT_FALSE(r.IsInvoking("Idle_Play")) << what;
        // An idle call would have come due after 2.5 s, so three seconds show that none was asked
        // for.
        Run(3);
        EXPECT_EQ(Rider::counter, c.pose) << what << ": nothing brings it back";
    }
}

TEST_F(RiderTest, AMissingGasButtonLeavesBothUnwiredAMissingBrakeOnlyItself) {
    struct Case {
        const char* missing;
        int32_t afterGas, afterBrake;
    } cases[] = {{"Gas", 0, 0}, {"Brake", 1, 1}};
    for (const Case& c : cases) {
        engine.reset();
        TypeRegistry::ResetStatics();
        EngineOptions o;
        o.build = "";
        engine = app::CreateGameEngine(o);
        Hud({c.missing});
        Rider& r = MakeRider();
        Run(4.1f);
        // The wiring is done by 4.1 s, so this drops only calls still pending and leaves the
        // button's listener in place.
        r.CancelInvoke();
        if (GameObject* gas = Controls("Gas")) Tap(gas);
        EXPECT_EQ(Rider::counter, c.afterGas) << "without " << c.missing;
        if (GameObject* brake = Controls("Brake")) Tap(brake);
        EXPECT_EQ(Rider::counter, c.afterBrake) << "without " << c.missing;
        EXPECT_EQ(r.BrakeBtn.get(), nullptr) << "without " << c.missing;
    }
}

}  // namespace
}  // namespace crafttest
