/*
 * Runs the turning components for a set number of frames and compares the resulting world rotation
 * with one worked out by hand. One component writes world angles outright, while the other two add
 * a turn about the object's own axes, by scaled time or by frame. Start poses are tilted so that a
 * mix-up of axes shows.
 */
#include "SceneryFixture.h"
#include "game/scenery/Rotate.h"
#include "game/scenery/RotatingTyres.h"
#include "game/scenery/RotationScript.h"

namespace scenerytest {
namespace {

// Compares the angle between the two rotations, since different Euler angles can describe the same
// pose.
void ExpectRotation(Quaternion got, Quaternion want, const char* what = "") {
    EXPECT_LT(Quaternion::Angle(got, want), 0.05f) << what;
}

class RotationTest : public SceneryTest {};

TEST_F(RotationTest, RotateTurnsAboutTheVerticalKeepingItsStartTiltAndOverridingOthers) {
    GameObject* parent = Object("Pole");
    parent->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    GameObject* sign = Object("Sign", {}, parent);
    sign->transform().SetRotation(Quaternion::Euler(10, 40, 5));
    auto* r = sign->AddComponent<game::Rotate>();
    Run(1);
    // World angles, whatever the parent: 100 degrees a second about the vertical.
    ExpectRotation(sign->transform().rotation(), Quaternion::Euler(10, 140, 5), "after 1 s");
    EXPECT_NEAR(r->angle.y, 140, 0.01f);
    sign->transform().SetRotation(Quaternion::Euler(70, 0, 50));
    Frames(1);
    // The component works from the angle it keeps, not from the object's current pose: 140 plus
    // one frame of 100 / 60, about 1.67 degrees, with the first tilt of 10 and 5 restored.
    ExpectRotation(sign->transform().rotation(), Quaternion::Euler(10, 140 + 100.0f / 60, 5),
                   "another turn is overwritten");
}

TEST_F(RotationTest, TheTurnersTurnAboutTheirOwnAxes) {
    struct Case {
        const char* what;
        bool tyre;  // RotatingTyres, else RotationScript
        float timeScale;
        int frames;
        Vector3 turn;  // in the object's own axes
    };
    // 90 frames are 1.5 s, so 20 degrees a second gives 30, or 15 at half speed. The tyre counts
    // frames instead: 3 × 20 = 60, even at time scale 0.
    const Case cases[] = {
        {"up axis, 20 degrees a second", false, 1, 90, {0, 30, 0}},
        {"up axis, slowed by the time scale", false, 0.5f, 90, {0, 15, 0}},
        {"up axis, stopped under pause", false, 0, 90, {0, 0, 0}},
        {"tyre, 20 degrees a frame", true, 1, 3, {60, 0, 0}},
        {"tyre, whatever the time scale", true, 0, 3, {60, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Tipped over and turned, so own axes differ from the world's.
        const Quaternion start = Quaternion::Euler(0, 35, 90);
        GameObject* o = Object("Wheel");
        o->transform().SetRotation(start);
        if (c.tyre)
            o->AddComponent<game::RotatingTyres>();
        else
            o->AddComponent<game::RotationScript>();
        engine->time().SetTimeScale(c.timeScale);
        Frames(c.frames);
        // The turn stands on the right of the product, which applies it in the object's own axes;
        // the other order would turn it about the world's.
        ExpectRotation(o->transform().rotation(), start * Quaternion::Euler(c.turn));
    }
}

}  // namespace
}  // namespace scenerytest
