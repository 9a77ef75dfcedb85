/*
 * Turns SDL events and polled controller state into the engine's Input. Handle routes each event
 * to a helper that queues keys, text or pointers and records what is held; Update then runs once
 * per frame and writes the axes from those records and from the first controller's sticks and
 * triggers. Held keys, held buttons and active fingers are remembered between events, so repeats
 * are dropped and releases match their presses. SetGeometry supplies the sizes by which mouse and
 * finger positions become drawable pixels.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// At this rate a key takes a third of a second to bring its axis from 0 to 1.
constexpr float kKeyAxisRate = 3;  // keyboard axes glide this much per second
constexpr float kStickDeadZone = 0.19f;
constexpr float kMouseScale = 0.1f;  // axis units per pixel of mouse motion
constexpr float kTiltRate = 2;
constexpr float kFullTilt = 0.6f;  // about 37 degrees

// Controller buttons in the game's numbering (JoystickButtonN) with their names.
struct Button {
    SDL_GameControllerButton sdl;
    const char* name;
};
// The index in this table is the button's number, so X is JoystickButton2. Reordering entries
// would renumber the game's buttons.
constexpr Button kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LeftAnalogueClick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RightAnalogueClick"},
};

// The special cases come first because SDL has its own names for these keys. A key without a name
// by symbol falls back to its physical position's name.
std::string KeyName(const SDL_Keysym& k) {
    if (k.scancode == SDL_SCANCODE_AC_BACK || k.sym == SDLK_AC_BACK) return "Escape";
    if (k.sym == SDLK_KP_ENTER) return "Enter";
    const char* n = SDL_GetKeyName(k.sym);
    if (n && *n) return n;
    return SDL_GetScancodeName(k.scancode);
}

// A stick axis in -1..1 with the dead zone cut out and the rest stretched.
float Stick(SDL_GameController* c, SDL_GameControllerAxis axis, bool flip) {
    // SDL's range is -32768 to 32767, so full negative lands just past -1 and the clamp below
    // trims it. A raw 16384 gives about 0.5, and after the dead zone (0.5 - 0.19) / 0.81, about
    // 0.38. Stretching from the zone's edge avoids a jump as the stick leaves it.
    float v = SDL_GameControllerGetAxis(c, axis) / 32767.0f;
    float m = std::fabs(v);
    if (m < kStickDeadZone) return 0;
    v = std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
    return Mathf::Clamp(flip ? -v : v, -1.0f, 1.0f);
}

float Trigger(SDL_GameController* c, SDL_GameControllerAxis axis) {
    return Mathf::Clamp01(SDL_GameControllerGetAxis(c, axis) / 32767.0f);
}

// A keyboard axis moving toward its keys' value; reversing starts from zero.
float Glide(float current, float target, float dt) {
    // At 0.6 with the opposite key pressed and dt 0.02, the axis drops to 0 and ends at -0.06.
    // With no key held the target is 0, so the axis glides back instead of snapping.
    if (target != 0 && current * target < 0) current = 0;
    return Mathf::MoveTowards(current, target, kKeyAxisRate * dt);
}

}  // namespace

SdlInput::SdlInput(Engine& engine) : engine_(engine) {
    // Touches are pointers of their own; SDL must not also fake mouse clicks from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Text entry is switched off along with its flag, which starts as true, so that Update's
    // comparison begins from the real state.
    SDL_StopTextInput();
    textInput_ = false;
    engine_.device().SetRumble([this] { Rumble(); });
}

SdlInput::~SdlInput() {
    // The callback captures this object, so it is removed before anything it uses goes away.
    // Controllers are closed while their subsystem still runs.
    engine_.device().SetRumble({});
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::SetGeometry(int ww, int wh, int dw, int dh) {
    // Sizes of at least 1 keep FromWindow from dividing by zero, as with a minimised window of
    // zero size.
    windowW_ = std::max(ww, 1);
    windowH_ = std::max(wh, 1);
    drawableW_ = std::max(dw, 1);
    drawableH_ = std::max(dh, 1);
    // The UI lays out for this size from now on: a touch right after a
    // rotation must not be hit-tested against the layout of the old one.
    engine_.input().SetScreenSize(drawableW_, drawableH_);
}

Vector2 SdlInput::FromWindow(float x, float y) const {
    // SDL counts y downwards from the top, so it is flipped before scaling. With a 1280 x 720
    // window over a 2560 x 1440 drawable, the point (320, 180) becomes (640, 1080).
    return {x * drawableW_ / windowW_, (windowH_ - y) * drawableH_ / windowH_};
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            // Of the window events only a close request counts here; a resize has to reach
            // SetGeometry by another way.
            return e.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            engine_.input().QueueText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            Mouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Controller(e);
            break;
        default:
            break;
    }
    return false;
}

void SdlInput::Key(const SDL_Event& e, bool down) {
    // Auto-repeat would queue further presses for a key that was never let go.
    if (e.key.repeat) return;
    std::string name = KeyName(e.key.keysym);
    if (down)
        keys_.insert(name);
    else
        keys_.erase(name);
    engine_.input().QueueKey(name, down);
}

void SdlInput::Mouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        // Motion adds up over the frame's events until Update reads and clears it. The sign of y
        // is turned so that upward is positive.
        mouseDelta_ +=
            Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)};
        // Pointer moves are queued only during a press; plain hovering feeds just the mouse axes.
        if (mouseDown_)
            engine_.input().QueuePointer(
                {PointerEvent::Type::Move, 0,
                 FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
    engine_.input().QueuePointer(
        {mouseDown_ ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
         FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
}

void SdlInput::Finger(const SDL_Event& e) {
    const int64_t finger = e.tfinger.fingerId;
    auto it = fingers_.find(finger);
    if (e.type == SDL_FINGERDOWN && it == fingers_.end()) {
        // The lowest free pointer id, so ids stay small as fingers come and go.
        int id = 1;
        // With ids 1 and 3 in use, the next finger gets 2. Id 0 belongs to the mouse.
        while (
            std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
            ++id;
        it = fingers_.emplace(finger, id).first;
    }
    // A move or lift from a finger whose press was not seen has no pointer id and is dropped.
    if (it == fingers_.end()) return;
    // SDL gives finger positions as fractions from 0 to 1 of the window, so the drawable size
    // alone scales them.
    Vector2 at{e.tfinger.x * drawableW_, (1 - e.tfinger.y) * drawableH_};
    PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
    engine_.input().QueuePointer({type, it->second, at});
    // The entry is erased after the event is queued, since the id is read through it; from then on
    // the id is free again.
    if (type == PointerEvent::Type::Up) fingers_.erase(it);
}

void SdlInput::Controller(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for removal and buttons it is the
        // joystick's instance id. Opening the same pad twice returns the same pointer with one
        // more reference.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end())
                controllers_.push_back(c);
            else
                SDL_GameControllerClose(c);  // already open: drop the extra reference
        }
        return;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                SDL_GameControllerClose(*it);
                controllers_.erase(it);
                break;
            }
        // Runs after the pad has left the list, so the next Update reads from whichever controller
        // is now first.
        Unplugged(e.cdevice.which);
        return;
    }
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (kButtons[i].sdl == e.cbutton.button)
            SetButton(e.cbutton.which, static_cast<int>(i), down);
}

void SdlInput::SetButton(int32_t controller, int button, bool down) {
    std::set<int>& held = heldButtons_[controller];
    // A press already recorded, or a release of something not held, ends here, so Input sees
    // changes only.
    if (down ? !held.insert(button).second : held.erase(button) == 0) return;
    // Two pads may hold the same button: it is up when neither does.
    for (const auto& [other, buttons] : heldButtons_)
        if (other != controller && buttons.count(button)) return;
    // Say two pads hold A: the second press stops above, and so does the first release, because
    // the other pad still holds it. Only the last release reaches this line and sets the axis back
    // to 0.
    engine_.input().SetAxis(kButtons[button].name, down ? 1.0f : 0.0f);
    engine_.input().QueueKey("JoystickButton" + std::to_string(button), down);
}

void SdlInput::Unplugged(int32_t controller) {
    // A pad pulled out says nothing more: what it held would stay held (a
    // trigger's gas for the rest of the race) unless let go here.
    if (auto it = heldButtons_.find(controller); it != heldButtons_.end()) {
        // SetButton erases from the stored set, so the loop walks a copy to keep its iterator
        // valid.
        std::set<int> held = it->second;
        for (int b : held) SetButton(controller, b, false);
        heldButtons_.erase(controller);
    }
    // Update writes these axes only while a controller is connected, so after the last one leaves
    // nothing else would reset them.
    for (const char* axis : {"LeftAnalogHorizontal", "LeftAnalogVertical", "RightAnalogHorizontal",
                             "RightAnalogVertical", "RT", "LT", "Triggers"})
        engine_.input().SetAxis(axis, 0);
}

float SdlInput::Held(std::initializer_list<const char*> names) const {
    for (const char* n : names)
        if (keys_.count(n)) return 1;
    return 0;
}

void SdlInput::Update(float dt) {
    Input& in = engine_.input();
    // Opposite keys held together cancel to 0, and the axis glides back to the centre.
    horizontal_ = Glide(horizontal_, Held({"Right", "D"}) - Held({"Left", "A"}), dt);
    vertical_ = Glide(vertical_, Held({"Up", "W"}) - Held({"Down", "S"}), dt);
    // Copies, so stick values never leak into the gliding key state. With the keys at 0.4, the
    // stick at -0.7 and the pad at 0, the result is -0.7; on equal strength the keys keep their
    // value.
    float h = horizontal_, v = vertical_;
    if (!controllers_.empty()) {
        // Sticks, triggers and the directional pad come from the first controller alone, while
        // buttons are taken from each connected one.
        SDL_GameController* c = controllers_.front();
        // SDL's vertical stick axes grow downwards, so they are flipped to make up positive.
        float lx = Stick(c, SDL_CONTROLLER_AXIS_LEFTX, false),
              ly = Stick(c, SDL_CONTROLLER_AXIS_LEFTY, true);
        float rt = Trigger(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
              lt = Trigger(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        in.SetAxis("LeftAnalogHorizontal", lx);
        in.SetAxis("LeftAnalogVertical", ly);
        in.SetAxis("RightAnalogHorizontal", Stick(c, SDL_CONTROLLER_AXIS_RIGHTX, false));
        in.SetAxis("RightAnalogVertical", Stick(c, SDL_CONTROLLER_AXIS_RIGHTY, true));
        in.SetAxis("RT", rt);
        in.SetAxis("LT", lt);
        in.SetAxis("Triggers", rt - lt);
        auto pad = [&](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(c, b) ? 1.0f : 0.0f;
        };
        float px = pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        float py = pad(SDL_CONTROLLER_BUTTON_DPAD_UP) - pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        // The strongest source wins, so a resting stick does not mute the keys.
        for (float s : {lx, px}) h = std::fabs(s) > std::fabs(h) ? s : h;
        for (float s : {ly, py}) v = std::fabs(s) > std::fabs(v) ? s : v;
    }
    in.SetAxis("Horizontal", h);
    in.SetAxis("Vertical", v);
    in.SetAxis("Jump", Held({"Space"}));
    in.SetAxis("Mouse X", mouseDelta_.x * kMouseScale);
    in.SetAxis("Mouse Y", mouseDelta_.y * kMouseScale);
    // Cleared once read; otherwise the axes would keep reporting motion after the mouse has
    // stopped.
    mouseDelta_ = {};

    tilt_ = Mathf::MoveTowards(tilt_, (Held({"E"}) - Held({"Q"})) * kFullTilt, kTiltRate * dt);
    // Keeps the vector at unit length, like gravity at rest: a full tilt of 0.6 gives y = -0.8.
    // The tilt stays within 0.6 either way, so the root is of a positive number.
    in.SetAcceleration({tilt_, -std::sqrt(1 - tilt_ * tilt_), 0});

    // Without an event system no field can have focus, and text entry stays off. SDL is called
    // only when the wish changes, not on every frame.
    auto* events = engine_.service<EventSystem>();
    bool wantText = events && events->focused();
    if (wantText != textInput_) {
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInput_ = wantText;
    }
}

void SdlInput::Rumble() {
    // Strengths run to 0xFFFF, first the low-frequency motor and then the high-frequency one; the
    // time is in milliseconds.
    if (!controllers_.empty()) SDL_GameControllerRumble(controllers_.front(), 0xA000, 0xFFFF, 300);
}

}  // namespace engine
