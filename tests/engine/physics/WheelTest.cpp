#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/WheelCollider.h"

namespace physicstest {
namespace {

// A 200 kg cart on four wheels over a water box on layer 10; a thin keel of
// its own lies across the wheels' rays, which must look past it.
class WheelTest : public PhysicsTest {
  protected:
    WheelTest() {
        water = StaticBox("Water", {0, -0.5f, 0}, {400, 1, 400});
        water->SetLayer(Layers::kWater);
    }
    Rigidbody* Cart(Vector3 at) {
        GameObject* cart = Object("Cart", at);
        auto* rb = cart->AddComponent<Rigidbody>();
        rb->mass = 200;
        Object("Hull", at + Vector3{0, 0.6f, 0}, cart)->AddComponent<BoxCollider>()->size = {
            1.6f, 0.6f, 3};
        Object("Keel", at + Vector3{0, 0.3f, 0}, cart)->AddComponent<BoxCollider>()->size = {
            1.6f, 0.05f, 3};
        for (Vector3 p : {Vector3{-0.7f, 0.5f, 1.2f}, Vector3{0.7f, 0.5f, 1.2f},
                          Vector3{-0.7f, 0.5f, -1.2f}, Vector3{0.7f, 0.5f, -1.2f}}) {
            auto* w = Object("Wheel", at + p, cart)->AddComponent<WheelCollider>();
            w->radius = 0.35f;
            w->suspensionDistance = 0.3f;
            w->suspensionSpring = {20000, 2000, 0.5f};
            wheels.push_back(w);
        }
        return rb;
    }

    GameObject* water = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, GroundHitNamesTheWaterColliderItsLayerPointAndNormal) {
    Rigidbody* cart = Cart({3, 0.4f, -2});
    Steps(100);
    float load = 0;
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider.get(), water->GetComponent<Collider>());
        EXPECT_EQ(hit.collider->gameObject().layer(), 10);
        Vector3 below = w->transform().position();
        EXPECT_NEAR(hit.point.x, below.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, 0, 1e-4f);
        EXPECT_NEAR(hit.point.z, below.z, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
        load += hit.force;
    }
    EXPECT_NEAR(load, 200 * 9.81f, 20) << "the springs carry the cart";
    EXPECT_LT(cart->velocity.magnitude(), 0.01f);
    // The hub rides above the water, between fully compressed and fully extended.
    float hubY = cart->transform().position().y + 0.5f;
    EXPECT_GT(hubY, 0.35f);
    EXPECT_LT(hubY, 0.35f + 0.3f);
}

TEST_F(WheelTest, InTheAirThereIsNoGroundHit) {
    Cart({0, 30, 0});
    Steps(5);
    for (WheelCollider* w : wheels) {
        EXPECT_FALSE(w->isGrounded);
        WheelHit hit;
        hit.force = -1;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.force, -1) << "left untouched";
    }
}

// Wheels read a ramp's slope, run through trigger volumes as if they were
// not there and never stand on their own hull.
TEST_F(WheelTest, GroundIsTheNearestSolidColliderBelow) {
    GameObject* ramp = StaticBox("Ramp", {40, 0, 0}, {10, 1, 20});
    ramp->transform().SetRotation(Quaternion::Euler(-10, 0, 0));
    GameObject* gate = StaticBox("Gate", {0, 0.3f, 0}, {20, 0.2f, 20});
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    Rigidbody* cart = Cart({0, 0.4f, 0});
    Steps(50);
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "Water");
    }
    cart->StopMotion();
    cart->transform().SetPositionAndRotation(ramp->transform().TransformPoint({0, 0.55f, 0}),
                                             ramp->transform().rotation());
    Steps(1);
    Vector3 slope = ramp->transform().up();
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider.get(), ramp->GetComponent<Collider>());
        EXPECT_EQ(hit.collider->gameObject().layer(), 0);
        EXPECT_NEAR(Vector3::Dot(hit.normal, slope), 1, 1e-4f);
    }
}

// A plank across the wheels' rays holds the cart up only when its layer
// collides with the cart's: wheels read the collision matrix as its body does.
TEST_F(WheelTest, WheelsStandOnlyOnLayersTheirBodyCollidesWith) {
    constexpr int kPlankLayer = 11;
    world->collisionMatrix().SetIgnore(kPlankLayer, 0, true);
    Rigidbody* onWater = Cart({30, 0.4f, 0});
    for (bool collides : {false, true}) {
        SCOPED_TRACE(collides ? "colliding layer" : "ignored layer");
        GameObject* plank = StaticBox("Plank", {0, 0.2f, 0}, {10, 0.05f, 10});
        plank->SetLayer(collides ? 0 : kPlankLayer);
        wheels.clear();
        Rigidbody* cart = Cart({0, 0.6f, 0});
        Steps(100);
        WheelHit hit;
        ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), collides ? "Plank" : "Water");
        float rise = cart->position().y - onWater->position().y;
        EXPECT_NEAR(rise, collides ? 0.225f : 0, 0.01f) << "the plank's top is 0.225 up";
        cart->gameObject().SetActive(false);
        plank->SetActive(false);
    }
}

// What a craft's own FixedUpdate reads from a wheel: the hit of the last step.
class GroundReader : public Component {
  public:
    WheelCollider* wheel = nullptr;
    bool grounded = false;
    Collider* ground = nullptr;
    int layer = -1;
    void FixedUpdate() override {
        WheelHit hit;
        grounded = wheel->GetGroundHit(hit);
        ground = grounded ? hit.collider.get() : nullptr;
        layer = ground ? ground->gameObject().layer() : -1;
    }
    static void Describe(TypeBuilder<GroundReader>&) {}
};

// A dock destroyed under a standing cart: the hit read before the next
// cast must not name the collider that is gone.
TEST_F(WheelTest, AGroundHitForgetsAColliderThatWasDestroyed) {
    TypeRegistry::Global().Add<GroundReader>("GroundReader");
    GameObject* dock = StaticBox("Dock", {0, 0.5f, 0}, {10, 1, 10});
    Rigidbody* cart = Cart({0, 1.4f, 0});
    auto* reader = cart->gameObject().AddComponent<GroundReader>();
    reader->wheel = wheels[0];
    for (int f = 0; f < 50; ++f) engine->Step(Time::kFixedDeltaTime);
    ASSERT_TRUE(reader->grounded);
    ASSERT_EQ(reader->ground, dock->GetComponent<Collider>());
    engine->Destroy(dock);
    engine->Step(Time::kFixedDeltaTime);  // the dock goes at the end of this frame
    engine->Step(Time::kFixedDeltaTime);
    EXPECT_FALSE(reader->grounded);
    EXPECT_EQ(reader->ground, nullptr);
    for (int f = 0; f < 100; ++f) engine->Step(Time::kFixedDeltaTime);
    EXPECT_EQ(reader->ground, water->GetComponent<Collider>()) << "down on the water";
}

}  // namespace
}  // namespace physicstest
