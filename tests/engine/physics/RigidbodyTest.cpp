/*
 * Puts bodies into a small scene, advances the fixed physics step and compares the resulting
 * velocity and pose with values worked out by hand. Fixture tests share one pattern: Body and
 * StaticBox build the scene, fields are set or forces queued, Steps runs the simulation, and only
 * then is the result read. Within a test the cases share one world, so loops that build new bodies
 * switch the old ones off before the next pass. The determinism test instead creates its own
 * engine twice and drives the world by hand.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

constexpr float kDt = Time::kFixedDeltaTime;

using RigidbodyTest = PhysicsTest;

// The drags the game's components switch between (normal, roll ramp, jump,
// long air time) and the edges: each step keeps 1 - drag × dt of the
// velocity, gravity included, and never turns it round.
TEST_F(RigidbodyTest, LinearDragFollowsTheGameEngineFormula) {
    // At 200 the raw factor is negative: with a step of 0.02 s, 1 - 0.02 × 200 = -3. It has to be
    // held at 0, so that the body stops instead of reversing.
    for (float drag : {0.0f, 0.05f, 0.4f, 0.5f, 1.0f, 3.0f, 200.0f}) {
        Rigidbody* rb = Body("Falling" + std::to_string(drag), {0, 100, 0});
        rb->drag = drag;
        rb->velocity = {4, 0, 0};
        float vx = 4, vy = 0, y = 100;
        for (int i = 0; i < 50; ++i) {
            Steps(1);
            float keep = std::max(1 - kDt * drag, 0.0f);
            vx *= keep;
            // Gravity is added before the drag factor, and the position then uses the new
            // velocity. With drag 1 the first step gives vy = -0.1962 × 0.98 = -0.1923 and lowers
            // y by 0.0038; another order would drift away from the engine over 50 steps.
            vy = (vy - 9.81f * kDt) * keep;
            y += vy * kDt;
        }
        EXPECT_NEAR(rb->velocity.x, vx, 1e-4f) << "drag " << drag;
        EXPECT_NEAR(rb->velocity.y, vy, 1e-4f) << "drag " << drag;
        EXPECT_NEAR(rb->transform().position().y, y, 1e-3f) << "drag " << drag;
        EXPECT_GE(rb->velocity.x, 0) << "drag " << drag;
        // The next body starts at the same point, so this one must leave the simulation or the two
        // could collide.
        rb->gameObject().SetActive(false);
    }
}

TEST_F(RigidbodyTest, DragChangedInFlightActsFromTheNextStep) {
    Rigidbody* rb = Body("Jumper", {0, 50, 0});
    rb->useGravity = false;
    rb->drag = 0.05f;
    rb->velocity = {0, 0, 20};
    Steps(10);
    // Read after the ten steps, so that the next step shows a single drag factor. Here 20 has
    // become about 19.80; one step at drag 1 makes it 19.40, and going back to 0.05 takes off only
    // a thousandth again.
    float before = rb->velocity.z;
    rb->drag = 1.0f;  // the long-air-time drag
    Steps(1);
    EXPECT_NEAR(rb->velocity.z, before * (1 - kDt * 1.0f), 1e-4f);
    rb->drag = 0.05f;
    before = rb->velocity.z;
    Steps(1);
    EXPECT_NEAR(rb->velocity.z, before * (1 - kDt * 0.05f), 1e-4f);
}

TEST_F(RigidbodyTest, AngularDragDecaysSpin) {
    Rigidbody* rb = Body("Spinner", {0, 10, 0});
    rb->useGravity = false;
    rb->angularDrag = 2;
    rb->angularVelocity = {0, 3, 0};
    Steps(10);
    // Each step keeps 1 - 0.02 × 2 = 0.96 of the spin, so ten steps leave 3 × 0.665 = 1.99 rad/s.
    EXPECT_NEAR(rb->angularVelocity.y, 3 * std::pow(1 - kDt * 2, 10), 1e-4f);
    // The decaying spin adds up to about 0.48 rad, or 28 degrees: well above the bound and far
    // from a full turn, where the angle would wrap.
    EXPECT_GT(rb->transform().eulerAngles().y, 10.0f);  // it did turn about y
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expected;  // dv after one step for 10 N along x on 2 kg
    };
    // With a 0.02 s step the expected changes are 0.1, 0.2, 5 and 10 m/s. Force and Impulse divide
    // by the mass, the other two ignore it; Force and Acceleration are scaled by the step, the
    // other two are not.
    for (Case c : {Case{ForceMode::Force, 10 / 2.0f * kDt}, Case{ForceMode::Acceleration, 10 * kDt},
                   Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
        Rigidbody* rb = Body("Pushed", {0, 50, 0}, 2);
        rb->useGravity = false;
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity.x, 0) << "applied at the step, not at the call";
        Steps(1);
        EXPECT_NEAR(rb->velocity.x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // Nothing is queued for this step, so an unchanged velocity shows that the force was used
        // up. This also relies on the body having no linear drag by default.
        Steps(1);
        EXPECT_NEAR(rb->velocity.x, c.expected, 1e-5f) << "forces last one step only";
        rb->gameObject().SetActive(false);
    }
}

TEST_F(RigidbodyTest, TorqueModesChangeSpinByTheirRule) {
    // A unit cube of 2 kg turns with inertia 2 / 6 about each axis.
    constexpr float kInertia = 2.0f / 6.0f;
    struct Case {
        ForceMode mode;
        float expected;  // dw after one step for 1 N m about y
    };
    // The expected spins are 0.06, 0.02, 3 and 1 rad/s. Inertia plays the part that mass plays for
    // forces.
    for (Case c : {Case{ForceMode::Force, 1 / kInertia * kDt}, Case{ForceMode::Acceleration, kDt},
                   Case{ForceMode::Impulse, 1 / kInertia}, Case{ForceMode::VelocityChange, 1}}) {
        Rigidbody* rb = Body("Twisted", {0, 50, 0}, 2);
        rb->useGravity = false;
        // Any angular drag would shave the spin in both steps and blur the comparison with the
        // exact values.
        rb->angularDrag = 0;
        rb->AddTorque({0, 1, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->angularVelocity.y, c.expected, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_NEAR(rb->angularVelocity.y, c.expected, 1e-4f) << "torques last one step only";
        rb->gameObject().SetActive(false);
    }
    // In the body's own axes: turned to face +x, its right is world -z.
    Rigidbody* rb = Body("Turned", {0, 50, 0});
    rb->useGravity = false;
    rb->angularDrag = 0;
    rb->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    rb->AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity.z, -1, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity.x, 0, 1e-4f);
}

TEST_F(RigidbodyTest, ForceOffCentreAlsoTurns) {
    Rigidbody* rb = Body("Lever", {0, 50, 0});
    rb->useGravity = false;
    rb->angularDrag = 0;
    // The point is 1 m from the centre, outside the unit cube: only the lever arm counts, the
    // point need not lie on the body. A body made without a mass argument weighs 1 kg, so 10 N s
    // gives the 10 m/s expected below.
    rb->AddForceAtPosition({0, 0, 10}, rb->transform().position() + Vector3{1, 0, 0},
                           ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->velocity.z, 10, 1e-4f);
    // r × F = (1,0,0) × (0,0,10) = (0,-10,0): a turn about -y.
    EXPECT_LT(rb->angularVelocity.y, -1);
    EXPECT_NEAR(rb->angularVelocity.x, 0, 1e-5f);
}

// Three bodies share the world, 5 m apart so that they never touch. One may not turn, one may not
// fall although gravity acts on it, and one may turn about y alone.
TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* still = Body("NoTurn", {0, 50, 0});
    still->useGravity = false;
    still->constraints = RigidbodyConstraints::FreezeRotation;
    still->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Rigidbody* level = Body("NoFall", {5, 50, 0});
    level->constraints = RigidbodyConstraints::FreezePositionY;
    level->velocity = {1, 0, 0};
    Rigidbody* yawOnly = Body("YawOnly", {10, 50, 0});
    yawOnly->useGravity = false;
    yawOnly->constraints =
        RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    yawOnly->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Steps(25);
    EXPECT_EQ(still->angularVelocity, Vector3::zero());
    EXPECT_EQ(still->transform().rotation(), Quaternion::identity());
    EXPECT_NEAR(level->transform().position().y, 50, 1e-5f);
    // 25 steps of 0.02 s at 1 m/s carry it 0.5 m from x = 5, so freezing y leaves the other axes
    // free.
    EXPECT_NEAR(level->transform().position().x, 5.5f, 1e-3f);
    EXPECT_EQ(yawOnly->angularVelocity.x, 0);
    EXPECT_EQ(yawOnly->angularVelocity.z, 0);
    // Only a lower bound, because the angular drag is left at its default and may take a little of
    // the 5 rad/s.
    EXPECT_GT(yawOnly->angularVelocity.y, 4);
    EXPECT_GT(yawOnly->transform().up().y, 0.99999f) << "turned about y alone";
}

// The game freezes rotation in the air and frees it on landing: frozen, a
// tilted box lands on its corner and stays tilted; freed, it falls flat.
TEST_F(RigidbodyTest, FrozenRotationHoldsThroughContactsUntilFreed) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* rb = Body("Tilted", {0, 1.5f, 0});
    rb->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    Steps(60);
    EXPECT_NEAR(rb->transform().eulerAngles().z, 30, 0.01f);
    // Standing on its edge at 30 degrees, the centre is 0.5 × (cos 30 + sin 30) = 0.68 above the
    // ground. A height under 0.8 therefore proves contact, without which the angle check would say
    // nothing about collisions.
    EXPECT_LT(rb->transform().position().y, 0.8f) << "it did land";
    rb->constraints = RigidbodyConstraints::None;
    Steps(100);
    EXPECT_GT(rb->transform().up().y, 0.999f) << "free again, it settles on a face";
}

// The values are bit flags: 2, 4 and 8 freeze position on x, y and z, and 16, 32 and 64 freeze
// rotation. A full group prints under its short name (2 + 4 + 8 = 14, 16 + 32 + 64 = 112), a
// partial one axis by axis.
TEST(RigidbodyConstraintNames, PrintAsNoneFreezeRotationOrTheAxes) {
    const EnumTable& t = DescribeEnum(RigidbodyConstraints::None);
    auto name = [&](int v) {
        for (auto& [n, x] : t)
            if (x == v) return n;
        // A value without an entry then fails the comparison with a readable result.
        return std::string("?");
    };
    EXPECT_EQ(name(0), "None");
    EXPECT_EQ(name(112), "FreezeRotation");
    EXPECT_EQ(name(14), "FreezePosition");
    EXPECT_EQ(name(126), "FreezeAll");
    EXPECT_EQ(name(4 | 16), "FreezePositionY|FreezeRotationX");
    EXPECT_EQ(name(2 | 112), "FreezePositionX|FreezeRotation");
    // Six independent flags give 2^6 = 64 combinations, and the table must name them all.
    EXPECT_EQ(t.size(), 64u);
}

TEST_F(RigidbodyTest, MovedTransformTeleportsAndKeepsVelocity) {
    Rigidbody* rb = Body("Moved", {0, 50, 0});
    rb->useGravity = false;
    rb->velocity = {0, 0, 2};
    Steps(1);
    rb->transform().SetPosition({10, 20, 30});
    // The step must start from the new place and still apply the old velocity: 30 + 2 × 0.02 =
    // 30.04.
    Steps(1);
    EXPECT_NEAR(rb->transform().position().x, 10, 1e-4f);
    EXPECT_NEAR(rb->transform().position().z, 30 + 2 * kDt, 1e-4f);
    EXPECT_NEAR(rb->velocity.z, 2, 1e-5f);
}

// A respawn freezes a body, places it and lets it go; placed right beside a
// crate, neither may be thrown: a placement is no sweep, whatever the body.
TEST_F(RigidbodyTest, APlacedBodyPushesNothingItLandsBeside) {
    StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200});
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen while placed" : "placed as it is");
        Rigidbody* crate = Body("Crate", {0, 0.5f, 0});
        auto* probe = crate->gameObject().AddComponent<EventProbe>();
        Rigidbody* craft = Body("Craft", {-40, 0.5f, 0});
        craft->velocity = {30, 0, 0};
        // In 0.4 s the craft covers at most 12 m, so the placement below jumps 27 m or more. Taken
        // as motion within one step, that would be over 1300 m/s.
        Steps(20);
        craft->isKinematic = frozen;
        craft->StopMotion();
        // Two unit boxes with centres 0.99 apart overlap by 0.01: enough to guarantee a contact
        // event, too little for a noticeable push.
        craft->transform().SetPosition({-0.99f, 0.5f, 0});
        Steps(1);
        // Asserted, because the probe's last event means nothing unless exactly this collision was
        // recorded.
        ASSERT_EQ(probe->Count("CollisionEnter:Craft"), 1);
        EXPECT_LT(probe->last.relativeVelocity.magnitude(), 0.5f) << "no crash to report";
        craft->isKinematic = false;
        // Gives any speed left over from the placement time to show as movement of either body.
        Steps(20);
        EXPECT_LT(crate->velocity.magnitude(), 0.1f);
        EXPECT_NEAR(crate->transform().position().x, 0, 0.05f);
        EXPECT_LT(craft->velocity.magnitude(), 0.1f);
        crate->gameObject().SetActive(false);
        craft->gameObject().SetActive(false);
    }
}

// A crate at rest sleeps, costing nothing and holding still; each of the
// ways the game can disturb it wakes it, and it moves again.
TEST_F(RigidbodyTest, ARestingBodySleepsUntilSomethingDisturbsIt) {
    struct Case {
        const char* waker;
        std::function<void(Rigidbody& crate, GameObject& ground)> disturb;
    };
    const Case cases[] = {
        {"a force",
         [](Rigidbody& c, GameObject&) {
             // On 1 kg for one step this gives 400 × 0.02 = 8 m/s upwards, far more than gravity
             // takes back in the five steps that follow.
             c.AddForce({0, 400, 0});
         }},
        {"a set velocity",
         [](Rigidbody& c, GameObject&) {
             c.velocity = {0, 3, 0};
         }},
        {"a placement in the air",
         [](Rigidbody& c, GameObject&) {
             c.transform().SetPosition({0, 5, 0});
         }},
        {"the ground taken away", [](Rigidbody&, GameObject& g) { g.SetActive(false); }},
        {"the ground moved away",
         [](Rigidbody&, GameObject& g) {
             g.transform().SetPosition({0, -0.5f, 500});
         }},
        // Last: the world keeps its upward gravity.
        {"gravity turned upwards",
         [this](Rigidbody&, GameObject&) {
             world->SetGravity({0, 9.81f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waker);
        GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
        Rigidbody* crate = Body("Crate", {0, 0.5f, 0});
        // Two seconds, enough for the crate to settle and fall asleep.
        Steps(100);
        ASSERT_TRUE(crate->IsSleeping());
        const Vector3 rest = crate->transform().position();
        Steps(10);
        // Compared exactly, since a sleeping body must not move at all, not even by solver jitter.
        EXPECT_EQ(crate->transform().position(), rest);
        EXPECT_EQ(crate->velocity, Vector3::zero());
        c.disturb(*crate, *ground);
        Steps(5);
        EXPECT_FALSE(crate->IsSleeping());
        // Even the slowest case passes clearly: five steps of free fall cover 9.81 × 0.02² × (1 +
        // 2 + 3 + 4 + 5) = 0.059 m.
        EXPECT_GT((crate->transform().position() - rest).magnitude(), 0.01f);
        crate->gameObject().SetActive(false);
        ground->SetActive(false);
    }
}

TEST_F(RigidbodyTest, ASleepingBodyIsWokenAndShovedByABodyThatHitsIt) {
    StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200});
    Rigidbody* crate = Body("Crate", {0, 0.5f, 0});
    Steps(100);
    ASSERT_TRUE(crate->IsSleeping());
    // Created only once the crate is asleep. The faces are 5 m apart, which at 15 m/s takes about
    // 17 of the 25 steps, friction aside.
    Rigidbody* craft = Body("Craft", {-6, 0.5f, 0}, 5);
    craft->velocity = {15, 0, 0};
    Steps(25);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->transform().position().x, 1.0f);
}

// What holds a sleeping body up can go without touching it: the body under
// it placed elsewhere by game code or its collider edited, or gravity
// switched on while it floats.
TEST_F(RigidbodyTest, ASleepingBodyFallsWhenItsSupportGoes) {
    struct Case {
        const char* change;
        bool floating;  // no body under it, and no gravity until the change
        std::function<void(Rigidbody* under, Rigidbody& crate)> apply;
    };
    const Case cases[] = {
        {"the body under it placed elsewhere", false,
         [](Rigidbody* u, Rigidbody&) {
             u->transform().SetPosition({10, 0.5f, 0});
         }},
        {"the collider under it switched off", false,
         [](Rigidbody* u, Rigidbody&) { u->GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"the collider under it shrunk", false,
         [](Rigidbody* u, Rigidbody&) {
             u->GetComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
         }},
        {"gravity switched on", true, [](Rigidbody*, Rigidbody& c) { c.useGravity = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
        // The floating case has no body below, so its change must not use the pointer it is given.
        Rigidbody* under = c.floating ? nullptr : Body("Under", {0, 0.5f, 0});
        Rigidbody* crate = Body("Crate", {0, 1.5f, 0});
        // Without gravity the crate hangs at 1.5 with nothing acting on it, and so can fall asleep
        // in mid-air.
        crate->useGravity = !c.floating;
        Steps(100);
        ASSERT_TRUE(crate->IsSleeping());
        c.apply(under, *crate);
        Steps(25);
        EXPECT_FALSE(crate->IsSleeping());
        // Supported, the crate stays at 1.5. Even if it comes down on the shrunken box lying on
        // the ground, its centre ends near 0.2 + 0.5 = 0.7, below the bound.
        EXPECT_LT(crate->transform().position().y, 1.0f);
        crate->gameObject().SetActive(false);
        if (under) under->gameObject().SetActive(false);
        ground->SetActive(false);
    }
}

// A kinematic body moved by MovePosition is swept: it meets and shoves what
// is in its way at its own speed.
TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBody) {
    StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200});
    Rigidbody* crate = Body("Crate", {0, 0.5f, 0});
    auto* probe = crate->gameObject().AddComponent<EventProbe>();
    Rigidbody* pusher = Body("Pusher", {-1.5f, 0.5f, 0}, 1000);
    pusher->isKinematic = true;
    Steps(10);
    Vector3 impact;
    for (int i = 0; i < 30; ++i) {
        // A new target is needed for every step. Moving 3 × 0.02 = 0.06 m each time makes 3 m/s,
        // and the gap of 0.5 m closes in about nine steps.
        pusher->MovePosition(pusher->position() + Vector3{3 * kDt, 0, 0});
        Steps(1);
        // Keeps the first impact only; the zero vector stands for none seen yet.
        if (probe->Count("CollisionEnter:Pusher") == 1 && impact == Vector3::zero())
            impact = probe->last.relativeVelocity;
    }
    EXPECT_NEAR(impact.x, 3, 0.1f);
    EXPECT_GT(crate->transform().position().x, 0.5f);
    EXPECT_GT(crate->velocity.x, 2.0f);
    // A crate struck by a body that does not yield can leave at up to twice its speed, 6 m/s, so
    // the range allows both being carried along and bouncing ahead.
    EXPECT_LT(crate->velocity.x, 6.5f);
}

TEST_F(RigidbodyTest, CentreOfMassIsWhereGravityActs) {
    // A pole hanging from nothing but offset mass: pushing at the centre of
    // mass must not turn it, pushing at the object's origin must.
    Rigidbody* rb = Body("Offset", {0, 50, 0});
    rb->useGravity = false;
    rb->centerOfMass = {0, -1, 0};
    rb->AddForceAtPosition({5, 0, 0}, rb->worldCenterOfMass(), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity.magnitude(), 0, 1e-5f);
    // Measured from the centre of mass at (0, -1, 0), the origin is 1 m up, so the push has the
    // moment (0,1,0) × (5,0,0) = (0,0,-5). Both points are read afresh because the first push has
    // already moved the body.
    rb->AddForceAtPosition({5, 0, 0}, rb->transform().position(), ForceMode::Impulse);
    Steps(1);
    EXPECT_GT(rb->angularVelocity.magnitude(), 0.1f);
}

TEST_F(RigidbodyTest, ZeroMassIsReportedNotFatal) {
    Rigidbody* rb = Body("Weightless", {0, 5, 0}, 0);
    Steps(3);
    EXPECT_TRUE(LogHas("Weightless': mass must be above 0"));
    // Dividing by the zero mass would make the position infinite or NaN.
    EXPECT_TRUE(std::isfinite(rb->transform().position().y));
}

TEST(PhysicsDeterminism, SameSceneSameStepsSamePosesBitForBit) {
    // Each run builds a fresh engine, so no state of the first can influence the second.
    auto run = [] {
        EngineOptions o;
        o.build = "";
        auto e = app::CreateGameEngine(o);
        auto* w = e->service<PhysicsWorld>();
        GameObject* ground = e->scene().CreateObject("Ground");
        ground->AddComponent<BoxCollider>()->size = {50, 1, 50};
        std::vector<Rigidbody*> boxes;
        for (int i = 0; i < 6; ++i) {
            GameObject* g = e->scene().CreateObject("Box");
            // The ground's top is at 0.5, so the first box starts in contact. The others are
            // shifted and tilted a little more each, so that they tumble onto one another and
            // exercise the contact solver.
            g->transform().SetPosition({0.3f * i, 1.0f + 1.1f * i, 0.2f * i});
            g->transform().SetEulerAngles({7.0f * i, 11.0f * i, 0});
            g->AddComponent<BoxCollider>();
            boxes.push_back(g->AddComponent<Rigidbody>());
        }
        for (int s = 0; s < 150; ++s) {
            w->FixedStep(Time::kFixedDeltaTime);
            w->AfterFixedStep();
        }
        std::vector<float> out;
        for (auto* b : boxes) {
            Vector3 p = b->transform().position();
            Quaternion q = b->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    // No tolerance here, and a NaN in any pose fails too, as it never equals itself.
    EXPECT_EQ(run(), run());
}

// Each scene starts on a fresh Bullet world; what is kept across the load
// must carry on in it: a box falling onto a kept ground lands on it.
TEST_F(RigidbodyTest, ObjectsKeptAcrossALoadCarryOnInTheNextScene) {
    GameObject* ground = StaticBox("KeptGround", {-5000, -0.5f, 0}, {10, 1, 10});
    Rigidbody* box = Body("KeptBox", {-5000, 3, 0});
    engine->DontDestroyOnLoad(ground);
    engine->DontDestroyOnLoad(&box->gameObject());
    // Leaves the box in mid-fall, about 0.2 m down, when the scene changes.
    Steps(10);
    ASSERT_TRUE(engine->LoadSceneFile(std::string(WR_SOURCE_DIR) + "/tests/scenes/kit_loop.json"));
    engine->ApplyPendingSceneLoad();
    Steps(150);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
    RaycastHit hit;
    // The ray passes 3 m beside the box but within the 10 m wide ground, so the ground is the kept
    // object it must meet.
    ASSERT_TRUE(world->Raycast({-5003, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
}

}  // namespace
}  // namespace physicstest
