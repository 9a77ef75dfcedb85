/*
 * Loads each player craft from the resources, puts it on water and steps its rider through the
 * poses 0 to 4. The pose is chosen through a static counter, not through the craft, so the test
 * writes the counter, lets the animator settle and then reads the animator's state, the place of
 * the rider's model and the turn of its torso. The suite runs once for each craft name listed at
 * the end.
 */
#include "CraftFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "game/craft/BoatRacerAnimationController.h"
#include "game/craft/RotatingPlayerCarTyre.h"

namespace crafttest {
namespace {

using Rider = BoatRacerAnimationController;

class PlayerCraftRiderTest : public CraftTest, public ::testing::WithParamInterface<const char*> {
  protected:
    GameObject* Craft() {
        GameObject* water = engine->scene().CreateObject("Water");
        water->SetLayer(Layers::kWater);
        water->transform().SetPosition({0, -0.5f, 0});
        water->AddComponent<BoxCollider>()->size = {400, 1, 400};
        auto t = engine->resources().Load<Template>(std::string("PlayerVehicles/") + GetParam());
        // An expectation, since GoogleTest's fatal assertions need a void function; a failed load
        // returns null, which the test itself stops on.
        EXPECT_NE(t, nullptr);
        return t ? engine->Instantiate(*t, {0, 0.3f, 0}, Quaternion::identity()) : nullptr;
    }
};

// Every garage craft carries a rider whose animator has a pose for each value of the
// shared counter, and whose model goes to the lean places; its propellers and flames are
// where the selector and the nitro look for them.
TEST_P(PlayerCraftRiderTest, TheRiderTakesEveryPoseOfTheCounter) {
    GameObject* craft = Craft();
    ASSERT_NE(craft, nullptr);
    Rider* rider = craft->GetComponentInChildren<Rider>();
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(rider->anim.get(), nullptr);
    ASSERT_NE(rider->costume.get(), nullptr);
    Animator& anim = *rider->anim;
    Run(1);

    std::vector<Quaternion> torso;
    for (int32_t pose : {0, 1, 2, 3, 4}) {
        Rider::counter = pose;
        // 0.3 s has to be enough for the cross-fade, as blending must be over before the torso is
        // read.
        Run(0.3f);
        std::string what = std::string(GetParam()) + ", pose " + std::to_string(pose);
        ASSERT_GE(anim.currentState(), 0) << what;
        EXPECT_EQ(anim.states[anim.currentState()].value, pose) << what;
        EXPECT_FALSE(anim.blending()) << what;
        Ptr<GameObject> place = pose == 2   ? rider->costumeleftpos
                                : pose == 3 ? rider->costumeRightpos
                                            : rider->costumeorigpos;
        // Only poses 0, 2 and 3 have their place compared: 0 with costumeorigpos, 2 with
        // costumeleftpos and 3 with costumeRightpos.
        if (pose != 1 && pose != 4) {
            EXPECT_NEAR(Vector3::Distance(rider->costume->transform().position(),
                                          place->transform().position()),
                        0, 1e-3)
                << what;
        }
        torso.push_back(rider->costume->transform().Find("Torso")->localRotation());
    }
    for (size_t i = 1; i < torso.size(); ++i)
        EXPECT_GT(Quaternion::Angle(torso[0], torso[i]), 10)
            << "pose " << i << " differs from idle";

    EXPECT_FALSE(craft->GetComponentsInChildren<RotatingPlayerCarTyre>().empty());
    // The search by tag covers the whole engine, so the root check below ties the flames to this
    // craft.
    GameObject* flames = engine->FindWithTag("nos");
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(&flames->transform().root(), &craft->transform());
}

INSTANTIATE_TEST_SUITE_P(Garage, PlayerCraftRiderTest,
                         ::testing::Values("Speeder", "Rocket", "Racer"));

}  // namespace
}  // namespace crafttest
