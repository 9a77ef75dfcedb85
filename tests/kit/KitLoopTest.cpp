#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "kit/Floater.h"
#include "kit/VehicleController.h"
#include "kit/WaypointDriver.h"

namespace kittest {
namespace {

using namespace engine;
using namespace kit;

const std::string kScene = std::string(WR_SOURCE_DIR) + "/tests/scenes/kit_loop.json";

/// What a run of the loop scene leaves behind: the craft's state as raw bits,
/// and how it went on the way.
struct LoopRun {
    std::vector<uint32_t> bits;
    int laps = 0;
    float lowestUp = 1;
    float highest = -1e9f, deepest = 1e9f;
};

// As `load tests/scenes/kit_loop.json` then `wait 20` in a script: one frame
// after the load, then 1200 frames of 1/60 s.
LoopRun DriveTheLoop() {
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    LoopRun r;
    if (!e->LoadSceneFile(kScene)) return r;
    e->ApplyPendingSceneLoad();
    GameObject* craft = e->FindObject("Craft");
    if (!craft) return r;
    for (int f = 0; f < 1201; ++f) {
        e->Step();
        if (f < 30) continue;  // settling from where the scene puts it
        r.lowestUp = std::min(r.lowestUp, craft->transform().up().y);
        r.highest = std::max(r.highest, craft->transform().position().y);
        r.deepest = std::min(r.deepest, craft->transform().position().y);
    }
    Vector3 p = craft->transform().position();
    Quaternion q = craft->transform().rotation();
    Vector3 v = craft->GetComponent<Rigidbody>()->velocity;
    for (float x : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z})
        r.bits.push_back(std::bit_cast<uint32_t>(x));
    r.laps = craft->GetComponent<WaypointDriver>()->laps;
    return r;
}

TEST(KitLoopScene, TheCraftLapsFromLoadAndEveryRunEndsOnTheSameBits) {
    LoopRun first = DriveTheLoop();
    ASSERT_EQ(first.bits.size(), 10u) << "the scene or its Craft did not load";
    EXPECT_GE(first.laps, 1);
    EXPECT_GT(first.lowestUp, 0.97f) << "upright all the way round";
    EXPECT_LT(first.highest, 0.2f) << "on the water, not jumping";
    EXPECT_GT(first.deepest, -0.3f);
    LoopRun second = DriveTheLoop();
    EXPECT_EQ(first.bits, second.bits);
    EXPECT_EQ(first.laps, second.laps);
}

// A race on the loop scene, loaded into `e`: the scene's craft and four more
// round the loop, with stacks of crates on the racing line for them to strike.
// Frames of exactly one fixed step, so the frame clock's phase plays no part.
std::vector<uint32_t> RaceOnTheLoop(Engine& e) {
    std::vector<uint32_t> bits;
    if (!e.LoadSceneFile(kScene)) return bits;
    e.ApplyPendingSceneLoad();
    GameObject* lead = e.FindObject("Craft");
    if (!lead) return bits;
    const auto loop = lead->GetComponent<WaypointDriver>()->waypoints;
    const int n = static_cast<int>(loop.size());
    auto at = [&](int i) { return loop[i % n]->transform().position(); };
    std::vector<Rigidbody*> bodies{lead->GetComponent<Rigidbody>()};
    const char* kinds[] = {"Opponents/OpponentSpeeder", "Opponents/OpponentRocket"};
    for (int i = 1; i < 5; ++i) {
        auto t = e.resources().Load<Template>(kinds[i % 2]);
        GameObject* c = e.Instantiate(*t, at(i) + Vector3{0, 0.3f, 0},
                                      Quaternion::LookRotation(at(i + 1) - at(i)));
        auto* d = c->AddComponent<WaypointDriver>();
        d->waypoints = loop;
        d->current = (i + 1) % n;
        bodies.push_back(c->GetComponent<Rigidbody>());
    }
    // Stacks of three crates on the water, half way along each leg.
    for (int k = 0; k < 24; ++k) {
        const float level = static_cast<float>(k % 3);
        const Vector3 mid = (at(k / 3) + at(k / 3 + 1)) * 0.5f;
        GameObject* crate = e.scene().CreateObject("Crate");
        crate->transform().SetPosition(mid + Vector3{0.3f * level, 0.5f + 1.05f * level, 0});
        crate->AddComponent<BoxCollider>();
        auto* rb = crate->AddComponent<Rigidbody>();
        rb->mass = 30;
        bodies.push_back(rb);
    }
    for (int f = 0; f < 900; ++f) e.Step(Time::kFixedDeltaTime);
    for (Rigidbody* b : bodies) {
        Vector3 p = b->transform().position();
        Quaternion q = b->transform().rotation();
        for (float x : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
            bits.push_back(std::bit_cast<uint32_t>(x));
    }
    return bits;
}

// A restart loads the race again into the same engine: the physics world
// must start it as fresh as a new process would.
TEST(KitLoopScene, ARaceLoadedAgainRunsAsInAFreshEngine) {
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    std::vector<uint32_t> first = RaceOnTheLoop(*e);
    ASSERT_EQ(first.size(), 29u * 7) << "the scene or its Craft did not load";
    std::vector<uint32_t> again = RaceOnTheLoop(*e);
    EXPECT_EQ(first, again);
    auto fresh = app::CreateGameEngine(o);
    EXPECT_EQ(first, RaceOnTheLoop(*fresh));
}

TEST(KitLoopScene, ADriverWithoutVehicleOrWaypointsSaysSo) {
    EngineOptions o;
    o.build = "";
    auto e = app::CreateGameEngine(o);
    e->scene().CreateObject("Alone")->AddComponent<WaypointDriver>();
    GameObject* lost = e->scene().CreateObject("Lost");
    lost->AddComponent<Rigidbody>();
    auto* vc = lost->AddComponent<VehicleController>();
    GameObject* gone = e->scene().CreateObject("Gone");
    auto* driver = lost->AddComponent<WaypointDriver>();
    driver->waypoints = {gone};
    vc->gasInput = 1;
    e->Destroy(gone);
    for (int f = 0; f < 10; ++f) e->Step();
    auto logged = [&](const std::string& text) {
        int n = 0;
        for (auto& l : e->log().lines()) n += l.text.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(logged("WaypointDriver on 'Alone' needs a VehicleController"), 1);
    EXPECT_EQ(logged("WaypointDriver on 'Lost': every waypoint is missing"), 1) << "said once";
    EXPECT_EQ(vc->gasInput, 0) << "with nowhere to go it lets go of the gas";
    EXPECT_EQ(driver->laps, 0);
    EXPECT_TRUE(vc->aiControlled) << "a scripted craft ignores the player's controls";
    driver->SetEnabled(false);
    EXPECT_FALSE(vc->aiControlled) << "handed back when the driver stops";

    auto* empty = e->scene().CreateObject("Empty");
    empty->AddComponent<Rigidbody>();
    empty->AddComponent<VehicleController>();
    empty->AddComponent<WaypointDriver>();
    e->Step();
    EXPECT_EQ(logged("WaypointDriver on 'Empty' has no waypoints"), 1);
}

// The benchmark's floating debris: dropped from above or pushed under, it
// comes to rest at its float depth, through a water collider it does not touch.
TEST(KitLoopScene, DebrisFloatsAtItsDepth) {
    auto e = EngineOnWater(100);
    e->service<PhysicsWorld>()->collisionMatrix().SetIgnore(9, Layers::kWater, true);
    std::vector<Rigidbody*> debris;
    for (float y : {3.0f, -2.0f}) {
        GameObject* d = e->scene().CreateObject("Debris");
        d->SetLayer(9);
        d->transform().SetPosition({y * 4, y, 0});
        d->AddComponent<BoxCollider>();
        debris.push_back(d->AddComponent<Rigidbody>());
        d->AddComponent<Floater>()->floatDepth = 0.4f;
    }
    float deepest = 0;
    for (int f = 0; f < 600; ++f) {
        e->Step();
        deepest = std::min(deepest, debris[0]->transform().position().y);
    }
    for (Rigidbody* rb : debris) {
        EXPECT_NEAR(rb->transform().position().y, -0.4f, 0.01f);
        EXPECT_LT(rb->velocity.magnitude(), 0.01f);
    }
    EXPECT_GT(deepest, -2.5f) << "damped: a drop from 3 m does not plunge deep";

    e->scene().CreateObject("Loose")->AddComponent<Floater>();
    e->Step();
    bool said = false;
    for (auto& l : e->log().lines())
        said |= l.text.find("Floater on 'Loose' needs a Rigidbody") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace kittest
