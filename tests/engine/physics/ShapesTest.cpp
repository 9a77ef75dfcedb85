#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace physicstest {
namespace {

using ShapesTest = PhysicsTest;

// Every shape must rest where its geometry says, on the kilometres-wide water
// box too: margins and precision loss show up as floating or sinking.
TEST_F(ShapesTest, EachShapeRestsOnItsOwnSurface) {
    StaticBox("Water", {0, -0.5f, 0}, {2000, 1, 2000});
    struct Case {
        const char* name;
        float restY;
        float tolerance;
    };
    std::vector<std::pair<Case, GameObject*>> cases;
    auto add = [&](Case c, Vector3 at) {
        GameObject* g = Object(c.name, at);
        cases.push_back({c, g});
        return g;
    };
    add({"Box", 0.5f, 0.01f}, {700, 2, -20})->AddComponent<BoxCollider>();
    add({"Flat box", 0.05f, 0.01f}, {0, 1, 0})->AddComponent<BoxCollider>()->size = {2, 0.1f, 2};
    add({"Scaled box", 1.5f, 0.01f}, {20, 4, 0})->AddComponent<BoxCollider>();
    cases.back().second->transform().SetLocalScale({1, 3, 1});
    add({"Sphere", 0.5f, 0.01f}, {-300, 2, 500})->AddComponent<SphereCollider>();
    add({"Standing capsule", 1, 0.01f}, {3, 2, 7})->AddComponent<CapsuleCollider>();
    auto* lying = add({"Lying capsule", 0.5f, 0.01f}, {9, 2, 7})->AddComponent<CapsuleCollider>();
    lying->direction = 2;
    auto* hull = add({"Convex hull", 0.5f, 0.015f}, {-50, 2, 20})->AddComponent<MeshCollider>();
    hull->convex = true;
    hull->SetMesh({{-0.5f, -0.5f, -0.5f},
                   {0.5f, -0.5f, -0.5f},
                   {0.5f, -0.5f, 0.5f},
                   {-0.5f, -0.5f, 0.5f},
                   {0, 0.5f, 0}},
                  {});
    for (auto& [c, g] : cases) {
        // Round shapes would roll or topple; only their height is the point here.
        g->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    }
    Steps(200);
    for (auto& [c, g] : cases) {
        EXPECT_NEAR(g->transform().position().y, c.restY, c.tolerance) << c.name;
        EXPECT_LT(g->GetComponent<Rigidbody>()->velocity.magnitude(), 0.01f) << c.name;
    }
}

// Half a metre across at 25 to 30 m/s, a body moves more than its own size
// in a step: it must still stop at a wall 0.2 m thick, whatever its shape,
// its turn or where in the step it reaches the wall.
TEST_F(ShapesTest, FastSmallBodiesStopAtAThinWall) {
    world->SetGravity({0, 0, 0});
    struct Case {
        const char* name;
        bool sphere;
        float yaw;
    };
    for (Case c : {Case{"box", false, 0}, Case{"turned box", false, 30}, Case{"ball", true, 0}}) {
        int through = 0;
        for (int i = 0; i < 30; ++i) {
            GameObject* wall = StaticBox("Wall", {0, 0, 10}, {4, 4, 0.2f});
            GameObject* g = Object(c.name, {0, 0, 0.013f * static_cast<float>(i)});
            g->transform().SetEulerAngles({0, c.yaw, 0});
            if (c.sphere)
                g->AddComponent<SphereCollider>()->radius = 0.25f;
            else
                g->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            auto* rb = g->AddComponent<Rigidbody>();
            rb->velocity = {0, 0, 25 + 5 * static_cast<float>(i) / 29};
            Steps(40);
            through += rb->transform().position().z > 10;
            g->SetActive(false);
            wall->SetActive(false);
        }
        EXPECT_EQ(through, 0) << c.name << " went through the wall";
    }
}

}  // namespace
}  // namespace physicstest
