/*
 * Drives the player craft over water in fixed steps and judges their handling by numbers: top
 * speed, steering lock, slip angle, a handbrake slide and a ramp jump. A test places a craft, sets
 * gas, steering or handbrake, steps the engine, and reads back body velocity, transform and wheel
 * contacts. An input stays in force until it is overwritten, so the order of writes and runs is
 * what makes up a manoeuvre. Where several craft share one engine, each is deactivated before the
 * next starts from the same spot.
 */
#include "KitFixture.h"
#include "engine/physics/MeshCollider.h"

namespace kittest {
namespace {

const char* const kPlayerCraft[] = {"PlayerVehicles/Speeder", "PlayerVehicles/Rocket",
                                    "PlayerVehicles/Racer"};

// Each player craft on a long run of water, driven by the computer's inputs.
class CraftHandlingTest : public KitTest {
  protected:
    // Setting aiControlled lets the tests write the controller's inputs directly; the ramp jump
    // leaves it alone and drives through the input axis. The second of running lets the craft
    // settle from its 0.3 m drop before anything is measured.
    GameObject* Launch(const char* name, Vector3 at = {0, 0.3f, -900}) {
        GameObject* craft = Craft(name, at);
        Controller(craft).aiControlled = true;
        Run(1);
        return craft;
    }
    // Adds up the contact flags as 0 or 1, so 4 means all wheels down and 0 means fully airborne.
    int GroundedWheels(GameObject* craft) const {
        int n = 0;
        for (WheelCollider* w : craft->GetComponentsInChildren<WheelCollider>()) n += w->isGrounded;
        return n;
    }
    /// Degrees between where the craft points and where it goes, on the water plane.
    static float Slip(GameObject* craft) {
        // Leaving out y keeps bobbing and pitch from counting as slip. Pointing along +z while
        // moving at (1, 0, 10) gives about 5.7 degrees.
        Vector3 v = craft->GetComponent<Rigidbody>()->velocity;
        Vector3 f = craft->transform().forward();
        return Vector3::Angle({v.x, 0, v.z}, {f.x, 0, f.z});
    }
};

TEST_F(CraftHandlingTest, TopSpeedIsTheControllersAndSteeringNarrowsWithSpeed) {
    for (const char* name : kPlayerCraft) {
        GameObject* craft = Launch(name);
        VehicleController& vc = Controller(craft);
        vc.gasInput = 0.4f;
        vc.steerInput = 1;
        Run(3);
        float slowLock = vc.frontLeftWheel->steerAngle;
        // Radius of the circle from speed over yaw rate: 10 m/s at 0.5 rad/s is a 20 m circle. The
        // absolute value makes the turning direction irrelevant.
        float slowRadius =
            Body(craft).velocity.magnitude() / std::fabs(Body(craft).angularVelocity.y);
        // Without this reset the top speed run would begin with the heading and spin left over
        // from the slow circle.
        Body(craft).StopMotion();
        craft->transform().SetPositionAndRotation({0, 0.3f, -900}, Quaternion::identity());
        vc.steerInput = 0;
        vc.gasInput = 1;
        Run(15);
        EXPECT_GT(vc.currentSpeed, 0.9f * vc.maxSpeed) << name;
        EXPECT_LE(vc.currentSpeed, vc.maxSpeed) << name;
        vc.steerInput = 1;
        Run(1);
        float fastLock = vc.frontLeftWheel->steerAngle;
        float fastRadius =
            Body(craft).velocity.magnitude() / std::fabs(Body(craft).angularVelocity.y);
        // The wheel angle alone would not show that the path widens, so the circle really
        // travelled is compared as well.
        EXPECT_LT(fastLock, slowLock * 0.6f) << name;
        EXPECT_GT(fastRadius, slowRadius * 4) << name;

        // A lower limit on the same craft is its new top speed.
        Body(craft).StopMotion();
        craft->transform().SetPositionAndRotation({0, 0.3f, -900}, Quaternion::identity());
        vc.steerInput = 0;
        // Changed on a craft that is already running, so the controller has to pick up the new
        // limit without a relaunch.
        vc.maxSpeed = 60;
        Run(10);
        EXPECT_LE(vc.currentSpeed, 60) << name;
        EXPECT_GT(vc.currentSpeed, 0.9f * 60) << name;
        craft->SetActive(false);
    }
}

// `maxSpeed` is in km/h: showing miles per hour changes the read-out, not
// how fast the craft goes, how its gears change or how far it steers.
TEST_F(CraftHandlingTest, TopSpeedGearAndSteeringDoNotDependOnTheUnitShown) {
    struct Top {
        // Here kmh comes from the body's velocity and is independent of the read-out, while shown
        // is whatever the controller displays in the chosen unit.
        float limit, kmh, shown, steer;
        int gear;
    };
    auto drive = [&](SpeedUnit unit) {
        VehicleSettings::speedUnit = unit;
        GameObject* craft = Launch("PlayerVehicles/Racer");
        VehicleController& vc = Controller(craft);
        vc.gasInput = 1;
        Run(15);
        vc.steerInput = 1;
        // Full lock is held for a tenth of a second only, so that speed, gear and steering are all
        // sampled close to top speed.
        Run(0.1f);
        Top t{vc.maxSpeed, Body(craft).velocity.magnitude() * 3.6f, vc.currentSpeed,
              vc.frontLeftWheel->steerAngle, vc.currentGear};
        craft->SetActive(false);
        return t;
    };
    Top kmh = drive(SpeedUnit::KMH);
    Top mph = drive(SpeedUnit::MPH);
    EXPECT_GT(mph.kmh, 0.9f * mph.limit);
    // Were the limit applied to the displayed miles, the craft would run about 1.6 times too fast
    // and break this bound.
    EXPECT_LE(mph.kmh, mph.limit);
    EXPECT_NEAR(mph.kmh, kmh.kmh, 0.01f * kmh.limit);
    // At 1.609344 km to the mile, a true 160.9 km/h has to show as about 100.
    EXPECT_NEAR(mph.shown, mph.kmh / 1.609344f, 0.5f);
    EXPECT_NEAR(mph.steer, kmh.steer, 0.1f);
    EXPECT_EQ(mph.gear, kmh.gear);
}

TEST_F(CraftHandlingTest, AHardTurnAtSpeedSlidesALittleAndStaysLevel) {
    for (const char* name : kPlayerCraft) {
        GameObject* craft = Launch(name);
        VehicleController& vc = Controller(craft);
        vc.gasInput = 1;
        Run(15);
        float lowest = 1, widest = 0, start = craft->transform().eulerAngles().y;
        int airborneFrames = 0;
        vc.steerInput = 1;
        for (int f = 0; f < 240; ++f) {
            engine->Step();
            // The y of the up vector is the cosine of the tilt, so the 0.97 demanded below allows
            // about 14 degrees.
            lowest = std::min(lowest, craft->transform().up().y);
            widest = std::max(widest, Slip(craft));
            // A single wheel off the water for a single frame is enough to fail the zero check at
            // the end.
            airborneFrames += GroundedWheels(craft) < 4;
        }
        EXPECT_GT(widest, 3) << name << ": a boat slides out in the turn";
        EXPECT_LT(widest, 20) << name << ": but does not spin";
        // DeltaAngle wraps across 360, so going from 350 to 60 degrees counts as 70. It is signed
        // and ends at 180, so the turn has to stay below half a circle.
        EXPECT_GT(Mathf::DeltaAngle(start, craft->transform().eulerAngles().y), 60) << name;
        EXPECT_GT(vc.currentSpeed, 0.6f * vc.maxSpeed) << name;
        // A slalom at full lock either way.
        for (int f = 0; f < 600; ++f) {
            // Changes sides every 45 frames, or 0.75 s: frames 0 to 44 steer left, 45 to 89 right.
            // The first swing therefore goes against the right turn the craft is still in.
            vc.steerInput = (f / 45) % 2 ? 1.0f : -1.0f;
            engine->Step();
            lowest = std::min(lowest, craft->transform().up().y);
            airborneFrames += GroundedWheels(craft) < 4;
        }
        EXPECT_GT(lowest, 0.97f) << name << ": no tipping over";
        EXPECT_EQ(airborneFrames, 0) << name << ": every wheel stays on the water";
        craft->SetActive(false);
    }
}

TEST_F(CraftHandlingTest, TheHandbrakeThrowsTheTailOut) {
    GameObject* craft = Launch("PlayerVehicles/Racer");
    VehicleController& vc = Controller(craft);
    vc.gasInput = 1;
    Run(8);
    vc.steerInput = 1;
    // The gas stays on. Within half a second the slip must pass 25 degrees, more than the 20 that
    // a plain hard turn may reach.
    vc.handbrakeInput = 1;
    float widest = 0;
    for (int f = 0; f < 30; ++f) {
        engine->Step();
        widest = std::max(widest, Slip(craft));
    }
    EXPECT_GT(widest, 25);
    EXPECT_GT(craft->transform().up().y, 0.97f);
}

// A jump ramp of static mesh: up 2.5 m over 12 m, then a sheer drop.
TEST_F(CraftHandlingTest, JumpsOffARampAndLandsOnItsWheels) {
    GameObject* ramp = engine->scene().CreateObject("Ramp");
    // The first two triangles form the slope, about 12 degrees, and the last two the upright wall
    // under the lip at z = 12.
    ramp->AddComponent<MeshCollider>()->SetMesh(
        {{-4, 0, 0}, {4, 0, 0}, {4, 2.5f, 12}, {-4, 2.5f, 12}, {-4, 0, 12}, {4, 0, 12}},
        {0, 2, 1, 0, 3, 2, 3, 4, 5, 3, 5, 2});
    // Vibration is switched on so that a count of zero at the end speaks for a soft landing and
    // not for a disabled setting.
    engine->store().SetString("Vibration", "True");
    for (const char* name : kPlayerCraft) {
        GameObject* craft = Craft(name, {0, 0.3f, -70});
        VehicleController& vc = Controller(craft);
        engine->input().SetAxis("Vertical", 1);  // the player's own gas
        engine->device().ClearVibrations();
        float launch = 0, peak = 0, lowest = 1, landedAt = -1;
        int air = 0, longestAir = 0;
        for (int f = 0; f < 60 * 10 && landedAt < 0; ++f) {
            engine->Step();
            int grounded = GroundedWheels(craft);
            // Taken on the first frame of each airborne stretch, so after a bounce it holds the
            // speed at the latest take-off.
            if (grounded == 0 && air == 0) launch = vc.currentSpeed;
            air = grounded == 0 ? air + 1 : 0;
            longestAir = std::max(longestAir, air);
            peak = std::max(peak, craft->transform().position().y);
            lowest = std::min(lowest, craft->transform().up().y);
            // Being past z = 20 keeps the small drop at the start, or wheels still on the ramp,
            // from passing as the landing.
            if (longestAir > 0 && grounded == 4 && craft->transform().position().z > 20)
                landedAt = static_cast<float>(f);
        }
        ASSERT_GE(landedAt, 0) << name << " never came down on all four wheels";
        EXPECT_GT(longestAir, 30) << name << ": half a second in the air at least";
        EXPECT_GT(peak, 3) << name << ": it rose above the lip";
        Run(2);
        EXPECT_EQ(GroundedWheels(craft), 4) << name;
        EXPECT_GT(lowest, 0.95f) << name << ": flew level";
        EXPECT_GT(craft->transform().up().y, 0.99f) << name;
        EXPECT_NEAR(craft->transform().position().y, 0, 0.15f) << name << ": back on the water";
        EXPECT_NEAR(craft->transform().position().x, 0, 1) << name << ": straight on";
        EXPECT_GT(vc.currentSpeed, 0.8f * launch) << name;
        EXPECT_EQ(engine->device().vibrations(), 0) << name << ": landing on water is no crash";
        engine->input().SetAxis("Vertical", 0);
        craft->SetActive(false);
    }
}

}  // namespace
}  // namespace kittest
