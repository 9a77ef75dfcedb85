#include <gtest/gtest.h>

#include <vector>

#include "TrafficFixture.h"
#include "game/traffic/trafficcontrol.h"

namespace traffictest {
namespace {

using TrafficControlTest = TrafficTest;

// Each entry of a crowd controller switches the group, but only the first one in:
// a second controller entering before one has left changes nothing.
TEST_F(TrafficControlTest, OneSwitchPerEntryWhileAControllerIsInside) {
    GameObject* group = Object("TrafficGroup");
    GameObject* gate = Object("Gate");
    auto* zone = gate->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    auto* control = gate->AddComponent<game::trafficcontrol>();
    control->TrafficCars = group;
    Collider& a =
        *Box("ControllerA", {50, 0, 0}, {1, 1, 1}, "crowdcontroller")->GetComponent<Collider>();
    Collider& b =
        *Box("ControllerB", {60, 0, 0}, {1, 1, 1}, "crowdcontroller")->GetComponent<Collider>();
    Collider& player = *Box("Craft", {70, 0, 0}, {1, 1, 1}, "Player")->GetComponent<Collider>();
    Frames(1);

    std::vector<bool> seen;
    auto step = [&](bool enter, Collider& who) {
        ASSERT_TRUE(world->InjectTrigger(enter, who, *zone));
        seen.push_back(group->activeSelf());
    };
    step(true, player);  // not a crowd controller
    step(true, a);
    step(true, b);  // one is inside already
    step(false, a);
    step(false, b);
    step(true, b);
    step(false, b);
    step(true, a);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, false, true, true, false}));
    EXPECT_TRUE(control->trig) << "A is inside";
}

}  // namespace
}  // namespace traffictest
