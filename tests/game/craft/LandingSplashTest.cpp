/*
 * A four-wheeled rig is held in the air for a chosen time and then set down, and the tests look
 * for a clone of the splash template. The splash component adds up its air time while the wheels
 * are up and clears it once they are down; a long enough flight that ends on water makes one
 * splash. The last test leaves the rig out and plays the shipped template by itself.
 */
#include "StuntFixture.h"
#include "WheelRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/craft/LandingSplash.h"

namespace stunttest {
namespace {

class LandingSplashTest : public StuntTest {
  protected:
    LandingSplashTest() {
        splash = std::make_shared<Template>(std::make_unique<GameObject>(*engine, "Splash"));
        // A landing stage beside the water, its deck 0.2 above it.
        GameObject* stage = engine->scene().CreateObject("Stage");
        // The box is 1 high and centred at -0.3, so its top is at 0.2.
        stage->transform().SetPosition({60, -0.3f, 0});
        stage->AddComponent<BoxCollider>()->size = {12, 1, 12};
    }
    /// A four-wheeled rig hanging in the air, yawed, with the splash component.
    LandingSplash& Rig(float yaw) {
        rig = WheelRig::Make(
            *engine, {0, 10, 0},
            {{-0.7f, 0, 1.3f}, {0.7f, 0, 1.3f}, {-0.7f, 0, -1.3f}, {0.7f, 0, -1.3f}});
        // The pitch of 8 degrees is there so that a splash copying the craft's whole rotation
        // would come out visibly tilted.
        rig.body->transform().SetRotation(Quaternion::Euler(8, yaw, 0));
        auto* ls = rig.body->gameObject().AddComponent<LandingSplash>();
        for (WheelCollider* w : rig.wheels) ls->wheels.push_back(w);
        ls->splashPrefab = splash;
        return *ls;
    }

    std::shared_ptr<Template> splash;
    WheelRig rig;
};

TEST_F(LandingSplashTest, OnlyALandingOnTheWaterAfterRealAirTimeSplashes) {
    struct Case {
        const char* what;
        float airTime;  // seconds hanging in the air first; 0: set down at once
        Vector3 landAt;
        bool splashes;
    };
    const Case cases[] = {
        {"a second in the air, down on the water", 1.0f, {0, 0.6f, 0}, true},
        {"a hop too short to count", 0.2f, {0, 0.6f, 0}, false},
        {"a second in the air, down on the stage", 1.0f, {60, 0.8f, 0}, false},
        {"set on the water and left there", 0.0f, {0, 0.6f, 0}, false},
    };
    for (const Case& c : cases) {
        LandingSplash& ls = Rig(30);
        // The rig hangs above the spot it will land on, so the stage case spends its air time at x
        // = 60 and not over open water.
        rig.Place({c.landAt.x, 10, 0}, true);
        Run(c.airTime);
        rig.Place(c.landAt, false);
        // The rotation is set again after placing, so the craft touches down with a known pitch of
        // 8 and yaw of 30 for the checks below.
        rig.body->transform().SetRotation(Quaternion::Euler(8, 30, 0));
        Run(0.1f);
        GameObject* s = engine->FindObject("Splash(Clone)");
        EXPECT_EQ(s != nullptr, c.splashes) << c.what;
        EXPECT_EQ(ls.airTime, 0) << c.what << ": the wheels are down";
        if (s) {
            // At a wheel's contact with the water, turned with the craft but not tilted.
            EXPECT_NEAR(s->transform().position().y, 0, 0.05f) << c.what;
            // The clone takes the craft's yaw of 30, while the next check demands that its up axis
            // be vertical despite the pitch of 8.
            EXPECT_NEAR(s->transform().eulerAngles().y, 30, 0.5f) << c.what;
            EXPECT_NEAR(Vector3::Dot(s->transform().up(), Vector3::up()), 1, 1e-4f) << c.what;
            // This pointer can be asked whether its object still exists, which the raw `s` cannot
            // once the clone is gone. The checks fall about 0.7 s and 0.9 s after the landing, on
            // either side of 0.8 s.
            Ptr<GameObject> alive = s;
            Run(0.6f);
            EXPECT_TRUE(alive) << c.what;
            Run(0.2f);
            EXPECT_FALSE(alive) << c.what << ": gone 0.8 s after the landing";
        }
        Run(1);
        EXPECT_EQ(engine->FindObject("Splash(Clone)"), nullptr) << c.what << ": only one splash";
        // The cases share one engine, so the old rig is switched off to keep its component from
        // adding splashes to the next case.
        rig.body->gameObject().SetActive(false);
    }
}

TEST_F(LandingSplashTest, WithoutATemplateALandingDoesNothing) {
    LandingSplash& ls = Rig(0);
    ls.splashPrefab = nullptr;
    rig.Place({0, 10, 0}, true);
    Run(1);
    // Air time is counted even without a template; the landing below still clears it to 0 and
    // simply makes no splash.
    EXPECT_GT(ls.airTime, 0.9f);
    rig.Place({0, 0.6f, 0}, false);
    Run(0.2f);
    EXPECT_EQ(ls.airTime, 0);
}

// The shipped splash is heard where it lands.
TEST_F(LandingSplashTest, TheLevelsSplashMakesItsSoundOnce) {
    auto shipped = engine->resources().Get<Template>("templates/race/Splash");
    ASSERT_TRUE(shipped);
    auto* audio = engine->service<AudioSystem>();
    ASSERT_TRUE(audio);
    // Clips started earlier are forgotten first, so the list compared below holds just what this
    // splash plays, and a second start of the clip would fail.
    audio->ClearStartedClips();
    GameObject* s = engine->Instantiate(*shipped, {5, 0, 5}, Quaternion::identity());
    Run(0.1f);
    EXPECT_EQ(audio->startedClips(), std::vector<std::string>{"splash"});
    const auto* source = s->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->spatialBlend, 1.0f) << "heard from where it happens";
}

}  // namespace
}  // namespace stunttest
