/*
 * Checks the trigger that shows a hidden shark when the player's craft enters its zone. One test
 * calls the enter handler directly with colliders of different tags; the other drives a tagged
 * body through the zone, so physics makes the call, and then follows the splash below the shark
 * until it hides itself.
 */
#include "SceneryFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/scenery/DisableObjecta.h"
#include "game/scenery/shrkAnimationScript.h"

namespace scenerytest {
namespace {

using game::shrkAnimationScript;

class SharkTest : public SceneryTest {
  protected:
    SharkTest() {
        shark = Object("Shark");
        shark->SetActive(false);
        GameObject* zone = Object("SharkZone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        trigger = zone->AddComponent<shrkAnimationScript>();
        trigger->Shark = shark;
    }
    Collider& Entering(const std::string& tag) {
        GameObject* o = Object("Hull");
        o->SetTag(tag);
        return *o->AddComponent<BoxCollider>();
    }
    GameObject* shark = nullptr;
    shrkAnimationScript* trigger = nullptr;
};

TEST_F(SharkTest, ShowsTheSharkOnlyWhenThePlayersCraftEnters) {
    // The tag must match exactly, including the capital letter.
    for (const char* other : {"crate", "Untagged", "player", ""}) {
        trigger->OnTriggerEnter(Entering(other));
        EXPECT_FALSE(shark->activeSelf()) << other;
    }
    trigger->OnTriggerEnter(Entering("Player"));
    EXPECT_TRUE(shark->activeInHierarchy());
    trigger->OnTriggerEnter(Entering("Player"));
    EXPECT_TRUE(shark->activeInHierarchy()) << "shown stays shown";
}

TEST_F(SharkTest, ThePlayersCraftDrivingThroughShowsItAndItsSplashFor2Point5Seconds) {
    GameObject* splash = Object("Splash", {}, shark);
    // The splash sits below an inactive shark, so its 2.5 s count from the moment the shark
    // appears and not from the start of the scene.
    splash->AddComponent<game::DisableObjecta>();
    Rigidbody* craft = Ball("PlayerCraft", {0, 0, -6});
    craft->gameObject().SetTag("Player");
    craft->velocity = {0, 0, 6};
    // At 6 m/s the craft has covered 3 m and is still at z = -3.
    Run(0.5f);
    EXPECT_FALSE(shark->activeSelf()) << "not yet there";
    while (!shark->activeSelf() && Now() < 2) Frames(1);
    ASSERT_TRUE(shark->activeSelf());
    const double shown = Now();
    EXPECT_TRUE(splash->activeInHierarchy());
    // The two times, 2.4 and 2.55 s, enclose the expected 2.5 s with a few frames to spare.
    RunUntil(shown + 2.4);
    EXPECT_TRUE(splash->activeInHierarchy());
    RunUntil(shown + 2.55);
    EXPECT_FALSE(splash->activeSelf()) << "the splash is over";
    EXPECT_TRUE(shark->activeSelf()) << "the shark stays";
}

}  // namespace
}  // namespace scenerytest
