#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Template.h"
#include "game/traffic/MovingCar.h"
#include "game/traffic/WaterAITraffic.h"
#include "game/traffic/trafficcontrol.h"

namespace traffictest {
namespace {

using game::WaterAITraffic;

/// The shipped traffic templates on real water, with the garage's craft.
class TrafficTemplatesTest : public TrafficTest {
  protected:
    TrafficTemplatesTest() {
        GameObject* water = Object("Water", {0, -0.5f, 0});
        water->SetLayer(Layers::kWater);
        water->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    }
    GameObject* Copy(const std::string& asset, Vector3 at, float yaw) {
        auto t = engine->resources().Get<Template>(asset);
        if (!t) {
            ADD_FAILURE() << "no template " << asset;
            return nullptr;
        }
        return engine->Instantiate(*t, at, Quaternion::Euler(0, yaw, 0));
    }
    /// A boat of the levels on a path straight ahead along +z.
    WaterAITraffic& Boat(const std::string& kind, Vector3 at) {
        GameObject* path = Object("Path");
        Object("Far", {at.x, at.y, 400}, path);
        GameObject* boat = Copy("templates/race/Traffic" + kind, at, 0);
        auto* ai = boat->GetComponent<WaterAITraffic>();
        ai->PathGroup = path;
        return *ai;
    }
};

// The boats ride at the height where all three rays meet a craft's hull, and a
// craft running into one is a contact with the player.
TEST_F(TrafficTemplatesTest, AWorkBoatBrakesForTheCraftAheadAndFeelsItsContact) {
    WaterAITraffic& boat = Boat("WorkBoat", {0, 0.4f, 0});
    GameObject* craft = Copy("resources/PlayerVehicles/Speeder", {0, 0.3f, 14}, 180);
    Run(0.5f);
    ASSERT_FALSE(boat.ApplyBrakes) << "nothing within reach yet";
    craft->GetComponent<Rigidbody>()->velocity = {0, 0, -4};
    bool braked = false, seenAhead = false;
    for (int frame = 0; frame < 240 && !boat.Colliding; ++frame) {
        Frames(1);
        braked |= boat.ApplyBrakes;
        seenAhead |= boat.PlayerAhead;
    }
    EXPECT_TRUE(braked);
    EXPECT_TRUE(seenAhead);
    EXPECT_TRUE(boat.Colliding);
    EXPECT_TRUE(boat.stop);
    for (const char* kind : {"Ferry", "FishingBoat"})
        EXPECT_NE(engine->resources().Get<Template>(std::string("templates/race/Traffic") + kind),
                  nullptr);
}

// Passing through a traffic gate, the ferry's crowd controller switches the group once.
TEST_F(TrafficTemplatesTest, TheFerrySwitchesAGroupAsItPassesAGate) {
    GameObject* group = Object("Fleet");
    GameObject* gate = Object("Gate", {0, 2, 40});
    auto* zone = gate->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {16, 6, 3};
    gate->AddComponent<game::trafficcontrol>()->TrafficCars = group;
    WaterAITraffic& ferry = Boat("Ferry", {0, 0.4f, 0});
    ferry.currentSpeed = ferry.carSpeed;
    Run(20);
    ASSERT_GT(ferry.transform().position().z, 60) << "through the gate and beyond";
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(TrafficTemplatesTest, TheJetSkiDecidesItsOwnArrival) {
    GameObject* ski = Copy("templates/race/TrafficJetSki", {0, 0, 0}, 0);
    EXPECT_EQ(ski->GetComponent<game::MovingCar>()->Player.get(), ski);
}

}  // namespace
}  // namespace traffictest
