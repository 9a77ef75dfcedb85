#include <cstdio>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace physicstest {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, NearestHitWithWhatItHit) {
    StaticBox("Far", {0, 0, 20}, {4, 4, 1});
    GameObject* near = StaticBox("Near", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, &near->transform());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, 1}, 9, hit)) << "beyond the length";
    EXPECT_FALSE(world->Raycast({0, 0, 0}, {0, 0, -1}, 100, hit));
}

TEST_F(RaycastTest, LayerMasksTriggersAndIgnoredBodies) {
    GameObject* masked = StaticBox("Masked", {0, 0, 5}, {4, 4, 1});
    masked->SetLayer(8);
    GameObject* zone = StaticBox("Zone", {0, 0, 10}, {4, 4, 1});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Rigidbody* body = Body("Body", {0, 0, 15});
    body->useGravity = false;
    GameObject* wall = StaticBox("Wall", {0, 0, 20}, {4, 4, 1});
    auto first = [&](int32_t mask, bool triggers, const Rigidbody* ignore) {
        RaycastHit hit;
        if (!world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, mask, triggers, ignore))
            return std::string("none");
        return hit.collider->gameObject().name();
    };
    EXPECT_EQ(first(PhysicsWorld::kAllLayers, false, nullptr), "Masked");
    EXPECT_EQ(first(~(1 << 8), false, nullptr), "Body") << "triggers are skipped by default";
    EXPECT_EQ(first(~(1 << 8), true, nullptr), "Zone");
    EXPECT_EQ(first(~(1 << 8), false, body), "Wall");
    EXPECT_EQ(first(1 << 8, false, nullptr), "Masked");
    masked->SetLayer(2);  // "Ignore Raycast" is outside the default mask
    EXPECT_EQ(first(PhysicsWorld::kDefaultRaycastLayers, false, nullptr), "Body");
    RaycastHit hit;
    world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit);
    EXPECT_EQ(hit.rigidbody, body);
    (void)wall;
}

// A boat's sensors must not see the boat: everything on or below the ignored object is
// left out, whether it belongs to a body (the whole body, or only the colliders below a
// child) or stands alone, and with an ignored body as well.
TEST_F(RaycastTest, AnIgnoredObjectWithEverythingBelowIt) {
    GameObject* boat = Object("Boat", {0, 0, 5});
    auto* body = boat->AddComponent<Rigidbody>();
    body->isKinematic = true;
    GameObject* mast = Object("Mast", {0, 0, 4}, boat);
    Object("Flag", {0, 0, 4}, mast)->AddComponent<BoxCollider>()->size = {4, 4, 1};
    Object("Bow", {0, 0, 6}, boat)->AddComponent<BoxCollider>()->size = {4, 4, 1};
    GameObject* pier = Object("Pier", {0, 0, 11});
    GameObject* post = Object("Post", {0, 0, 11}, pier);
    post->AddComponent<BoxCollider>()->size = {4, 4, 1};
    StaticBox("Wall", {0, 0, 20}, {4, 4, 1});
    struct Case {
        const Rigidbody* body;
        const GameObject* object;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "Flag"},
        {nullptr, mast, "Bow"},   // a child of a body: only the colliders below it
        {nullptr, boat, "Post"},  // the body's own object: all of it
        {nullptr, post, "Flag"},  // something further away changes nothing
        {body, pier, "Wall"},     // a static collider below it, with an ignored body too
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit,
                                   PhysicsWorld::kDefaultRaycastLayers, false, c.body, c.object));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected)
            << (c.object ? c.object->name() : "none");
    }
}

TEST_F(RaycastTest, FlatAcrossAHugeWaterBox) {
    // The wheels run on a water box kilometres wide: its top must read flat.
    StaticBox("Water", {0, -0.5f, 0}, {4000, 1, 4000});
    for (Vector3 at : {Vector3{0, 1, 0}, Vector3{-733.3f, 1, 12.7f}, Vector3{1500, 0.4f, -1900}}) {
        RaycastHit hit;
        ASSERT_TRUE(world->Raycast(at, {0, -1, 0}, 5, hit));
        EXPECT_NEAR(hit.point.y, 0, 1e-4f) << at.x;
        EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    }
}

TEST_F(RaycastTest, SeesStaticCollidersMovedSinceTheLastStep) {
    GameObject* door = StaticBox("Door", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    door->transform().SetPosition({0, 0, 30});
    ASSERT_TRUE(world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-4f);
}

// Queries between steps skip the sync when nothing has moved: whatever did
// move or arrive since, by a step or by game code, is still seen at once.
TEST_F(RaycastTest, RaysBetweenStepsSeeWhatMovedOrArrived) {
    Rigidbody* body = Body("Body", {0, 10, 10});
    GameObject* sensor = Object("Sensor", {0, 10, 8}, &body->gameObject());
    auto* box = sensor->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 0.1f, 0.2f};
    auto nearest = [&](float y) {
        RaycastHit hit;
        if (!world->Raycast({0, y, 0}, {0, 0, 1}, 100, hit, PhysicsWorld::kAllLayers, true))
            return std::string("none");
        char z[16];
        std::snprintf(z, sizeof z, "@%.1f", hit.point.z);
        return hit.collider->gameObject().name() + z;
    };
    EXPECT_EQ(nearest(10), "Sensor@7.9");
    Steps(30);
    const float y = body->position().y;
    ASSERT_LT(y, 9);
    EXPECT_EQ(nearest(y), "Sensor@7.9") << "the trigger rode down with its body";
    EXPECT_EQ(nearest(10), "none");

    body->transform().SetPosition({0, 20, 30});
    EXPECT_EQ(nearest(20), "Sensor@27.9");
    sensor->transform().SetLocalPosition({0, 0, -6});
    EXPECT_EQ(nearest(20), "Sensor@23.9") << "moved again after a query";
    box->SetEnabled(false);
    EXPECT_EQ(nearest(20), "Body@29.5");
    StaticBox("Gate", {0, 20, 5}, {2, 2, 0.2f});
    EXPECT_EQ(nearest(20), "Gate@4.9") << "arrived since the last step";
}

// Queries re-read the world only when something physics watches has moved:
// a collider's own transform, one above it, and, after a reparent, its new
// parents. Moves of anything else change nothing they see.
TEST_F(RaycastTest, RaysBetweenStepsFollowWhatCarriesAColliderAfterAReparent) {
    GameObject* cart = Object("Cart", {0, 0, 10});
    GameObject* door = StaticBox("Door", {0, 0, 0}, {4, 4, 1});
    door->transform().SetParent(&cart->transform(), false);
    GameObject* trolley = Object("Trolley", {0, 0, 40});
    Object("Label", {0, 0, 5})->transform().SetPosition({0, 0, 6});
    auto distance = [&] {
        RaycastHit hit;
        return world->Raycast({0, 0, 0}, {0, 0, 1}, 100, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 9.5f, 1e-4f);
    cart->transform().SetPosition({0, 0, 20});
    EXPECT_NEAR(distance(), 19.5f, 1e-4f) << "its parent moved";
    door->transform().SetParent(&trolley->transform(), false);
    EXPECT_NEAR(distance(), 39.5f, 1e-4f) << "moved to another parent";
    trolley->transform().SetPosition({0, 0, 60});
    EXPECT_NEAR(distance(), 59.5f, 1e-4f) << "its new parent moved";
}

// A step moves what its bodies carry: a kinematic body riding on a falling one is where its
// transform says at the next query, with nothing else moved since.
TEST_F(RaycastTest, RaysBetweenStepsSeeABodyCarriedByAnother) {
    Rigidbody* body = Body("Body", {0, 10, 10});
    GameObject* arm = Object("Arm", {0, 10, 6}, &body->gameObject());
    arm->AddComponent<BoxCollider>()->size = {2, 0.1f, 0.2f};
    arm->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(30);
    const float y = arm->transform().position().y;
    ASSERT_LT(y, 9);
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, y, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Arm");
    EXPECT_NEAR(hit.point.z, 5.9f, 1e-3f);
}

TEST_F(RaycastTest, TriangleMeshGroundAndBadMeshes) {
    GameObject* ramp = Object("Ramp");
    auto* mesh = ramp->AddComponent<MeshCollider>();
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 5, 5}, {-5, 5, 5}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);

    GameObject* broken = Object("Broken");
    broken->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 7});
    GameObject* loose = Object("Loose");
    loose->AddComponent<Rigidbody>();
    loose->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    Steps(2);
    EXPECT_TRUE(LogHas("'Broken': triangle 0 names a vertex that does not exist"));
    EXPECT_TRUE(LogHas("'Loose': a triangle mesh cannot move with a body"));
}

}  // namespace
}  // namespace physicstest
