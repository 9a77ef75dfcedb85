/*
 * Feeds SDL events to SdlInput::Handle, either built by hand or raised by a virtual controller,
 * and checks what the engine's Input reports afterwards. Handle takes in the raw event, Update(dt)
 * then moves the axes that depend on time, and Engine::Step begins the frame in which key presses,
 * releases and UI hits become visible. A check made before the step it depends on would see the
 * previous state. The fixture's engine and input are shared by the helpers of one test and made
 * anew for the next.
 */
#include <SDL.h>

#include <cmath>

#include "RenderTestKit.h"
#include "engine/render/SdlInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/TouchButton.h"

using namespace engine;
using namespace rendertest;

namespace {

// Zeroing the event first leaves the rest of SDL's union defined. The scancode is derived from the
// keycode, so the two agree whichever of them the receiver reads.
SDL_Event KeyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.repeat = repeat;
    return e;
}

// Coordinates are window points counted from the top left, as SDL reports a mouse. Passing
// SDL_TOUCH_MOUSEID as `which` imitates the mouse event SDL makes up from a touch.
SDL_Event MouseButton(bool down, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike a mouse position, x and y are fractions of the window from 0 to 1, with y growing
// downwards, so a test need not know the window's size to aim a finger.
SDL_Event FingerEvent(uint32_t type, int64_t finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// GoogleTest builds a new fixture for each test, so keys, pads and axis values held in the engine
// or the input at the end of one test don't leak into the next.
class SdlInputTest : public ::testing::Test {
  protected:
    // The flag value 0 starts no subsystem. The engine and the input already exist here, since
    // members are built before SetUp runs.
    void SetUp() override { SDL_Init(0); }
    // Handle answers true for a quit event, so this also checks that ordinary events don't end the
    // game.
    void Feed(const SDL_Event& e) { EXPECT_FALSE(input->Handle(e)); }
    /// A virtual game controller, opened; its index in `padIndex`.
    SDL_Joystick* AttachPad() {
        // The pad gets the full set of controller axes and buttons, which lets the tests use
        // SDL_CONTROLLER_* constants directly as joystick indices. A negative index means that SDL
        // could not attach it; the caller then gets null and must stop there.
        padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                             SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        return padIndex >= 0 ? SDL_JoystickOpen(padIndex) : nullptr;
    }
    /// Lets SDL see the pads' new state and hands its events to the game's input.
    void Pump() {
        // Values given to a virtual joystick take effect at the next joystick update. Without this
        // call the queue drained below would not yet hold the changes.
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        for (SDL_Event e; SDL_PollEvent(&e);) input->Handle(e);
    }

    // A device index, as SDL_JoystickDetachVirtual expects, not the instance id that later events
    // carry in `which`.
    int padIndex = -1;

    // The input keeps working on this engine, so the engine is declared first: it is built before
    // the input and destroyed after it.
    std::unique_ptr<Engine> engine = MakeEngine();
    std::unique_ptr<SdlInput> input = std::make_unique<SdlInput>(*engine);
};

// The table pairs SDL's keycodes with the names the game asks for. Two codes lead to "Escape",
// while the main and the keypad enter keys keep separate names, "Return" and "Enter".
TEST_F(SdlInputTest, KeysArriveByTheGamesNamesAndThePhoneBackIsEscape) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    } cases[] = {{SDLK_w, "W"},
                 {SDLK_SPACE, "Space"},
                 {SDLK_RETURN, "Return"},
                 {SDLK_LEFT, "Left"},
                 {SDLK_ESCAPE, "Escape"},
                 {SDLK_LSHIFT, "Left Shift"},
                 {SDLK_KP_ENTER, "Enter"},
                 {SDLK_BACKSPACE, "Backspace"},
                 {SDLK_AC_BACK, "Escape"}};
    for (const Case& c : cases) {
        // Press and release are separated by a Step because GetKeyDown and GetKeyUp describe a
        // single frame. The release shares its frame with an auto-repeat, which must not hide it.
        Feed(KeyEvent(c.sym, true));
        engine->Step();
        EXPECT_TRUE(engine->input().GetKeyDown(c.name)) << c.name;
        Feed(KeyEvent(c.sym, true, true));  // auto-repeat is not a new press
        Feed(KeyEvent(c.sym, false));
        engine->Step();
        EXPECT_TRUE(engine->input().GetKeyUp(c.name)) << c.name;
    }
    Feed(KeyEvent(SDLK_AC_BACK, true));
    engine->Step();
    EXPECT_TRUE(engine->input().BackPressed());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so the copy is bounded and terminated. The string mixes a
    // three-byte character with a one-byte one, and must come back from TakeText unchanged, with
    // no Step in between.
    SDL_strlcpy(text.text.text, "去!", sizeof text.text.text);
    Feed(text);
    EXPECT_EQ(engine->input().TakeText(), "去!");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle is called directly because the expected answer is true, which Feed would report as a
    // failure.
    EXPECT_TRUE(input->Handle(quit));
}

// Key axes move at 3 units per second towards their target and stop at 1. Holding W for 0.1 s
// gives 0.3, a further second is capped at 1, and 0.2 s after the release 0.6 has been lost,
// leaving 0.4.
TEST_F(SdlInputTest, KeyAxesGlideAndReverseThroughZero) {
    Input& in = engine->input();
    Feed(KeyEvent(SDLK_w, true));
    input->Update(0.1f);
    EXPECT_NEAR(in.GetAxis("Vertical"), 0.3f, 1e-5);
    input->Update(1);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1);
    Feed(KeyEvent(SDLK_w, false));
    input->Update(0.2f);
    EXPECT_NEAR(in.GetAxis("Vertical"), 0.4f, 1e-5);

    // Right is released and A pressed with no Update between them, so the axis is still at +1 when
    // the direction flips. It must drop to zero first and then move by 3 * 0.1 to -0.3; gliding
    // down from +1 would give 0.7.
    Feed(KeyEvent(SDLK_RIGHT, true));
    input->Update(1);
    Feed(KeyEvent(SDLK_RIGHT, false));
    Feed(KeyEvent(SDLK_a, true));
    input->Update(0.1f);
    EXPECT_NEAR(in.GetAxis("Horizontal"), -0.3f, 1e-5) << "from zero, not from +1";
    // Jump does not glide: 0.01 s at the rate of the other axes would give just 0.03, yet a full 1
    // is expected.
    Feed(KeyEvent(SDLK_SPACE, true));
    input->Update(0.01f);
    EXPECT_FLOAT_EQ(in.GetAxis("Jump"), 1);
}

// Window points are scaled to drawable pixels and y is flipped. The mouse at (100, 50) doubles to
// (200, 100) and becomes (200, 720 - 100) = (200, 620). A finger at (0.25, 0.25) is (320, 180)
// from the top and becomes (320, 540).
TEST_F(SdlInputTest, MouseAndFingersArePointersInDrawablePixelsFromTheBottomLeft) {
    input->SetGeometry(640, 360, 1280, 720);  // a high-density screen
    Feed(MouseButton(true, 100, 50));
    Feed(MouseButton(false, 100, 50, SDL_TOUCH_MOUSEID));  // made up from a touch: ignored
    Feed(FingerEvent(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Feed(FingerEvent(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
    Feed(FingerEvent(SDL_FINGERUP, 77, 0.25f, 0.25f));
    Feed(FingerEvent(SDL_FINGERDOWN, 79, 1, 1));
    // Six events went in and five come out, the made-up mouse event being dropped. The mouse is id
    // 0 and fingers take the lowest free id from 1: finger 77 gets 1, 78 gets 2, and 79 gets 1
    // again once 77 has lifted.
    auto events = engine->input().TakePointerEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].position, Vector2(200, 620));
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[1].position, Vector2(320, 540));
    EXPECT_EQ(events[2].id, 2);
    EXPECT_EQ(events[3].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[3].id, 1);
    EXPECT_EQ(events[4].id, 1) << "a lifted finger's id is free again";
    EXPECT_EQ(events[4].position, Vector2(1280, 0));
}

// SDL sends nothing while a finger rests, so the button has to stay pressed by itself over several
// frames. The release must reach it by the finger that pressed it, not by position, or sliding off
// before lifting would leave it held.
TEST_F(SdlInputTest, ATouchButtonHoldsWhileAFingerIsDown) {
    GameObject* canvas = engine->scene().CreateObject("HudCanvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* gas = engine->scene().CreateObject("Gas", canvas);
    auto* rt = gas->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 200};
    gas->AddComponent<Image>();
    auto* button = gas->AddComponent<kit::TouchButton>();
    engine->Step();
    Feed(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    for (int i = 0; i < 3; ++i) {
        engine->Step();
        EXPECT_TRUE(button->pressing) << "frame " << i;
    }
    Feed(FingerEvent(SDL_FINGERUP, 5, 0.9f, 0.9f));  // released off the button
    engine->Step();
    EXPECT_FALSE(button->pressing);
}

TEST_F(SdlInputTest, TheFirstTouchAfterARotationMeetsTheNewLayout) {
    GameObject* canvas = engine->scene().CreateObject("HudCanvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* gas = engine->scene().CreateObject("Gas", canvas);
    auto* rt = gas->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};  // the lower right corner
    rt->sizeDelta = {150, 150};
    gas->AddComponent<Image>();
    auto* button = gas->AddComponent<kit::TouchButton>();
    input->SetGeometry(1280, 720, 1280, 720);
    // This step lays the canvas out in landscape, so the touch below would meet stale rectangles
    // if the new geometry were not applied before hit-testing.
    engine->Step();
    // Turned to portrait; the window event comes before any frame is drawn.
    input->SetGeometry(720, 1280, 720, 1280);
    // In the 720 by 1280 screen this is about (698, 13) from the bottom left, inside a corner
    // button that now spans x 570 to 720. In the old layout that button spanned x 1130 to 1280 and
    // the touch would miss it.
    Feed(FingerEvent(SDL_FINGERDOWN, 5, 0.97f, 0.99f));
    engine->Step();
    EXPECT_TRUE(button->pressing) << "hit-tested where the button is drawn now";
    EXPECT_EQ(engine->input().screenWidth(), 720);
    EXPECT_EQ(engine->input().screenHeight(), 1280);
}

TEST_F(SdlInputTest, TiltingThePhoneWithQAndE) {
    Feed(KeyEvent(SDLK_e, true));
    input->Update(0.1f);
    EXPECT_NEAR(engine->input().acceleration().x, 0.2f, 1e-5);
    input->Update(1);
    Vector3 g = engine->input().acceleration();
    EXPECT_NEAR(g.x, 0.6f, 1e-5);
    EXPECT_NEAR(g.magnitude(), 1, 1e-5) << "still gravity";
    Feed(KeyEvent(SDLK_e, false));
    Feed(KeyEvent(SDLK_q, true));
    input->Update(1);
    EXPECT_NEAR(engine->input().acceleration().x, -0.6f, 1e-5);
}

TEST_F(SdlInputTest, AGameControllerGivesTheGamesAxesAndButtons) {
    SDL_Joystick* stick = AttachPad();
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    // Attaching merely queues a device event. The input has to receive it before it counts the
    // controller and reads the states set below.
    Pump();
    ASSERT_EQ(input->controllerCount(), 1u);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 3000);  // inside the dead zone
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    Pump();
    // So short an update shows that the stick sets "Horizontal" directly: a key would have moved
    // it by only 0.048. SDL's stick y grows downwards, so -32768 must arrive as +1, while 3000 of
    // 32767, about 0.09, counts as rest.
    input->Update(0.016f);
    engine->Step();
    Input& in = engine->input();
    EXPECT_FLOAT_EQ(in.GetAxis("LeftAnalogHorizontal"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("LeftAnalogVertical"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1) << "the stick steers like the keys";
    EXPECT_FLOAT_EQ(in.GetAxis("RT"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Triggers"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("RightAnalogHorizontal"), 0);
    EXPECT_FLOAT_EQ(in.GetAxis("A"), 1);
    EXPECT_TRUE(in.GetKeyDown("JoystickButton0"));
    // The game's button numbers differ from SDL's own: Start is 7 here, but 6 in SDL's
    // enumeration.
    EXPECT_TRUE(in.GetKeyDown("JoystickButton7")) << "Start";
    engine->device().Vibrate();  // rumbles (a virtual pad has no motor; nothing breaks)
    EXPECT_EQ(engine->device().vibrations(), 1);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(padIndex);
    Pump();
    EXPECT_EQ(input->controllerCount(), 0u);
}

TEST_F(SdlInputTest, UnpluggingAControllerLetsGoOfEverythingItHeld) {
    SDL_Joystick* stick = AttachPad();
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    Pump();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16000);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    Pump();
    input->Update(0.016f);
    engine->Step();
    Input& in = engine->input();
    // These two make sure the controls really were held. Otherwise the zeros checked after the
    // removal would prove nothing.
    ASSERT_FLOAT_EQ(in.GetAxis("RT"), 1);
    ASSERT_TRUE(in.GetKey("JoystickButton5"));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(padIndex);  // pulled out mid-race, with RT held
    Pump();
    input->Update(0.016f);
    engine->Step();
    // The comparison is exact, since the values must be reset and not left to glide back: in 0.016
    // s a gliding axis at -1 would still be near -0.95.
    for (const char* axis :
         {"RT", "LT", "Triggers", "LeftAnalogHorizontal", "LeftAnalogVertical",
          "RightAnalogHorizontal", "RightAnalogVertical", "Horizontal", "A", "RB"})
        EXPECT_EQ(in.GetAxis(axis), 0) << axis;
    EXPECT_FALSE(in.GetKey("JoystickButton0"));
    EXPECT_TRUE(in.GetKeyUp("JoystickButton5")) << "a release, as if let go";

    // Where the platform sends no releases before the removal; two pads hold B.
    auto pad = [](uint32_t type, int32_t which, uint8_t button = 0) {
        // The device and button structs share the event's union, so just the one that matches the
        // type is filled. In both, `which` is the pad's instance id.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_CONTROLLERDEVICEREMOVED)
            e.cdevice.which = which;
        else {
            e.cbutton.which = which;
            e.cbutton.button = button;
        }
        return e;
    };
    // Held buttons are tracked per pad. Pads 41 and 42 both hold B and 42 alone holds X, so
    // removing 42 must release X and keep B. B ends with its last holder, 41. No Update is needed
    // here, as the button axes follow the events.
    Feed(pad(SDL_CONTROLLERBUTTONDOWN, 41, SDL_CONTROLLER_BUTTON_B));
    Feed(pad(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_B));
    Feed(pad(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_X));
    engine->Step();
    Feed(pad(SDL_CONTROLLERDEVICEREMOVED, 42));
    engine->Step();
    EXPECT_EQ(in.GetAxis("X"), 0);
    EXPECT_TRUE(in.GetKeyUp("JoystickButton2"));
    EXPECT_EQ(in.GetAxis("B"), 1) << "the other pad still holds it";
    EXPECT_TRUE(in.GetKey("JoystickButton1"));
    Feed(pad(SDL_CONTROLLERDEVICEREMOVED, 41));
    engine->Step();
    EXPECT_EQ(in.GetAxis("B"), 0);
    EXPECT_FALSE(in.GetKey("JoystickButton1"));
}

}  // namespace
