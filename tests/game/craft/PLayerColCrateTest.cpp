/*
 * Drives a craft into a floating box and checks whether the box breaks, where the sparks appear
 * and whether the device vibrates. Box makes the obstacle, the fixture's Craft makes the craft and
 * points body at its rigid body, and a test then sets that body's speed and runs frames until the
 * hit is past. One engine serves a whole table of cases, so stored setting, vibration count and
 * positions are set anew for each.
 */
#include <optional>

#include "StuntFixture.h"

namespace stunttest {
namespace {

class PLayerColCrateTest : public StuntTest {
  protected:
    PLayerColCrateTest() {
        // The prototype is built directly, not through the scene, and handed over to the template;
        // a hit makes a copy that goes by the name "Sparks(Clone)".
        auto proto = std::make_unique<GameObject>(*engine, "Sparks");
        sparks = std::make_shared<Template>(std::move(proto));
    }
    /// A box floating on the water in the craft's path.
    GameObject* Box(Vector3 at, const std::string& tag, bool withBody) {
        GameObject* o = engine->scene().CreateObject("Box");
        o->SetTag(tag);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>();
        if (withBody) o->AddComponent<Rigidbody>()->mass = 20;
        return o;
    }

    std::shared_ptr<Template> sparks;
};

// The craft skims at 10 m/s into a box 12 m ahead; only a crate with a body breaks.
TEST_F(PLayerColCrateTest, ACrateBreaksWithSparksAlongTheContactNormalAndAVibrationOnlyWhenAskedFor) {
    struct Case {
        const char* what;
        const char* tag;
        bool withBody;
        std::optional<const char*> vibration;  // nothing: the key is not stored
        bool breaks;
        int vibrations;
    };
    const Case cases[] = {
        {"crate, vibration on", "crate", true, "True", true, 1},
        {"crate, vibration off", "crate", true, "False", true, 0},
        {"crate, no vibration stored", "crate", true, std::nullopt, true, 0},
        {"crate, vibration in lower case", "crate", true, "true", true, 0},
        {"crate without a body", "crate", false, "True", false, 0},
        {"box that is no crate", "Untagged", true, "True", false, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        x += 20;
        // The store outlives a case, so the key has to be deleted where none is wanted, or the
        // previous row's value would still count.
        if (c.vibration)
            engine->store().SetString("Vibration", *c.vibration);
        else
            engine->store().DeleteKey("Vibration");
        engine->device().ClearVibrations();
        PLayerCol& pc = Craft({x, 0.5f, 0});
        pc.Metal_effectPrefab = sparks;
        body->useGravity = false;
        Ptr<GameObject> box = Box({x, 0.5f, 12}, c.tag, c.withBody);
        Frames(1);
        body->velocity = {0, 0, 10};
        // The nose starts at 1.8 m and the box's face is at 11.5 m, so 9.7 m at 10 m/s takes about
        // 58 frames; 90 leave room, and also end the wait for a box that stays.
        int frames = 0;
        while (box && frames++ < 90) Frames(1);
        EXPECT_EQ(!box, c.breaks) << c.what;
        EXPECT_EQ(engine->device().vibrations(), c.vibrations) << c.what;
        GameObject* effect = engine->FindObject("Sparks(Clone)");
        if (!c.breaks) {
            EXPECT_EQ(effect, nullptr) << c.what;
            if (box) box->SetActive(false);
        } else if (!effect) {
            ADD_FAILURE() << c.what << ": no sparks";
        } else {
            // The craft's nose meets the crate's face, and the sparks fly back toward the craft.
            const Vector3 at = effect->transform().position();
            EXPECT_NEAR(at.x, x, 0.8f) << c.what;
            EXPECT_NEAR(at.z, 11.5f, 0.6f) << c.what;
            // A dot product above 0.95 keeps the sparks' up axis within about 18 degrees of
            // straight back.
            EXPECT_GT(Vector3::Dot(effect->transform().up(), {0, 0, -1}), 0.95f) << c.what;
            Ptr<GameObject> alive = effect;
            Run(0.4f);
            EXPECT_TRUE(alive) << c.what;
            Run(0.1f);
            EXPECT_FALSE(alive) << c.what << ": gone 0.45 s after the hit";
        }
        pc.gameObject().SetActive(false);
    }
}

TEST_F(PLayerColCrateTest, WithoutASparkTemplateTheCrateStillBreaksAndVibrates) {
    engine->store().SetString("Vibration", "True");
    Craft({0, 0.5f, 0});
    body->useGravity = false;
    Ptr<GameObject> crate = Box({0, 0.5f, 6}, "crate", true);
    Frames(1);
    body->velocity = {0, 0, 10};
    // The crate's face is 3.7 m from the nose, about 0.37 s away at 10 m/s, so one second covers
    // the hit.
    Run(1.0f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(engine->device().vibrations(), 1);
}

}  // namespace
}  // namespace stunttest
