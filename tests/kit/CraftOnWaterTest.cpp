/*
 * Puts player and opponent craft on water and checks how they rest, accelerate, brake, reverse and
 * differ from one another, along with the control lock, repeatability and the messages for an
 * incomplete craft. Inputs are written to a craft's VehicleController, simulated time runs, and
 * the results are read from the body, the wheels, the controller and the log. Speeds and positions
 * are mostly held to bands, which leaves room for tuning, but the repeat run must match exactly.
 */
#include "KitFixture.h"

namespace kittest {
namespace {

const char* const kPlayerCraft[] = {"PlayerVehicles/Speeder", "PlayerVehicles/Rocket",
                                    "PlayerVehicles/Racer"};

using CraftOnWaterTest = KitTest;

TEST_F(CraftOnWaterTest, EveryCraftSettlesOnItsWheelsOnTheWater) {
    for (const char* name :
         {"PlayerVehicles/Speeder", "PlayerVehicles/Rocket", "PlayerVehicles/Racer",
          "Opponents/OpponentSpeeder", "Opponents/OpponentRocket", "Opponents/OpponentRacer"}) {
        // Starts 1 m up, so the springs have to absorb a real drop within the three seconds.
        GameObject* craft = Craft(name, {0, 1, 0});
        ASSERT_TRUE(craft) << name;
        Run(3);
        auto wheels = craft->GetComponentsInChildren<WheelCollider>();
        ASSERT_EQ(wheels.size(), 4u) << name;
        for (WheelCollider* w : wheels) {
            WheelHit hit;
            // Stops the test when a wheel has no contact, since the hit's collider is dereferenced
            // right after.
            ASSERT_TRUE(w->GetGroundHit(hit)) << name << " " << w->gameObject().name();
            EXPECT_EQ(hit.collider->gameObject().layer(), Layers::kWater);
            EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
            EXPECT_GT(hit.force, 0);
        }
        Vector3 p = craft->transform().position();
        EXPECT_NEAR(p.y, 0, 0.15f) << name;  // riding on the springs, not sunk or bouncing
        EXPECT_LT(Body(craft).velocity.magnitude(), 0.05f) << name;
        // An up vector of 0.999 allows a tilt of about 2.6 degrees.
        EXPECT_GT(craft->transform().up().y, 0.999f) << name;
        craft->SetActive(false);
    }
    EXPECT_FALSE(LogHas("Error")) << "templates load without complaints";
}

TEST_F(CraftOnWaterTest, GasBrakeAndReverseOnAComputerCraft) {
    GameObject* craft = Craft("Opponents/OpponentRacer");
    VehicleController& vc = Controller(craft);
    Run(1);
    vc.gasInput = 1;
    Run(4);
    float fast = vc.currentSpeed;
    EXPECT_GT(fast, 40);
    EXPECT_LT(fast, vc.maxSpeed);
    EXPECT_GT(craft->transform().position().z, 15);
    EXPECT_NEAR(craft->transform().position().x, 0, 0.5f) << "straight ahead";
    EXPECT_GE(vc.currentGear, 2);
    // This flag belongs to the class and not to one craft, so it is read with a single craft in
    // the scene.
    EXPECT_TRUE(VehicleController::fastForward);

    vc.gasInput = 0;
    vc.brakeInput = 1;
    Run(4);
    EXPECT_LT(vc.currentSpeed, fast);
    EXPECT_FALSE(VehicleController::fastForward);
    // The brake input is still held: once the craft has stopped, the same input drives it
    // backwards.
    Run(6);  // stopped, then backing up
    EXPECT_LT(Vector3::Dot(Body(craft).velocity, craft->transform().forward()), -1);
    EXPECT_EQ(vc.currentGear, -1);
    EXPECT_LE(vc.currentSpeed, vc.maxReverseSpeed + 1);
}

TEST_F(CraftOnWaterTest, CraftHandleDifferently) {
    struct Result {
        float topSpeed;
        float turn;  // heading change in degrees after two seconds of full lock
    };
    auto trial = [&](const char* name, float x) {
        GameObject* craft = Craft(name, {x, 0.3f, 0});
        VehicleController& vc = Controller(craft);
        vc.aiControlled = true;
        Run(1);
        vc.gasInput = 1;
        Run(20);
        // Top speed is stored before the gas is cut for the turn; the heading change is filled in
        // afterwards.
        Result r{vc.currentSpeed, 0};
        vc.gasInput = 0.3f;
        vc.steerInput = 1;
        float before = craft->transform().eulerAngles().y;
        Run(2);
        r.turn = Mathf::DeltaAngle(before, craft->transform().eulerAngles().y);
        craft->SetActive(false);
        return r;
    };
    // All three can start at x = 0 because each trial deactivates its craft before returning.
    Result speeder = trial(kPlayerCraft[0], 0);
    Result rocket = trial(kPlayerCraft[1], 0);
    Result racer = trial(kPlayerCraft[2], 0);
    EXPECT_GT(rocket.topSpeed, racer.topSpeed);
    EXPECT_GT(racer.topSpeed, speeder.topSpeed);
    for (Result r : {speeder, rocket, racer})
        EXPECT_GT(r.turn, 10) << "full right lock turns right";
    EXPECT_GT(speeder.turn, rocket.turn) << "the light craft turns tighter";
}

TEST_F(CraftOnWaterTest, ACraftThatMayNotBeControlledStaysPut) {
    GameObject* craft = Craft("Opponents/OpponentSpeeder");
    VehicleController& vc = Controller(craft);
    vc.canControl = false;
    vc.gasInput = 1;
    Run(3);
    EXPECT_LT(vc.currentSpeed, 1);
    // The gas was set while control was locked and is not written again, so lifting the lock alone
    // must set the craft moving.
    vc.canControl = true;
    Run(2);
    EXPECT_GT(vc.currentSpeed, 10);
}

TEST_F(CraftOnWaterTest, SameInputsSameRunBitForBit) {
    auto run = [] {
        // Each run builds its own engine, so nothing carries over from the first to the second.
        auto e = EngineOnWater();
        auto t = e->resources().Load<Template>("Opponents/OpponentRocket");
        GameObject* craft = e->Instantiate(*t, {0, 0.5f, 0}, Quaternion::Euler(0, 30, 0));
        auto* vc = craft->GetComponent<VehicleController>();
        for (int f = 0; f < 600; ++f) {
            vc->gasInput = 1;
            // One full swing takes about 314 frames, so 600 frames cover nearly two turns to each
            // side.
            vc->steerInput = std::sin(f * 0.02f);
            e->Step();
        }
        Vector3 p = craft->transform().position();
        Quaternion q = craft->transform().rotation();
        return std::vector<float>{p.x, p.y, p.z, q.x, q.y, q.z, q.w, vc->currentSpeed};
    };
    // The floats are compared without tolerance, so a difference in any one of position, rotation
    // or speed fails.
    EXPECT_EQ(run(), run());
}

TEST_F(CraftOnWaterTest, AControllerWithoutBodyIsReported) {
    GameObject* g = engine->scene().CreateObject("Broken");
    g->AddComponent<VehicleController>();
    // Both missing parts have to be logged; the report about the body must not cut off the one
    // about the wheels.
    Run(0.5f);
    EXPECT_TRUE(LogHas("VehicleController on 'Broken' needs a Rigidbody"));
    EXPECT_TRUE(LogHas("'Broken' has no wheels"));
}

}  // namespace
}  // namespace kittest
