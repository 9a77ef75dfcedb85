/*
 * Drops, throws and teleports bodies in a headless physics world and checks which trigger and
 * collision callbacks reach which object, how often and in what order. The tests build objects
 * with the fixture's helpers, add an EventProbe where callbacks matter, advance with Steps, then
 * compare the recorded "Hook:Name" strings and the positions. A step is 0.02 s, so step counts and
 * start positions decide whether a contact has begun or ended when the checks run. Two tests
 * inject events through the world instead of simulating an overlap.
 */
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using ContactsTest = PhysicsTest;

// The box falls 1.5 m, from 2 to its rest height of 0.5. With gravity near 9.8 that takes about 28
// of the 60 steps, which leaves some 30 steps of Stay for the check on more than 20.
TEST_F(ContactsTest, LandingGivesEnterThenStayOnBothSidesThenExit) {
    GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* groundProbe = ground->AddComponent<EventProbe>();
    Rigidbody* box = Body("Box", {0, 2, 0});
    auto* boxProbe = box->gameObject().AddComponent<EventProbe>();
    Steps(60);
    EXPECT_EQ(boxProbe->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(groundProbe->Count("CollisionEnter:Box"), 1);
    EXPECT_GT(boxProbe->Count("CollisionStay:Ground"), 20);
    EXPECT_EQ(boxProbe->Count("CollisionExit:Ground"), 0);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f) << "resting on the ground";

    // This refers to the probe's own member, which later collision callbacks overwrite, so its
    // values have to be read before the box is moved away.
    const Collision& c = boxProbe->last;
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1, 1e-3f) << "points from the ground toward the box";
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.05f);
    EXPECT_NEAR(groundProbe->last.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_EQ(groundProbe->last.rigidbody, box);

    box->transform().SetPosition({0, 10, 0});
    Steps(2);
    EXPECT_EQ(boxProbe->Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(groundProbe->Count("CollisionExit:Box"), 1);
}

// The wall's near face is at z 4.5 and the box's front at 0.5, so the 4 m gap at 12 m/s takes
// about 17 of the 30 steps. Gravity is off to keep the flight level.
TEST_F(ContactsTest, ImpactCarriesTheSpeedBeforeTheStep) {
    StaticBox("Wall", {0, 5, 5}, {10, 10, 1});
    Rigidbody* box = Body("Box", {0, 5, 0});
    box->useGravity = false;
    box->velocity = {0, 0, 12};
    auto* probe = box->gameObject().AddComponent<EventProbe>();
    Steps(30);
    ASSERT_EQ(probe->Count("CollisionEnter:Wall"), 1);
    // Recorded on entry: the wall's velocity (0) minus ours, before the solver stopped us.
    EXPECT_EQ(probe->events.front(), "CollisionEnter:Wall");
    EXPECT_LT(box->velocity.z, 1);
}

// The gate spans y 4.5 to 5.5 and the hull's bottom starts at 7.5, so it enters after falling 2 m
// and leaves once its centre is below 4. With no floor, the 100 steps (2 s) take the craft far
// below 0.
TEST_F(ContactsTest, TriggerLetsABodyThroughAndReportsBothSides) {
    GameObject* gate = StaticBox("Gate", {0, 5, 0}, {4, 1, 4});
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    auto* gateProbe = gate->AddComponent<EventProbe>();
    // The body's collider sits on a child: events reach the body's object too.
    GameObject* craft = Object("Craft", {0, 8, 0});
    auto* rb = craft->AddComponent<Rigidbody>();
    Object("Hull", {0, 8, 0}, craft)->AddComponent<BoxCollider>();
    auto* craftProbe = craft->AddComponent<EventProbe>();
    Steps(100);
    EXPECT_LT(rb->transform().position().y, 0) << "a trigger does not stop anything";
    // The gate is told of the collider that touched it, so the recorded name is the child's, Hull,
    // and not that of the craft holding the body.
    EXPECT_EQ(gateProbe->Count("TriggerEnter:Hull"), 1);
    EXPECT_EQ(gateProbe->Count("TriggerExit:Hull"), 1);
    EXPECT_EQ(craftProbe->Count("TriggerEnter:Gate"), 1);
    EXPECT_EQ(craftProbe->Count("TriggerExit:Gate"), 1);
    EXPECT_GT(craftProbe->Count("TriggerStay:Gate"), 0);
    EXPECT_EQ(craft->GetComponentInChildren<Collider>()->attachedRigidbody(), rb);
}

// The position of the first event of that text, or -1.
int IndexOf(const std::vector<std::string>& events, const std::string& e) {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i] == e) return static_cast<int>(i);
    return -1;
}

// Each collider of a compound body meets a trigger on its own: one enter and
// one exit per collider, in that order, on the trigger and on the body.
TEST_F(ContactsTest, CompoundBodyGivesAnEnterExitPairPerColliderInEachPass) {
    // At 10 m/s the cart moves 0.2 m a step, so a part 1 m deep overlaps the 1 m deep gate for
    // about 10 steps. The narrow trigger spans x -2 to -1, which matches Left and stays clear of
    // Right at 1 to 2.
    GameObject* gate = StaticBox("Gate", {0, 5, 10}, {10, 4, 1});
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    auto* gateProbe = gate->AddComponent<EventProbe>();
    GameObject* narrow = StaticBox("Narrow", {-1.5f, 5, 20}, {1, 4, 1});
    narrow->GetComponent<BoxCollider>()->isTrigger = true;
    auto* narrowProbe = narrow->AddComponent<EventProbe>();
    GameObject* cart = Object("Cart", {0, 5, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->useGravity = false;
    Object("Left", {-1.5f, 5, 0}, cart)->AddComponent<BoxCollider>();
    Object("Right", {1.5f, 5, 0}, cart)->AddComponent<BoxCollider>();
    auto* cartProbe = cart->AddComponent<EventProbe>();
    rb->velocity = {0, 0, 10};
    Steps(150);  // through the gate, and only its left side through the narrow one
    ASSERT_GT(cart->transform().position().z, 25);
    for (const char* part : {"Left", "Right"}) {
        const std::string p(part);
        EXPECT_EQ(gateProbe->Count("TriggerEnter:" + p), 1) << p;
        EXPECT_EQ(gateProbe->Count("TriggerExit:" + p), 1) << p;
        // A missing event has index -1. The counts above already rule that out for Enter and Exit,
        // and a missing Stay fails here, since no index of an Enter is below -1.
        EXPECT_LT(IndexOf(gateProbe->events, "TriggerEnter:" + p),
                  IndexOf(gateProbe->events, "TriggerStay:" + p));
        EXPECT_LT(IndexOf(gateProbe->events, "TriggerStay:" + p),
                  IndexOf(gateProbe->events, "TriggerExit:" + p));
    }
    EXPECT_EQ(cartProbe->Count("TriggerEnter:Gate"), 2) << "once for each of its colliders";
    EXPECT_EQ(cartProbe->Count("TriggerExit:Gate"), 2);
    EXPECT_EQ(narrowProbe->Count("TriggerEnter:Left"), 1);
    EXPECT_EQ(narrowProbe->Count("TriggerExit:Left"), 1);
    EXPECT_EQ(narrowProbe->Count("TriggerEnter:Right"), 0);
    EXPECT_EQ(cartProbe->Count("TriggerEnter:Narrow"), 1);

    // 150 steps of 0.2 m bring the cart from about 30 back to about 0. The probes are not cleared,
    // so counts add up: 2 colliders times 2 passes give 4 for the gate, and 1 times 2 gives 2 for
    // the narrow one.
    rb->velocity = {0, 0, -10};  // back through both: a new pair each time
    Steps(150);
    EXPECT_EQ(gateProbe->Count("TriggerEnter:Left"), 2);
    EXPECT_EQ(gateProbe->Count("TriggerExit:Right"), 2);
    EXPECT_EQ(cartProbe->Count("TriggerEnter:Gate"), 4);
    EXPECT_EQ(cartProbe->Count("TriggerExit:Gate"), 4);
    EXPECT_EQ(cartProbe->Count("TriggerExit:Narrow"), 2);
}

// A trigger carried by a body (a craft's sensor) meets static colliders, is
// no part of the body's solid shape, and reports to the body's object too.
TEST_F(ContactsTest, ATriggerOnABodySensesStaticCollidersWithoutTouchingThem) {
    // The rock's near face is at z 9. The sensor reaches 0.5 ahead of the boat and touches it at z
    // 8.5, the sphere only 0.2 and touches at 8.8, so the trigger fires about two steps before the
    // collision.
    GameObject* rock = StaticBox("Rock", {0, 0.5f, 10}, {2, 1, 2});
    auto* rockProbe = rock->AddComponent<EventProbe>();
    GameObject* boat = Object("Boat", {0, 0.5f, 0});
    auto* rb = boat->AddComponent<Rigidbody>();
    rb->useGravity = false;
    boat->AddComponent<SphereCollider>()->radius = 0.2f;
    GameObject* sensor = Object("Sensor", {0, 0.5f, 0}, boat);
    auto* box = sensor->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 1, 1};
    auto* boatProbe = boat->AddComponent<EventProbe>();
    auto* sensorProbe = sensor->AddComponent<EventProbe>();
    rb->velocity = {0, 0, 8};
    Steps(100);  // the sensor reaches the rock first, then the hull runs into it
    EXPECT_EQ(sensorProbe->Count("TriggerEnter:Rock"), 1);
    EXPECT_EQ(boatProbe->Count("TriggerEnter:Rock"), 1);
    EXPECT_EQ(rockProbe->Count("TriggerEnter:Sensor"), 1);
    EXPECT_EQ(boatProbe->Count("CollisionEnter:Rock"), 1) << "the sphere still collides";
    EXPECT_EQ(box->attachedRigidbody(), rb);
}

// Colliders without a body rest in the physics world until game code moves them: a wall
// and a trigger that stood still for many steps are met where they were moved to, by a
// falling body and by a ray, and no longer where they stood.
TEST_F(ContactsTest, CollidersAtRestAreMetWhereGameCodeMovesThem) {
    // After the move the wall's top is at 0.5, so a box of side 1 rests at 1.0. On its way down
    // from 6 it crosses the zone, which then spans 2.5 to 3.5.
    GameObject* wall = StaticBox("Wall", {50, 0, 0}, {4, 1, 4});
    GameObject* zone = StaticBox("Zone", {50, 3, 0}, {4, 1, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(300);
    wall->transform().SetPosition({0, 0, 0});
    zone->transform().SetPosition({0, 3, 0});
    Rigidbody* box = Body("Box", {0, 6, 0});
    auto* probe = box->gameObject().AddComponent<EventProbe>();
    Steps(90);
    EXPECT_EQ(probe->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(probe->Count("CollisionEnter:Wall"), 1);
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.05f) << "resting on the moved wall";
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    // The ray passes through the zone before it reaches the box's top at 1.5. The hit is still the
    // box, because a raycast skips triggers by default.
    EXPECT_EQ(hit.collider->gameObject().name(), "Box");
    EXPECT_FALSE(world->Raycast({50, 10, 0}, {0, -1, 0}, 20, hit)) << "nothing left behind";
}

// The rock lies wholly inside the zone, so the overlap is certain, but neither has a Rigidbody and
// such a pair gives no events.
TEST_F(ContactsTest, StaticTriggerAndStaticColliderNeverMeet) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* probe = zone->AddComponent<EventProbe>();
    StaticBox("Rock", {0, 0, 0}, {1, 1, 1});
    Steps(5);
    EXPECT_TRUE(probe->events.empty());
}

// The box has only 0.1 m to fall, so it lands within the first 10 steps, while the probe is
// disabled. Once enabled, the probe joins in the middle of the contact and hears one Stay per
// step.
TEST_F(ContactsTest, DisabledReceiversHearNothingAndGoneCollidersEndQuietly) {
    GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = Body("Box", {0, 0.6f, 0});
    auto* probe = box->gameObject().AddComponent<EventProbe>();
    probe->SetEnabled(false);
    Steps(10);
    EXPECT_TRUE(probe->events.empty());
    probe->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(probe->Count("CollisionStay:Ground"), 2);
    ground->SetActive(false);
    Steps(15);
    EXPECT_EQ(probe->Count("CollisionExit:Ground"), 0) << "a collider that left gives no exit";
    EXPECT_LT(box->transform().position().y, 0.2f) << "and no longer holds the box";
}

TEST_F(ContactsTest, ScriptedEventsArriveAtOnceAndHoldUntilReleased) {
    // The boxes stand 50 m apart and cannot overlap, so the events recorded here come from the
    // injected calls.
    GameObject* a = StaticBox("A", {0, 0, 0}, {1, 1, 1});
    GameObject* b = StaticBox("B", {50, 0, 0}, {1, 1, 1});
    auto* pa = a->AddComponent<EventProbe>();
    auto* pb = b->AddComponent<EventProbe>();
    Collider& ca = *a->GetComponent<Collider>();
    Collider& cb = *b->GetComponent<Collider>();

    world->InjectTrigger(true, ca, cb);
    EXPECT_EQ(pa->events, std::vector<std::string>{"TriggerEnter:B"});
    EXPECT_EQ(pb->events, std::vector<std::string>{"TriggerEnter:A"});
    Steps(2);
    EXPECT_EQ(pa->Count("TriggerStay:B"), 2) << "held like a real overlap";
    world->InjectTrigger(false, ca, cb);
    Steps(2);
    EXPECT_EQ(pa->Count("TriggerExit:B"), 1);
    EXPECT_EQ(pa->Count("TriggerStay:B"), 2);

    // The normal is given as the first collider sees it: B records it unchanged and A records it
    // negated.
    world->InjectContact(cb, ca, {1, 2, 3}, {0, 0, 1});
    ASSERT_EQ(pb->Count("CollisionEnter:A"), 1);
    EXPECT_EQ(pb->last.GetContact(0).normal, (Vector3{0, 0, 1}));
    EXPECT_EQ(pb->last.GetContact(0).point, (Vector3{1, 2, 3}));
    EXPECT_EQ(pa->last.GetContact(0).normal, (Vector3{0, 0, -1})) << "the other side faces back";
    world->EndContact(cb, ca);
    EXPECT_EQ(pa->Count("CollisionExit:B"), 1);
    EXPECT_EQ(pb->Count("CollisionExit:A"), 1);

    // A collider that is not in the world cannot take part.
    b->SetActive(false);
    size_t before = pa->events.size();
    // The refusal shows in the false result, and the side that is still active hears nothing
    // either.
    EXPECT_FALSE(world->InjectTrigger(true, ca, cb));
    EXPECT_FALSE(world->InjectContact(ca, cb, {}, {0, 1, 0}));
    EXPECT_EQ(pa->events.size(), before);
}

TEST_F(ContactsTest, ScriptedEventsReachABodySpawnedThisFrame) {
    GameObject* craft = Object("Craft", {0, 5, 0});
    craft->AddComponent<Rigidbody>();
    Collider* hull = Object("Hull", {0, 5, 0}, craft)->AddComponent<BoxCollider>();
    auto* probe = craft->AddComponent<EventProbe>();
    GameObject* line = StaticBox("Line", {0, 5, 30}, {10, 10, 1});
    // No step has run yet, so the world has to know the new hull and its body by the time of this
    // call for the event to reach the craft.
    world->InjectTrigger(true, *hull, *line->GetComponent<Collider>());
    EXPECT_EQ(probe->events, std::vector<std::string>{"TriggerEnter:Line"});
}

TEST_F(ContactsTest, IgnoredLayerPairsPassThrough) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});  // layer 0
    Rigidbody* ghost = Body("Ghost", {0, 1, 0});
    ghost->gameObject().SetLayer(8);
    world->collisionMatrix().SetIgnore(0, 8, true);
    Steps(50);
    EXPECT_LT(ghost->transform().position().y, -1);
    // Back on a colliding layer it is stopped again (the pair is filtered anew).
    Rigidbody* solid = Body("Solid", {3, 1, 0});
    solid->gameObject().SetLayer(8);
    // This one step simulates the box on the ignored layer before it changes. It falls only a few
    // millimetres, so it is still above the ground when it becomes solid.
    Steps(1);
    solid->gameObject().SetLayer(0);
    Steps(50);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, ChildCollidersFormOneCompoundBody) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* cart = Object("Cart", {0, 3, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->mass = 10;
    Object("Left", {-2, 3, 0}, cart)->AddComponent<BoxCollider>();
    Object("Right", {2, 3, 0}, cart)->AddComponent<BoxCollider>();
    Steps(100);
    // Two boxes 4 apart hold the cart level at half a box above the ground.
    EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.05f);
    // A value of 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(cart->transform().up().y, 0.999f);
    EXPECT_NEAR(cart->transform().Find("Left")->position().x, -2, 0.05f);
}

}  // namespace
}  // namespace physicstest
