#include <gtest/gtest.h>

#include <vector>

#include "TrafficFixture.h"
#include "engine/math/Quaternion.h"
#include "game/traffic/WaterAITraffic.h"

namespace traffictest {
namespace {

using game::WaterAITraffic;

class WaterAITrafficTest : public TrafficTest {
  protected:
    /// A traffic boat: a hull 2 long reaching from below the water line to 1.3 up,
    /// on a kinematic body or none, its brake light and headlight off.
    WaterAITraffic& Boat(Vector3 at, float yaw, bool body = true) {
        GameObject* root = Object("Boat", at);
        root->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        root->SetTag("AITraffic");
        GameObject* hull = Object("Hull", at + Vector3{0, 0.5f, 0}, root);
        hull->SetTag("AITraffic");
        hull->AddComponent<BoxCollider>()->size = {1.6f, 1.6f, 2};
        if (body) root->AddComponent<Rigidbody>()->isKinematic = true;
        brakeLight = Object("BreakLight", at, root);
        brakeLight->SetActive(false);
        headlight = Object("Headlight", at, root);
        headlight->SetActive(false);
        auto* ai = root->AddComponent<WaterAITraffic>();
        ai->PlayerTag = "Player";
        ai->AITrafficTag = "AITraffic";
        ai->BreakLight = brakeLight;
        ai->Headlight = headlight;
        return *ai;
    }
    /// A waypoint group for the boat: one child per point.
    GameObject* Path(WaterAITraffic& ai, const std::vector<Vector3>& points) {
        GameObject* group = Object("Path");
        for (size_t k = 0; k < points.size(); ++k)
            Object("W" + std::to_string(k), points[k], group);
        ai.PathGroup = group;
        return group;
    }
    static void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
    }
    float Yaw(const WaterAITraffic& ai) { return ai.transform().eulerAngles().y; }

    GameObject* brakeLight = nullptr;
    GameObject* headlight = nullptr;
};

// The side origins are offset along the world's z axis, not the boat's: with
// SensorOrigin 0 they sit 1.7 behind and ahead of the boat in world z whatever
// its heading; the forward and sideways offsets do turn with the boat.
TEST_F(WaterAITrafficTest, RayOriginsOffsetAlongTheWorldZAxis) {
    const Vector3 p{10, 0, -4};
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 37.0f}) {
        Fresh();
        WaterAITraffic& ai = Boat(p, yaw);
        Frames(1);
        const std::string at = "heading " + std::to_string(yaw);
        ExpectNear(ai.MiddleRayCastposition, p + Vector3{0, 1, 0}, at);
        ExpectNear(ai.LeftRayCastPosition, p - Vector3{0, 0, 1.7f}, at);
        ExpectNear(ai.RightRaycastPostion, p + Vector3{0, 1, 1.7f}, at);
    }
    Fresh();
    WaterAITraffic& ai = Boat(p, 90);
    ai.SensorOrigin = 2;
    ai.SensorHeight = 0.5f;
    Frames(1);
    // Facing +x, the boat's right is -z.
    ExpectNear(ai.MiddleRayCastposition, p + Vector3{2, 0.5f, 0}, "forward offset");
    ExpectNear(ai.LeftRayCastPosition, p + Vector3{0, 0, -2 - 1.7f}, "right offset");
    ExpectNear(ai.RightRaycastPostion, p + Vector3{0, 0.5f, -2 + 1.7f}, "right offset, up");
}

// What lies ahead decides the braking, the player flag and whether pending horn
// and headlight calls survive: only the player and other traffic brake the
// boat, and anything else in front (a buoy) leaves flag and calls alone.
TEST_F(WaterAITrafficTest, WhatIsAheadDecidesBrakingAndTheSignals) {
    struct Case {
        const char* what;
        const char* tag;
        float ahead;  // centre of a box 1 wide, 0 for nothing
        bool brakes, playerAhead, signalsKept;
    };
    const Case cases[] = {
        {"player at 5", "Player", 5, true, true, true},
        {"player at 7", "Player", 7, false, false, false},
        {"traffic at 4", "AITraffic", 4, true, false, false},
        {"buoy at 3", "Untagged", 3, false, true, true},
        {"open water", "", 0, false, false, false},
    };
    for (const Case& c : cases) {
        Fresh();
        WaterAITraffic& ai = Boat({0, 0, 0}, 90);
        Path(ai, {{500, 0, 0}});
        if (c.ahead > 0) Box("Ahead", {c.ahead, 0.5f, 0}, {1, 2, 1}, c.tag);
        Frames(1);
        ai.PlayerAhead = true;
        ai.Invoke("HornPlay", 5);
        ai.Invoke("HeadlightOn", 5);
        Frames(1);
        EXPECT_EQ(ai.ApplyBrakes, c.brakes) << c.what;
        EXPECT_EQ(brakeLight->activeSelf(), c.brakes) << c.what;
        EXPECT_EQ(ai.PlayerAhead, c.playerAhead) << c.what;
        EXPECT_EQ(ai.IsInvoking("HornPlay"), c.signalsKept) << c.what;
        EXPECT_EQ(ai.IsInvoking("HeadlightOn"), c.signalsKept) << c.what;
    }
}

TEST_F(WaterAITrafficTest, BrakingKeepsNinetyPercentOfTheSpeedAFrame) {
    WaterAITraffic& ai = Boat({0, 0, 0}, 90);
    Path(ai, {{500, 0, 0}});
    GameObject* player = PlayerBox({4, 0.5f, 0});
    Frames(1);
    ai.currentSpeed = 0.3f;
    Frames(1);
    EXPECT_NEAR(ai.currentSpeed, 0.27f, 1e-6f);
    Frames(1);
    EXPECT_NEAR(ai.currentSpeed, 0.243f, 1e-6f);
    EXPECT_TRUE(brakeLight->activeSelf());

    player->SetActive(false);
    const float x = ai.transform().position().x;
    Frames(1);
    // Picking up again is fifteen times gentler: a factor of 0.1 / 15.
    const float expected = 0.243f + (0.3f - 0.243f) * (0.1f / 15);
    EXPECT_NEAR(ai.currentSpeed, expected, 1e-6f);
    EXPECT_FALSE(brakeLight->activeSelf());
    EXPECT_NEAR(ai.transform().position().x, x + expected / 60, 1e-5f);
}

// The waypoints are every object below the group, a parent before its children;
// past the last one the boat jumps to the restart waypoint and keeps its heading.
TEST_F(WaterAITrafficTest, PastTheLastWaypointTheBoatJumpsToTheRestartPoint) {
    WaterAITraffic& ai = Boat({0, 0, 0}, 90);
    GameObject* group = Path(ai, {{0, 0, 30}, {20, 0, 30}, {20, 0, 0}});
    Object("W1a", {40, 0, 30}, group->Find("W1"));
    ai.RestartingPoint = 1;
    Frames(1);
    std::vector<std::string> names;
    for (auto& w : ai.path) names.push_back(w->name());
    EXPECT_EQ(names, (std::vector<std::string>{"W0", "W1", "W1a", "W2"}));

    ai.currentPathObject = 3;
    ai.transform().SetPosition({20.5f, 0, 0.5f});
    const float yaw = Yaw(ai);
    Frames(1);
    EXPECT_EQ(ai.currentPathObject, 1);
    ExpectNear(ai.transform().position(), {20, 0, 30}, "at the restart waypoint");
    EXPECT_NEAR(Yaw(ai), yaw, 1e-3f) << "standing on a waypoint gives no heading";
    Frames(1);
    EXPECT_EQ(ai.currentPathObject, 2) << "and on toward the next";
}

// A boat without waypoints, or sent to a restart point outside its path, or without
// its brake light, stands where it is.
TEST_F(WaterAITrafficTest, ABoatThatCannotMoveStandsStill) {
    enum class Fault { NoPath, RestartOutside, NoBrakeLight };
    for (Fault fault : {Fault::NoPath, Fault::RestartOutside, Fault::NoBrakeLight}) {
        Fresh();
        WaterAITraffic& ai = Boat({0, 0, 0}, 0);
        ai.carSpeed = 5;
        if (fault != Fault::NoPath) Path(ai, {{0, 0, 0}, {0, 0, 40}});
        if (fault == Fault::RestartOutside) {
            ai.RestartingPoint = 7;
            ai.currentPathObject = 1;
            ai.transform().SetPosition({0, 0, 39.5f});
        }
        if (fault == Fault::NoBrakeLight) ai.BreakLight = nullptr;
        const Vector3 start = ai.transform().position();
        Frames(120);
        ExpectNear(ai.transform().position(), start, "fault " + std::to_string(int(fault)));
    }
}

TEST_F(WaterAITrafficTest, ContactWithThePlayerStopsItUntilSixSecondsAfterSeparation) {
    WaterAITraffic& ai = Boat({0, 0, 0}, 0);
    GameObject* player = PlayerBox({0, 0.5f, -3});
    Collider& boatHull = *ai.gameObject().Find("Hull")->GetComponent<Collider>();
    Collider& craft = *player->GetComponent<Collider>();
    Frames(1);
    ASSERT_TRUE(world->InjectContact(craft, boatHull, {0, 0.5f, -1}, {0, 0, -1}));
    Frames(1);
    EXPECT_TRUE(ai.Colliding);
    EXPECT_TRUE(ai.stop);

    // While stopped, a frame with nothing ahead keeps the flag and the signals.
    ai.PlayerAhead = true;
    ai.Invoke("HornPlay", 30);
    ASSERT_TRUE(world->EndContact(craft, boatHull));
    Frames(1);
    EXPECT_FALSE(ai.Colliding);
    EXPECT_TRUE(ai.IsInvoking("StartMoving"));
    EXPECT_TRUE(ai.PlayerAhead);
    EXPECT_TRUE(ai.IsInvoking("HornPlay"));

    // Touching again before the release: the release waits another 6 s, and the
    // second separation schedules nothing more.
    Run(3);
    ASSERT_TRUE(world->InjectContact(craft, boatHull, {0, 0.5f, -1}, {0, 0, -1}));
    Run(3.5f);
    EXPECT_TRUE(ai.stop) << "still touching at the release";
    ASSERT_TRUE(world->EndContact(craft, boatHull));
    Run(1);
    EXPECT_TRUE(ai.stop);
    Run(4.4f);
    EXPECT_TRUE(ai.stop);
    Run(0.2f);
    EXPECT_FALSE(ai.stop) << "12 s after the first separation";
    EXPECT_FALSE(ai.IsInvoking("StartMoving"));
    Frames(1);
    EXPECT_FALSE(ai.PlayerAhead) << "nothing ahead and free again";
    EXPECT_FALSE(ai.IsInvoking("HornPlay"));
}

TEST_F(WaterAITrafficTest, HeadlightFlashesTwiceOverOneAndAHalfSecondsWithThePlayerAhead) {
    WaterAITraffic& ai = Boat({0, 0, 0}, 90);
    GameObject* player = PlayerBox({3, 0.5f, 0});
    Frames(1);
    ASSERT_TRUE(ai.PlayerAhead);
    ai.HeadlightOn();
    std::vector<bool> seen;
    // Looked at 0.02, 0.27, 0.57, 1.07, 1.57 and 2.07 s after the call.
    for (float t : {0.0f, 0.25f, 0.3f, 0.5f, 0.5f, 0.5f}) {
        Run(t);
        if (t == 0) Frames(1);
        seen.push_back(headlight->activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true, false, false}));

    player->SetActive(false);
    Frames(1);
    ASSERT_FALSE(ai.PlayerAhead);
    ai.HeadlightOn();
    Frames(1);
    EXPECT_FALSE(headlight->activeSelf()) << "no player ahead, no flash";
}

// The side ray of a boat heading +z starts behind its stern and runs through
// its own hull: the boat must not brake for itself, with or without a body.
TEST_F(WaterAITrafficTest, TheRaysDoNotSeeTheBoatsOwnHull) {
    for (bool body : {true, false}) {
        Fresh();
        WaterAITraffic& ai = Boat({0, 0, 0}, 0, body);
        Path(ai, {{0, 0, 200}});
        ai.carSpeed = 3;
        Frames(2);
        EXPECT_FALSE(ai.ApplyBrakes) << (body ? "on a body" : "bare colliders");
        Run(1);
        EXPECT_GT(ai.currentSpeed, 0.5f);
    }
}

// Toward a waypoint high above, the look rotation is pitched up: with its x and z
// zeroed it is no longer of unit length, and the turn would come out short.
TEST_F(WaterAITrafficTest, TheYawOnlyTurnIsTakenFromAUnitRotation) {
    WaterAITraffic& ai = Boat({0, 0, 0}, 0);
    // 60 degrees up toward +x; a turn factor of one half at 60 frames a second.
    Path(ai, {{10, 17.3205f, 0}});
    ai.damping = 30;
    ai.carSpeed = 0;
    Frames(1);
    EXPECT_NEAR(Yaw(ai), 45, 0.05f);
    const Vector3 e = ai.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

}  // namespace
}  // namespace traffictest
