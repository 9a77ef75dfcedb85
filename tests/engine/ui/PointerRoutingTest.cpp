/*
 * Checks which UI object receives a pointer event and when a press turns into a click. The tests
 * build canvases, buttons and panels, feed pointer events by hand or through Click, and then
 * compare the names gathered in clicks or the words kept by a HoldProbe. Events sent with Pointer
 * are handled by the next engine.Step(), so state is read only after a step. Screen points come
 * from ScreenCenterOf rather than from literals, except where empty screen or a release far away
 * is wanted.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

using Type = PointerEvent::Type;
using Strings = std::vector<std::string>;

// The fields run anchor minimum, anchor maximum, pivot, offset, and size added to the anchored
// span. Anchors from 0 to 1 with no extra size therefore fill the parent.
const Place kFull{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
// On a 1280 x 720 screen this is centred at x 640 - 300 = 340 and spans 290 to 390. Its mirror
// image spans 890 to 990, so the two never overlap and the point (5, 5) lies in neither.
const Place kLeft{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {100, 100}};
const Place kRight{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {100, 100}};

class PointerRoutingTest : public UiTest {};

TEST_F(PointerRoutingTest, ClickRunsTheButtonUnderThePointerOnly) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton(canvas, "Left", kLeft);
    MakeButton(canvas, "Right", kRight);
    Click(&left->gameObject());
    ClickAt({5, 5});  // empty screen
    EXPECT_EQ(clicks, Strings{"Left"});
}

// One stacking arrangement of a button and a full-screen cover; clicked tells whether the button
// still gets the click.
struct CoverCase {
    const char* what;
    int buttonCanvasOrder;
    int coverCanvasOrder;  // -1: the cover is a later sibling on the button's canvas
    bool coverCanvasFirst;
    bool clicked;
};

class CoverTest : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, WhatIsDrawnOnTopTakesTheClick) {
    const CoverCase& c = GetParam();
    GameObject* coverCanvas = nullptr;
    // Canvases of equal sorting order are told apart by their place in the hierarchy, which
    // follows creation order here. The cover's canvas is therefore made either before or after the
    // button's.
    if (c.coverCanvasOrder >= 0 && c.coverCanvasFirst)
        coverCanvas = MakeCanvas("CoverCanvas", c.coverCanvasOrder);
    GameObject* canvas = MakeCanvas("Canvas", c.buttonCanvasOrder);
    Button* play = MakeButton(canvas, "Play");
    // The cover joins the button's canvas as a later sibling, or gets a canvas of its own unless
    // the step above has already made one.
    if (c.coverCanvasOrder < 0)
        coverCanvas = canvas;
    else if (!coverCanvas)
        coverCanvas = MakeCanvas("CoverCanvas", c.coverCanvasOrder);
    MakePanel(coverCanvas, "Cover", kFull);

    Click(&play->gameObject());
    EXPECT_EQ(clicks, c.clicked ? Strings{"Play"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    ::testing::Values(CoverCase{"later sibling on the same canvas", 0, -1, false, false},
                      CoverCase{"higher sorting order though earlier in hierarchy", 0, 5, true,
                                false},
                      CoverCase{"lower sorting order though later in hierarchy", 5, 0, false, true},
                      CoverCase{"same sorting order, later canvas", 0, 0, false, false},
                      CoverCase{"same sorting order, earlier canvas", 0, 0, true, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Covers are taken out of the way one at a time, each by a different switch, and each is restored
// before the next is tried, so a click that gets through is owed to that switch alone.
TEST_F(PointerRoutingTest, HiddenOrNonTargetCoversLetTheClickThrough) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton(canvas, "Play");
    GameObject* cover = MakePanel(canvas, "Cover", kFull);
    GameObject* otherCanvas = MakeCanvas("Other", 10);
    MakePanel(otherCanvas, "Cover2", kFull);

    // The order 10 canvas would win over the button's, so it stays inactive until the cover on the
    // button's own canvas has been dealt with.
    otherCanvas->SetActive(false);
    Click(&play->gameObject());
    EXPECT_TRUE(clicks.empty()) << "the cover on the same canvas still takes it";

    cover->GetComponent<Image>()->raycastTarget = false;
    Click(&play->gameObject());
    cover->GetComponent<Image>()->raycastTarget = true;
    cover->SetActive(false);
    Click(&play->gameObject());
    cover->SetActive(true);
    cover->GetComponent<Image>()->SetEnabled(false);
    Click(&play->gameObject());
    EXPECT_EQ(clicks, (Strings{"Play", "Play", "Play"}));

    // The first cover still has its Image disabled at this point, so the disabled Canvas component
    // is the only thing left that decides the fourth click.
    otherCanvas->SetActive(true);
    otherCanvas->GetComponent<Canvas>()->SetEnabled(false);
    Click(&play->gameObject());
    EXPECT_EQ(clicks.size(), 4u) << "a disabled canvas neither draws nor takes the pointer";
}

TEST_F(PointerRoutingTest, AHitOnALabelGoesToTheButtonAboveIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* play =
        MakeButton(canvas, "Play", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60}});
    GameObject* label = MakeRect(&play->gameObject(), "Label", kFull);
    label->AddComponent<Text>()->text = "PLAY";
    // The raycast reports the label itself, not the button. The walk up to the button is a
    // separate step, taken when the event is delivered.
    EXPECT_EQ(events->Raycast(events->ScreenCenterOf(*label)), label);
    Click(label);
    EXPECT_EQ(clicks, Strings{"Play"});
}

TEST_F(PointerRoutingTest, AClickNeedsDownAndUpOnTheSameButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton(canvas, "Left", kLeft);
    Button* right = MakeButton(canvas, "Right", kRight);
    Vector2 l = events->ScreenCenterOf(left->gameObject());
    Vector2 r = events->ScreenCenterOf(right->gameObject());

    // All three events wait for one step and are handled in order. The press began on Left and the
    // release falls on Right, so neither button clicks.
    Pointer(Type::Down, l);
    Pointer(Type::Move, r);
    Pointer(Type::Up, r);
    engine.Step();
    EXPECT_TRUE(clicks.empty());

    Pointer(Type::Down, l);
    Pointer(Type::Move, r);
    Pointer(Type::Move, l);
    engine.Step();
    // Coming back over Left restores its pressed look while the pointer is still down, before any
    // release.
    EXPECT_TRUE(left->isPressed());
    Pointer(Type::Up, l);
    engine.Step();
    EXPECT_FALSE(left->isPressed());
    EXPECT_EQ(clicks, Strings{"Left"}) << "leaving and coming back before the release still clicks";
}

// Both buttons use the default place and so share one rectangle, with Top drawn last. Below would
// be clicked if Top let the pointer through, either when not interactable or when its component is
// disabled.
TEST_F(PointerRoutingTest, ANonInteractableOrDisabledButtonTakesThePointerButDoesNotClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* below = MakeButton(canvas, "Below");
    Button* top = MakeButton(canvas, "Top");

    top->interactable = false;
    Click(&top->gameObject());
    EXPECT_FALSE(top->isPressed());
    top->interactable = true;
    top->SetEnabled(false);
    Click(&top->gameObject());
    EXPECT_TRUE(clicks.empty()) << "nothing below a covering widget reacts";

    top->SetEnabled(true);
    Click(&top->gameObject());
    EXPECT_EQ(clicks, Strings{"Top"});
    (void)below;
}

TEST_F(PointerRoutingTest, ADisabledButtonMidPressDoesNotClickOnRelease) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton(canvas, "Play");
    Vector2 at = events->ScreenCenterOf(play->gameObject());
    Pointer(Type::Down, at);
    engine.Step();
    // The press was accepted a step earlier, so whether the button may click has to be looked at
    // again on release.
    play->interactable = false;
    Pointer(Type::Up, at);
    engine.Step();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRoutingTest, APressHandlerHearsTheReleaseWhereverItHappens) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* gas = MakePanel(canvas, "Gas", kLeft);
    GameObject* brake = MakePanel(canvas, "Brake", kRight);
    auto* gasHold = gas->AddComponent<HoldProbe>();
    auto* brakeHold = brake->AddComponent<HoldProbe>();
    Vector2 g = events->ScreenCenterOf(*gas), b = events->ScreenCenterOf(*brake);

    // Two fingers at once: each pointer id is its own press.
    Pointer(Type::Down, g, 1);
    Pointer(Type::Down, b, 2);
    engine.Step();
    EXPECT_TRUE(events->IsPressed(*gas));
    EXPECT_TRUE(events->IsPressed(*brake));
    // The point (5, 5) is outside Gas, yet Gas still hears the release because pointer 1 was
    // pressed on it; it is told "up-outside" instead of "up". Brake, held by pointer 2, hears
    // nothing of this.
    Pointer(Type::Move, {5, 5}, 1);
    Pointer(Type::Up, {5, 5}, 1);
    engine.Step();
    EXPECT_EQ(gasHold->events, (Strings{"down", "up-outside"}));
    EXPECT_EQ(brakeHold->events, Strings{"down"});
    EXPECT_FALSE(events->IsPressed(*gas));

    Pointer(Type::Up, b, 2);
    engine.Step();
    EXPECT_EQ(brakeHold->events, (Strings{"down", "up"}));
}

TEST_F(PointerRoutingTest, ABlockerTakesThePointerFromEverythingBelowIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton(canvas, "Play", kLeft);
    GameObject* gas = MakePanel(canvas, "Gas", kRight);
    auto* hold = gas->AddComponent<HoldProbe>();
    // Pointer 3 goes down before the blocker exists and stays down while the block is on, which is
    // the case settled at the end.
    Pointer(Type::Down, events->ScreenCenterOf(*gas), 3);
    engine.Step();

    std::vector<PointerEvent> sunk;
    // The sink writes into sunk by reference, so it may only be called while that vector lives. A
    // canvas of the blocker's own order, 100, still counts as above it.
    int id = events->AddBlocker(100, [&](const PointerEvent& e) { sunk.push_back(e); });
    GameObject* adCanvas = MakeCanvas("AdCanvas", 100);
    Button* close = MakeButton(adCanvas, "Close", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {80, 80}});

    EXPECT_TRUE(events->blocked());
    Click(&play->gameObject());
    EXPECT_TRUE(clicks.empty());
    // The click on Play reaches the sink as two events. They are counted here, before Close is
    // clicked and pointer 3 is released.
    EXPECT_EQ(sunk.size(), 2u) << "the blocker's sink gets what reached no UI";
    Click(&close->gameObject());
    EXPECT_EQ(clicks, Strings{"Close"}) << "the overlay's own canvas still works";

    Pointer(Type::Up, events->ScreenCenterOf(*gas), 3);
    engine.Step();
    // Released under the block, so not on the object, but released all the same.
    EXPECT_EQ(hold->events, (Strings{"down", "up-outside"}))
        << "a press from before the block is released";

    events->RemoveBlocker(id);
    EXPECT_FALSE(events->blocked());
    Click(&play->gameObject());
    EXPECT_EQ(clicks, (Strings{"Close", "Play"}));
}

// The missing rectangle shows as an empty optional, while ScreenCenterOf still returns a point.
// That point must not hit anything.
TEST_F(PointerRoutingTest, AnObjectWithoutARectHasNoScreenCentre) {
    MakeCanvas("Canvas");
    GameObject* plain = engine.scene().CreateObject("Plain");
    EXPECT_FALSE(events->ScreenRectOf(*plain).has_value());
    Vector2 c = events->ScreenCenterOf(*plain);
    EXPECT_EQ(events->Raycast(c), nullptr);
}

}  // namespace
