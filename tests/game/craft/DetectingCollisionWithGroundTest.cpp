/*
 * One wheel with the ground detector is moved between water, a landing stage and the air, while
 * the tests watch its spray objects and its two sets of tyre models. The detector acts on the
 * wheel's contact and on the vehicle's speed, so each step places the wheel, waits for the new
 * contact and then sets the speed. Results carry over from one step to the next, which is how the
 * steps in the air are checked.
 */
#include "StuntFixture.h"
#include "WheelRig.h"
#include "engine/render/MeshRenderer.h"
#include "game/craft/DetectingCollisionWithGround.h"

namespace stunttest {
namespace {

class DetectingCollisionWithGroundTest : public StuntTest {
  protected:
    DetectingCollisionWithGroundTest() {
        // A landing stage beside the water, its deck 0.3 above the surface.
        GameObject* stage = engine->scene().CreateObject("Stage");
        // The box is 1 high and centred at -0.2, so its top is at -0.2 + 0.5 = 0.3.
        stage->transform().SetPosition({50, -0.2f, 0});
        stage->AddComponent<BoxCollider>()->size = {10, 1, 10};
        rig = WheelRig::Make(*engine, {0, 0.6f, 0}, {{0, 0, 0}});
        GameObject& wheel = rig.wheels[0]->gameObject();
        // The detector sits on the wheel's own object and gets neither a wheel nor a vehicle here,
        // so that the last test can watch it find both.
        detector = wheel.AddComponent<DetectingCollisionWithGround>();
        for (int i = 0; i < 2; ++i) {
            GameObject* spray = engine->scene().CreateObject("Spray" + std::to_string(i), &wheel);
            spray->SetActive(false);
            detector->WaterParticles.push_back(spray);
        }
        for (int i = 0; i < 8; ++i)
            detector->Tyres.push_back(engine->scene()
                                          .CreateObject("Tyre" + std::to_string(i), &wheel)
                                          ->AddComponent<MeshRenderer>());
    }
    // Not the opposite of SprayHidden: with one spray shown and one hidden both return false, so a
    // half-switched pair fails either expectation.
    bool Spraying() const {
        return detector->WaterParticles[0]->activeSelf() && detector->WaterParticles[1]->activeSelf();
    }
    bool SprayHidden() const {
        return !detector->WaterParticles[0]->activeSelf() &&
               !detector->WaterParticles[1]->activeSelf();
    }
    /// The water models shown and the land models hidden, or the other way round.
    std::optional<bool> WaterModels() const {
        int water = 0, land = 0;
        for (int i = 0; i < 8; ++i) (i < 4 ? land : water) += detector->Tyres[i]->enabled();
        if (water == 4 && land == 0) return true;
        if (water == 0 && land == 4) return false;
        return std::nullopt;
    }

    WheelRig rig;
    DetectingCollisionWithGround* detector = nullptr;
};

TEST_F(DetectingCollisionWithGroundTest, OnTheWaterSprayAboveSpeedTenAndWaterModelsOnLandWheels) {
    // The stage position is 0.6 above its deck at 0.3, the same height the wheel has above the
    // water at 0.
    const Vector3 water{0, 0.6f, 0}, stage{50, 0.9f, 0}, air{0, 20, 0};
    struct Step {
        const char* what;
        Vector3 at;
        float speed;
        bool spray;
        bool waterModels;
    };
    // In the air nothing changes: the spray and the models stay as the last contact left them.
    for (const Step& s : {Step{"water at exactly 10", water, 10, false, true},
                          Step{"water just above 10", water, 10.01f, true, true},
                          Step{"water at 10 again", water, 10, false, true},
                          Step{"water, fast", water, 40, true, true},
                          Step{"in the air, stopped", air, 0, true, true},
                          Step{"the stage, fast", stage, 40, false, false},
                          Step{"in the air, fast", air, 40, false, false},
                          Step{"water, fast again", water, 40, true, true}}) {
        rig.Place(s.at, s.at.y > 10);
        Frames(2);  // the wheel reads its new ground in the next physics step
        // The speed must not change while the wheel still touches its old ground. In "in the air,
        // stopped", a speed of 0 set too early would put out the spray on the water, and the row
        // expects it to stay.
        rig.vehicle->currentSpeed = s.speed;
        Run(0.5f);
        EXPECT_EQ(rig.wheels[0]->isGrounded, s.at.y < 10) << s.what;
        EXPECT_TRUE(s.spray ? Spraying() : SprayHidden()) << s.what;
        EXPECT_EQ(WaterModels(), s.waterModels) << s.what;
    }
    // The last row ends on the water, so the stored hit must name the water again and not the
    // stage touched before it.
    EXPECT_EQ(detector->hit.collider->gameObject().layer(), Layers::kWater);
}

TEST_F(DetectingCollisionWithGroundTest, FindsItsWheelAndTheCraftsControllerWhenLeftEmpty) {
    EXPECT_EQ(detector->wc.get(), nullptr);
    Frames(1);
    EXPECT_EQ(detector->wc.get(), rig.wheels[0]);
    EXPECT_EQ(detector->vehicle.get(), rig.vehicle);
}

}  // namespace
}  // namespace stunttest
