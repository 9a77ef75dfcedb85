/*
 * Checks the two markers that float over a racer, the name plate and the pointer: that they
 * follow, hide, face the camera and disappear with their racer. Each test makes a racer and a
 * marker by hand and links them through target. A plate also needs Initialize after its target is
 * set, while a pointer works from target alone. The tests then move, switch off or destroy the
 * racer and step a frame before looking at the marker.
 */
#include "ExtrasFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextMesh.h"
#include "game/race/RacerName.h"
#include "game/race/RacerPointer.h"
#include "game/race/Statistics.h"

namespace extrastest {
namespace {

using game::RacerName;
using game::RacerPointer;

class NamePlateTest : public ExtrasTest {
  protected:
    // The name is given to the object and to the racer's details. Plates show the one in the
    // details, as the renaming in the first test proves.
    GameObject* Racer(const std::string& name, Vector3 at) {
        GameObject* r = Object(name, at);
        r->AddComponent<game::Statistics>()->racerDetails.racerName = name;
        return r;
    }
    /// A plate as the race manager's template makes it: the text on a child.
    RacerName& Plate() {
        GameObject* o = Object("RacerName(Clone)");
        auto* plate = o->AddComponent<RacerName>();
        text = engine->scene().CreateObject("Text", o)->AddComponent<TextMesh>();
        return *plate;
    }
    // Belongs to the plate made last, since each call of Plate replaces it.
    TextMesh* text = nullptr;
};

TEST_F(NamePlateTest, PlateShowsTheRacersNameAndFollowsIt) {
    GameObject* racer = Racer("Marlin", {10, 0, 5});
    RacerName& plate = Plate();
    plate.target = racer;
    plate.Initialize();
    EXPECT_EQ(text->text, "Marlin");
    // No frame has run yet, so Initialize alone must place the plate. The comparison is exact
    // because the position is just the racer's plus the offset.
    EXPECT_EQ(plate.transform().position(), racer->transform().position() + plate.offset);
    for (Vector3 at : {Vector3{12, 0, 9}, Vector3{-40, 1, 300}}) {
        racer->transform().SetPosition(at);
        Frames(1);
        EXPECT_EQ(plate.transform().position(), at + plate.offset);
    }
    // A name given after the plate was made shows too.
    racer->GetComponent<game::Statistics>()->racerDetails.racerName = "Barracuda";
    Frames(1);
    EXPECT_EQ(text->text, "Barracuda");
}

// The plate hides its text and backing but goes on watching its racer, or it could not come back
// in the second step. The order off, on, off covers both changes.
TEST_F(NamePlateTest, AnInactiveRacersNameAndItsBackingAreHidden) {
    GameObject* racer = Racer("Wahoo", {0, 0, 0});
    RacerName& plate = Plate();
    plate.backing = engine->scene().CreateObject("Backing", &plate.gameObject());
    plate.target = racer;
    plate.Initialize();
    for (bool active : {false, true, false}) {
        racer->SetActive(active);
        Frames(1);
        EXPECT_EQ(text->enabled(), active);
        EXPECT_EQ(plate.backing->activeSelf(), active);
    }
    // Without a backing the name alone follows.
    plate.backing = nullptr;
    racer->SetActive(true);
    Frames(1);
    EXPECT_TRUE(text->enabled());
}

// The plate takes the camera's own rotation, here within 0.01 degrees, and does not aim at the
// camera's position. Initialize already does this, without a frame.
TEST_F(NamePlateTest, PlateTurnsToTheCameraSoItReads) {
    GameObject* cam = Object("Camera", {0, 5, -20});
    cam->transform().SetRotation(Quaternion::Euler(10, 30, 0));
    cam->AddComponent<Camera>();
    RacerName& plate = Plate();
    plate.target = Racer("Pike", {0, 0, 0});
    plate.Initialize();
    EXPECT_LT(Quaternion::Angle(plate.transform().rotation(), cam->transform().rotation()), 0.01f);
}

// Right by the camera, or behind it, a plate would cover the screen.
TEST_F(NamePlateTest, APlateHidesByTheCameraAndBehindIt) {
    GameObject* cam = Object("Camera", {0, 0, 0});
    cam->AddComponent<Camera>();
    GameObject* racer = Racer("Gar", {0, 0, 30});
    RacerName& plate = Plate();
    // With no offset the plate sits exactly on the racer, so the positions below are also the
    // plate's.
    plate.offset = Vector3::zero();
    plate.backing = engine->scene().CreateObject("Backing", &plate.gameObject());
    plate.target = racer;
    plate.Initialize();
    struct Case {
        Vector3 at;
        bool shown;
    };
    // The camera is at the origin looking along +z. A plate 3 units ahead is too close, and one 7
    // ahead shows. The third is about 10 units away, farther than 7, so it can only be hidden for
    // being behind. Ending on a shown case proves that a hidden plate returns.
    for (Case c : {Case{{0, 0, 30}, true}, Case{{0, 0, 3}, false}, Case{{1, 0, -10}, false},
                   Case{{0, 0, 7}, true}}) {
        racer->transform().SetPosition(c.at);
        Frames(1);
        EXPECT_EQ(text->enabled(), c.shown) << c.at.z;
        EXPECT_EQ(plate.backing->activeSelf(), c.shown) << c.at.z;
    }
}

TEST_F(NamePlateTest, FloatingMarkersLeaveWithTheirRacer) {
    struct Case {
        const char* name;
        bool plate;
    };
    for (Case c : {Case{"name plate", true}, Case{"pointer", false}}) {
        SCOPED_TRACE(c.name);
        GameObject* racer = Racer("Gar", {3, 0, 3});
        // A marker whose target is never set. It must outlive the other one, so "no racer yet" has
        // to be told apart from "racer gone".
        GameObject* waiting;
        GameObject* marker;
        if (c.plate) {
            RacerName& p = Plate();
            p.target = racer;
            p.Initialize();
            marker = &p.gameObject();
            waiting = &Plate().gameObject();
        } else {
            GameObject* o = Object("Pointer(Clone)");
            o->AddComponent<RacerPointer>()->target = racer;
            marker = o;
            waiting = Object("Pointer(Clone)");
            waiting->AddComponent<RacerPointer>();
        }
        Ptr<GameObject> markerAlive(marker), waitingAlive(waiting);
        Frames(2);
        EXPECT_TRUE(markerAlive);
        engine->Destroy(racer);
        // The racer goes at the end of the first frame, so its marker can notice only in the
        // second.
        Frames(2);
        EXPECT_FALSE(markerAlive);
        // One that never had a racer waits for one instead.
        EXPECT_TRUE(waitingAlive);
        engine->Destroy(waiting);
        Frames(1);
    }
}

TEST_F(NamePlateTest, PointerHoversOverItsRacer) {
    GameObject* racer = Racer("Ray", {7, 0, -3});
    GameObject* o = Object("Pointer(Clone)");
    auto* pointer = o->AddComponent<RacerPointer>();
    pointer->target = racer;
    for (Vector3 at : {Vector3{7, 0, -3}, Vector3{100, 2, 50}}) {
        racer->transform().SetPosition(at);
        // Several frames are sampled because the pointer bobs: x and z must match exactly each
        // time, while y may stray by up to bobHeight, with a little room for rounding.
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            const Vector3 p = o->transform().position();
            EXPECT_FLOAT_EQ(p.x, at.x + pointer->offset.x);
            EXPECT_FLOAT_EQ(p.z, at.z + pointer->offset.z);
            EXPECT_NEAR(p.y, at.y + pointer->offset.y, pointer->bobHeight + 1e-4f);
        }
    }
}

}  // namespace
}  // namespace extrastest
