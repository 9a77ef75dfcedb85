/*
 * Checks how anchors, pivot, offsets, scale and rotation turn into rectangles on the screen, and
 * how a canvas picks its scale. Most tests build a few elements under a canvas and compare
 * screenRect(), in pixels with y pointing up, with numbers worked out by hand. On the 1280 x 720
 * reference screen one canvas unit is one pixel; tests that change the screen size tell the two
 * apart through canvasRect(). Rectangles are read without stepping the engine, so layout has to be
 * current whenever it is asked for.
 */
#include <cmath>

#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// The tolerance is a thousandth of a unit on each side, enough for float rounding; what names the
// failing case in the message.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

struct PlaceCase {
    const char* what;
    Place place;
    Rect screen;  // on a 1280 x 720 screen, where canvas units are pixels
};

// The size is the anchored span plus the size field, and the pivot sits at the same fraction of
// the span, moved by the offset. For the stretched case that is 1280 - 20 by 720 - 40, or 1260 x
// 680, around (640, 360), so the lower-left corner is (10, 20). For the top-right case the pivot
// is at (1270, 710) and is also the element's corner, so x is 1270 - 200 = 1070 and y is 710 - 50
// = 660.
const PlaceCase kPlaceCases[] = {
    {"centred fixed size", {}, {590, 310, 100, 100}},
    {"stretched with insets",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
     {10, 20, 1260, 680}},
    {"top-right corner, pivot in the corner",
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}},
     {1070, 660, 200, 50}},
    {"bottom strip raised by its offset",
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 80}},
     {0, 20, 1280, 80}},
    {"pivot at the lower left",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {30, 40}},
     {650, 380, 30, 40}},
};

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsPlaceAnElementInTheCanvas) {
    GameObject* canvas = MakeCanvas("Canvas");
    for (const PlaceCase& c : kPlaceCases) {
        GameObject* o = MakeRect(canvas, c.what, c.place);
        ExpectRect(o->GetComponent<RectTransform>()->screenRect(), c.screen, c.what);
    }
}

TEST_F(RectLayoutTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    GameObject* canvas = MakeCanvas("Canvas");
    const Vector2 screen{1280, 720};
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.what);
        auto* rt = MakeRect(canvas, c.what, c.place)->GetComponent<RectTransform>();
        // Anchors are fractions of the parent, so scaling them by the screen size gives the anchor
        // points in pixels. In the top-right case the lower-left offset is (1070 - 1280, 660 -
        // 720) = (-210, -60).
        const Vector2 lo = Vector2::Scale(screen, rt->anchorMin) + rt->offsetMin();
        const Vector2 hi = Vector2::Scale(screen, rt->anchorMax) + rt->offsetMax();
        ExpectRect(Rect::MinMax(lo, hi), c.screen, "corners from the offsets");

        // Moving one corner leaves the other where it was.
        rt->SetOffsetMin(rt->offsetMin() + Vector2{-7, 3});
        ExpectRect(rt->screenRect(),
                   {c.screen.x - 7, c.screen.y + 3, c.screen.width + 7, c.screen.height - 3},
                   "lower-left moved");
        // This adds to the first move, so the width has grown by 7 + 5 = 12 and the height by -3 +
        // 4 = 1, while the lower-left corner stays where the first move put it.
        rt->SetOffsetMax(rt->offsetMax() + Vector2{5, 4});
        ExpectRect(rt->screenRect(),
                   {c.screen.x - 7, c.screen.y + 3, c.screen.width + 12, c.screen.height + 1},
                   "upper-right moved too");
    }
}

TEST_F(RectLayoutTest, ChildrenArePlacedInTheirParentsRectangleAndScale) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* corner =
        MakeRect(canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}});
    GameObject* leftHalf =
        MakeRect(corner, "LeftHalf", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The right anchor at 0.5 is half of Corner's 200 units, not of the canvas, which gives a
    // width of 100 from Corner's own left edge.
    ExpectRect(leftHalf->GetComponent<RectTransform>()->screenRect(), {1070, 660, 100, 50},
               "left half");

    GameObject* big = MakeRect(canvas, "Big");
    // Scaling works about the pivot, here the centre, so 100 x 100 at (590, 310) becomes 200 x 200
    // at (540, 260). The parent's scale also doubles Dot's offset: its centre lands at 640 + 2 *
    // 20 = 680 and its left edge at 670.
    big->transform().SetLocalScale({2, 2, 1});
    GameObject* dot =
        MakeRect(big, "Dot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {10, 10}});
    ExpectRect(big->GetComponent<RectTransform>()->screenRect(), {540, 260, 200, 200},
               "scaled parent");
    ExpectRect(dot->GetComponent<RectTransform>()->screenRect(), {670, 350, 20, 20},
               "child of scaled parent");
    // The local rectangle stays in unscaled canvas units, relative to the pivot.
    ExpectRect(dot->GetComponent<RectTransform>()->rect(), {-5, -5, 10, 10}, "local rect");
}

TEST_F(RectLayoutTest, ARotatedElementTurnsAboutItsPivotAndTakesItsChildrenAlong) {
    GameObject* canvas = MakeCanvas("Canvas");
    // A 200 x 20 bar pivoting at its left end, turned a quarter anticlockwise.
    GameObject* bar =
        MakePanel(canvas, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {}, {200, 20}});
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* tip = MakePanel(bar, "Tip", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {10, 10}});
    auto* rt = bar->GetComponent<RectTransform>();
    // The pivot stays at (640, 360). The 200 unit length now runs up from y 360 to 560, and the 20
    // unit thickness spreads 10 to each side of x 640.
    ExpectRect(rt->screenRect(), {630, 360, 20, 200}, "upright, from the pivot up");
    ExpectRect(rt->rect(), {0, -10, 200, 20}, "its own rectangle is unturned");
    Vector2 c = events->ScreenCenterOf(*tip);
    EXPECT_NEAR(c.x, 640, 1e-3) << "the child at the bar's end went round with it";
    EXPECT_NEAR(c.y, 560, 1e-3);

    // The points (700, 365) and (740, 360) lie inside the bar as it was before turning, so hitting
    // nothing there shows that the raycast uses the turned shape. At (640, 560) Tip overlaps the
    // end of Bar and wins as its child.
    struct Hit {
        Vector2 at;
        const char* expect;  // name of what the pointer hits, "" for nothing
    } hits[] = {{{640, 450}, "Bar"}, {{645, 370}, "Bar"}, {{700, 365}, ""},
                {{740, 360}, ""},    {{640, 560}, "Tip"}, {{640, 340}, ""}};
    for (const Hit& h : hits) {
        GameObject* got = events->Raycast(h.at);
        EXPECT_EQ(got ? got->name() : "", h.expect) << h.at.x << ", " << h.at.y;
    }

    // Turned 45 degrees, a square's corners are where a diamond's are.
    GameObject* square =
        MakePanel(canvas, "Square", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100}});
    square->transform().SetLocalEulerAngles({0, 0, 45});
    // Half the diagonal is 50 * sqrt(2), about 70.71. The point 68 above the centre is inside the
    // diamond, while (45, 45) from the centre has 45 + 45 = 90, which is beyond 70.71.
    EXPECT_EQ(events->Raycast({200, 268}), square) << "above the unturned top edge";
    EXPECT_EQ(events->Raycast({245, 245}), nullptr) << "the unturned corner is outside";
    ExpectRect(square->GetComponent<RectTransform>()->screenRect(),
               {200 - 70.7107f, 200 - 70.7107f, 141.4214f, 141.4214f}, "bounds of the diamond");
}

// The width and height ratios to the reference are blended by match as logarithms, so a half blend
// is their geometric mean. For 2560 x 720 the ratios are 2 and 1, giving sqrt(2); match 0 takes
// the width ratio alone and match 1 the height ratio alone. A zero width has no logarithm and has
// to be caught first.
TEST_F(RectLayoutTest, ScaleBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 1},
        {{1920, 1080}, 0.5f, 1.5f},
        {{640, 360}, 0.5f, 0.5f},
        {{1280, 1024}, 0.5f, std::sqrt(1024.0f / 720.0f)},
        {{2560, 720}, 0.5f, std::sqrt(2.0f)},
        {{2560, 720}, 0.0f, 2},
        {{2560, 720}, 1.0f, 1},
        {{0, 720}, 0.5f, 1},  // a window not yet sized keeps units 1:1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::kReferenceResolution, c.match),
                    c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(RectLayoutTest, CanvasCoversTheScreenAndScalesItsContent) {
    GameObject* canvas = MakeCanvas("Canvas");
    // A root canvas's own placement is ignored: it always covers the screen.
    canvas->GetComponent<RectTransform>()->sizeDelta = {10, 10};
    GameObject* corner =
        MakeRect(canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}});
    auto* rt = corner->GetComponent<RectTransform>();

    // Both ratios are 1.5, so the corner's 1070, 660, 200 and 50 are all multiplied by 1.5 on
    // screen, while canvasRect() keeps the unscaled numbers.
    engine.input().SetScreenSize(1920, 1080);
    ExpectRect(canvas->GetComponent<RectTransform>()->screenRect(), {0, 0, 1920, 1080},
               "canvas 1080p");
    ExpectRect(rt->screenRect(), {1605, 990, 300, 75}, "corner 1080p");
    ExpectRect(rt->canvasRect(), {1070, 660, 200, 50}, "corner in canvas units");

    engine.input().SetScreenSize(1280, 1024);
    float s = std::sqrt(1024.0f / 720.0f);
    // The canvas measures the screen divided by the scale, about 1073 x 859 units here. Corner
    // keeps its 10 unit inset, so its left edge is w - 10 - 200 and its lower edge h - 10 - 50.
    float w = 1280 / s, h = 1024 / s;
    ExpectRect(rt->canvasRect(), {w - 210, h - 60, 200, 50}, "corner 5:4 in canvas units");
    ExpectRect(rt->screenRect(), {(w - 210) * s, (h - 60) * s, 200 * s, 50 * s}, "corner 5:4");
}

TEST_F(RectLayoutTest, NestedCanvasLaysOutInsideItsParentWithTheRootsScale) {
    GameObject* root = MakeCanvas("Root");
    GameObject* nested =
        MakeRect(root, "Nested", {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // This resolution would give a very different scale if it were used. Below another canvas it
    // has no effect, and the root's 1.5 applies.
    nested->AddComponent<Canvas>()->referenceResolution = {100, 100};
    engine.input().SetScreenSize(1920, 1080);
    EXPECT_FALSE(nested->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_FLOAT_EQ(nested->GetComponent<Canvas>()->scaleFactor(), 1.5f);
    ExpectRect(nested->GetComponent<RectTransform>()->screenRect(), {0, 0, 960, 540},
               "nested canvas");
}

}  // namespace
