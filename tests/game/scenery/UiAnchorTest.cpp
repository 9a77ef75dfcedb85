/*
 * Checks the layout tool that turns a rectangle's fixed offsets into anchors, given as fractions
 * of its parent. The rectangle must keep its place on screen at the present size and afterwards
 * scale with the parent. The fixture nests a panel in a canvas and keeps the tool on a separate
 * object, so one tool can be pointed at any target. Refused targets are checked by comparing the
 * layout before and after the call.
 */
#include <cmath>

#include "SceneryFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenery/UiAnchor.h"

namespace scenerytest {
namespace {

using game::UiAnchor;

/// Everything setanchors may write.
struct Layout {
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    // Compares without tolerance, so a layout counts as untouched only if no value has moved at
    // all.
    bool operator==(const Layout&) const = default;
};
Layout LayoutOf(const RectTransform& rt) {
    return {rt.anchorMin, rt.anchorMax, rt.anchoredPosition, rt.sizeDelta};
}

void ExpectSameRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

class UiAnchorTest : public SceneryTest {
  protected:
    UiAnchorTest() {
        canvas = Object("HudCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // Both anchors are the same point, so sizeDelta is the panel's actual size, 400 x 200, and
        // later tests can resize it by that field alone.
        panel = Element(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50},
                        {400, 200});
        tool = Object("LayoutTool")->AddComponent<UiAnchor>();
    }
    RectTransform* Element(GameObject* parent, const std::string& name, Vector2 aMin, Vector2 aMax,
                           Vector2 pivot, Vector2 position, Vector2 size) {
        auto* rt = Object(name, {}, parent)->AddComponent<RectTransform>();
        rt->anchorMin = aMin;
        rt->anchorMax = aMax;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    /// A 100 x 40 button right of the panel's centre, pivot at its lower left.
    RectTransform* Button(GameObject* parent) {
        // With the pivot at the lower left, that corner lies at (20, 10) from the parent's centre
        // and the opposite one at (120, 50).
        return Element(parent, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {100, 40});
    }

    GameObject* canvas = nullptr;
    RectTransform* panel = nullptr;
    UiAnchor* tool = nullptr;
};

TEST_F(UiAnchorTest, OffsetsBecomeAnchorsThatKeepThePlaceAndScaleWithTheParent) {
    RectTransform* button = Button(&panel->gameObject());
    const engine::Rect before = button->screenRect();
    tool->setanchors(&button->gameObject());
    // 20 / 400 and 10 / 200 from the centre for the lower left, 120 / 400 and 50 / 200 upper right.
    EXPECT_NEAR(button->anchorMin.x, 0.55f, 1e-6f);
    EXPECT_NEAR(button->anchorMin.y, 0.55f, 1e-6f);
    EXPECT_NEAR(button->anchorMax.x, 0.8f, 1e-6f);
    EXPECT_NEAR(button->anchorMax.y, 0.75f, 1e-6f);
    EXPECT_EQ(button->offsetMin(), Vector2());
    EXPECT_EQ(button->offsetMax(), Vector2());
    ExpectSameRect(button->screenRect(), before, "keeps its place at this size");

    const Layout once = LayoutOf(*button);
    // All offsets are 0 by now, so there is nothing left to move into the anchors.
    tool->setanchors(&button->gameObject());
    EXPECT_EQ(LayoutOf(*button), once) << "a second time changes nothing";

    panel->sizeDelta = {800, 400};
    // The anchors span 0.8 - 0.55 = 0.25 of the width and 0.75 - 0.55 = 0.2 of the height, giving
    // 200 and 80 in a panel of 800 x 400.
    EXPECT_NEAR(button->screenRect().width, 200, 1e-3f) << "grows with its parent";
    EXPECT_NEAR(button->screenRect().height, 80, 1e-3f);
}

TEST_F(UiAnchorTest, LeavesAloneWhatIsNoRectangleInASizedRectangle) {
    struct Case {
        const char* what;
        Vector2 panelSize;
        bool plainParent;  // an object without a rectangle between the panel and the button
    };
    for (Case c : {Case{"parent is not a rectangle", {400, 200}, true},
                   Case{"parent of width 0", {0, 200}, false},
                   Case{"parent of height 0", {400, 0}, false}}) {
        SCOPED_TRACE(c.what);
        // A parent size of 0 leaves nothing to divide the offsets by, so no anchor fraction exists
        // for that axis. The other axis must stay as it was too.
        panel->sizeDelta = c.panelSize;
        GameObject* holder =
            c.plainParent ? Object("Holder", {}, &panel->gameObject()) : &panel->gameObject();
        RectTransform* button = Button(holder);
        const Layout before = LayoutOf(*button);
        tool->setanchors(&button->gameObject());
        EXPECT_EQ(LayoutOf(*button), before);
    }
    // Neither an object without a rectangle nor a root rectangle nor nothing at all.
    GameObject* plain = Object("Plain", {}, &panel->gameObject());
    tool->setanchors(plain);
    // The tool must not add a rectangle to an object that has none.
    EXPECT_EQ(plain->GetComponent<RectTransform>(), nullptr);
    const Layout root = LayoutOf(*canvas->GetComponent<RectTransform>());
    tool->setanchors(canvas);
    EXPECT_EQ(LayoutOf(*canvas->GetComponent<RectTransform>()), root);
    // Passes simply by returning.
    tool->setanchors(nullptr);
}

TEST_F(UiAnchorTest, TheLayoutCommandConvertsTheObjectAndEverythingBelowItOnlyWhenAsked) {
    auto* onPanel = panel->gameObject().AddComponent<UiAnchor>();
    RectTransform* button = Button(&panel->gameObject());
    // Stretched over the whole button and 10 smaller each way, the label is 90 x 30 with an inset
    // of 5 on every side. Its anchors therefore differ from the button's, and conversion has to
    // change them.
    RectTransform* label =
        Element(&button->gameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
    const Layout panelBefore = LayoutOf(*panel), buttonBefore = LayoutOf(*button);
    // Lets the component on the panel go through its start and a second of frames, to show that
    // merely being in the scene converts nothing.
    Run(1);
    EXPECT_EQ(LayoutOf(*panel), panelBefore) << "nothing at run time";
    EXPECT_EQ(LayoutOf(*button), buttonBefore);

    const engine::Rect labelBefore = label->screenRect();
    onPanel->AnchorHierarchy();
    for (RectTransform* rt : {panel, button, label}) {
        EXPECT_EQ(rt->offsetMin(), Vector2()) << rt->gameObject().name();
        EXPECT_EQ(rt->offsetMax(), Vector2()) << rt->gameObject().name();
    }
    // Two levels above the label were converted as well. Its place holds only if each of them kept
    // its own rectangle.
    ExpectSameRect(label->screenRect(), labelBefore, "the innermost keeps its place");
}

}  // namespace
}  // namespace scenerytest
