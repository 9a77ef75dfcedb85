/*
 * Checks how a button shows that it is pressed: by tint, by swapped sprite, and by a short
 * shrinking pulse. The fixture builds one button on a canvas and drives it with pointer events at
 * its centre, stepping a frame after each so that the result can be read at once. The tests then
 * compare the button's state with what its image would draw, and count clicks to make sure the
 * visual effect does not disturb input.
 */
#include <memory>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

using Type = PointerEvent::Type;

class ButtonPressTest : public UiTest {
  protected:
    ButtonPressTest() {
        canvas = MakeCanvas("Canvas");
        button = MakeButton(canvas, "Play");
        image = button->GetComponent<Image>();
        image->color = {0.2f, 0.4f, 0.8f, 1};
        centre = events->ScreenCenterOf(button->gameObject());
    }
    void Down(Vector2 at) {
        Pointer(Type::Down, at);
        engine.Step();
    }
    void Up(Vector2 at) {
        Pointer(Type::Up, at);
        engine.Step();
    }

    GameObject* canvas = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Vector2 centre;
};

TEST_F(ButtonPressTest, APressShowsOnTheTargetGraphicAndLeavesItsOwnLookAlone) {
    auto normal = std::make_shared<Sprite>("normal.png");
    auto pressed = std::make_shared<Sprite>("pressed.png");
    image->sprite = normal;
    struct Case {
        const char* what;
        Transition transition;
        Color tintWhilePressed;
        // A raw pointer for comparison only; the shared pointers above keep both sprites alive
        // throughout the loop.
        const Sprite* drawnWhilePressed;
    } cases[] = {
        {"tint", Transition::ColorTint, {0.5f, 0.5f, 0.5f, 1}, normal.get()},
        {"sprite swap", Transition::SpriteSwap, Color::white(), pressed.get()},
        {"no transition", Transition::None, Color::white(), normal.get()},
    };
    for (const Case& c : cases) {
        button->transition = c.transition;
        button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
        button->pressedSprite = pressed;
        Down(centre);
        EXPECT_TRUE(button->isPressed()) << c.what;
        EXPECT_EQ(image->stateTint(), c.tintWhilePressed) << c.what;
        EXPECT_EQ(image->activeSprite(), c.drawnWhilePressed) << c.what;
        // Code may recolour the image while it is held; release must not undo that.
        image->color = Color::red();
        // The tint multiplies the image's own colour: red (1, 0, 0, 1) under a tint of 0.5 draws
        // as (0.5, 0, 0, 1).
        EXPECT_EQ(image->drawColor(), (Color{c.tintWhilePressed.r, 0, 0, c.tintWhilePressed.a}))
            << c.what;
        Up(centre);
        EXPECT_EQ(image->stateTint(), Color::white()) << c.what;
        EXPECT_EQ(image->activeSprite(), normal.get()) << c.what;
        EXPECT_EQ(image->color, Color::red()) << c.what;
        EXPECT_EQ(image->sprite, normal) << c.what;
    }
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(ButtonPressTest, TheStateGoesToANamedGraphicAndEndsWhenTheButtonIsHidden) {
    // The icon is a child of the button, so hiding the button hides the graphic that carries the
    // state as well.
    GameObject* icon = MakePanel(&button->gameObject(), "Icon");
    button->targetGraphic = icon->GetComponent<Image>();
    Down(centre);
    EXPECT_EQ(icon->GetComponent<Image>()->stateTint(), button->pressedColor);
    EXPECT_EQ(image->stateTint(), Color::white()) << "only the target shows the state";
    // No pointer release is sent: deactivation alone must end the press and clear the tint,
    // without waiting for a frame.
    button->gameObject().SetActive(false);
    EXPECT_EQ(icon->GetComponent<Image>()->stateTint(), Color::white());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonPressTest, APressPulsesInUnscaledTimeAndOnlyWhereItIsDrawn) {
    button->pressScale = 0.9f;
    button->pressSeconds = 0.1f;
    engine.time().SetTimeScale(0);  // a paused game's buttons still answer
    EXPECT_EQ(button->pulseScale(), 1);
    Down(centre);
    float deepest = 1;
    // Twelve frames are about 0.2 s, twice the length of the pulse, so the loop sees both its
    // lowest point and its return to rest.
    for (int frame = 0; frame < 12; ++frame) {
        deepest = std::min(deepest, button->pulseScale());
        EXPECT_GE(button->pulseScale(), 0.9f - 1e-5f);
        engine.Step();
    }
    EXPECT_LT(deepest, 0.91f) << "halfway down";
    EXPECT_EQ(button->pulseScale(), 1) << "back at rest after pressSeconds";

    // A tap at the very edge clicks: what the pointer hits never shrinks.
    const Rect r = *events->ScreenRectOf(button->gameObject());
    // Half a pixel inside the corner. A button drawn at 0.9 about its centre would no longer cover
    // this point, so a hit test on the drawn shape would miss the release.
    const Vector2 edge{r.x + r.width - 0.5f, r.y + 0.5f};
    Down(edge);
    EXPECT_LT(button->pulseScale(), 1);
    Up(edge);
    // One click, not two, because the earlier press at the centre was never released.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonPressTest, TheRestingShapeOfThePulse) {
    struct Case {
        float seconds, duration, deepest, scale;
    } cases[] = {
        {0, 0.2f, 0.9f, 1},    {0.1f, 0.2f, 0.9f, 0.9f}, {0.05f, 0.2f, 0.8f, 0.8586f},
        {0.2f, 0.2f, 0.9f, 1}, {0.3f, 0.2f, 0.9f, 1},    {-1, 0.2f, 0.9f, 1},
        {0.1f, 0, 0.9f, 1},  // no duration: no pulse
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Button::PulseAt(c.seconds, c.duration, c.deepest), c.scale, 1e-3)
            << c.seconds << " of " << c.duration;
}

TEST_F(ButtonPressTest, ANonInteractableButtonShowsNoPress) {
    button->interactable = false;
    Down(centre);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->stateTint(), Color::white());
    EXPECT_EQ(button->pulseScale(), 1);
}

}  // namespace
