/*
 * Checks that a texture's offset is the clock time multiplied by the scroll speeds, and that
 * scrolling touches a private copy of the material. The fixture gives one renderer a shared
 * material and two speeds of opposite sign, so swapped axes would show.
 */
#include "SceneryFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/ScrollingTextures.h"

namespace scenerytest {
namespace {

using game::ScrollingTextures;

class ScrollingTexturesTest : public SceneryTest {
  protected:
    ScrollingTexturesTest() {
        shared = std::make_shared<Material>();
        flag = Object("Flag")->AddComponent<MeshRenderer>();
        flag->material = shared;
        scroller = flag->gameObject().AddComponent<ScrollingTextures>();
        scroller->horizontalScrollSpeed = 0.5f;
        scroller->verticalScrollSpeed = -0.1f;
    }
    // Looks the material up on every call because the component replaces it with a copy; the
    // shared one would still read zero.
    Vector2 Offset() const { return flag->material->textureOffset; }
    /// The offset the time of the last physics step gives.
    void ExpectOffsetAtTime(double t) const {
        EXPECT_NEAR(Offset().x, t * 0.5, 1e-4);
        EXPECT_NEAR(Offset().y, t * -0.1, 1e-4);
    }
    // The offset follows physics steps, so comparing it with the frame clock could be off by part
    // of a step.
    double LastStepTime() const { return engine->time().fixedTime(); }

    std::shared_ptr<Material> shared;
    MeshRenderer* flag = nullptr;
    ScrollingTextures* scroller = nullptr;
};

TEST_F(ScrollingTexturesTest, ScrollsItsOwnMaterialCopyWithTheTime) {
    MeshRenderer* other = Object("OtherFlag")->AddComponent<MeshRenderer>();
    other->material = shared;
    Run(2);
    ExpectOffsetAtTime(LastStepTime());
    EXPECT_NEAR(Offset().x, 1.0, 0.02);
    EXPECT_NE(flag->material, shared) << "a copy of its own";
    EXPECT_EQ(shared->textureOffset, Vector2()) << "the shared material stays still";
    EXPECT_EQ(other->material->textureOffset, Vector2());
}

TEST_F(ScrollingTexturesTest, SwitchedOffItStopsAndSwitchedOnItJumpsToTheAbsoluteTime) {
    Run(1);
    scroller->gameObject().SendMessage("DoActivateTrigger");  // as a scene trigger sends it
    EXPECT_FALSE(scroller->scroll);
    const Vector2 stopped = Offset();
    Run(2);
    EXPECT_EQ(Offset(), stopped);
    scroller->DoActivateTrigger();
    Run(0.1f);
    ExpectOffsetAtTime(LastStepTime());
    // The clock stands at 1 + 2 + 0.1 = 3.1 s, and 3.1 × 0.5 = 1.55. Carrying on from the stopped
    // offset would give only about 0.55.
    EXPECT_NEAR(Offset().x, 1.55, 0.02) << "from the clock, not from where it stopped";
}

}  // namespace
}  // namespace scenerytest
