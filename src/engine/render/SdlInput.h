#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Engine;

/// Feeds SDL's devices into the engine's Input. Keys go by SDL's key names
/// ("Escape", "Space", "Return", "W", "Up", "Left Shift", ...; the phone's
/// back button is "Escape", the keypad's Enter is "Enter"). The mouse is
/// pointer 0 and each finger its own pointer from 1 on, in drawable pixels
/// with the origin at the bottom left. Typed text goes to the input field in
/// focus (the on-screen keyboard shows while one is). Axes: "Horizontal" and
/// "Vertical" from the arrows, WASD, the left stick and the pad (keys glide
/// at 3 per second, as players expect), "Jump" from Space, "Mouse X" and
/// "Mouse Y" from mouse motion; a game controller adds "LeftAnalogHorizontal",
/// "LeftAnalogVertical", "RightAnalogHorizontal", "RightAnalogVertical",
/// "LT", "RT", "Triggers" (RT - LT), and its buttons as axes of 0 or 1 named
/// "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LeftAnalogueClick",
/// "RightAnalogueClick", and as keys "JoystickButton0" to "JoystickButton9"
/// in that order. Q and E tilt a simulated phone (the accelerometer's x)
/// left and right. The device's vibration rumbles the first controller.
/// Unplugging a controller releases its buttons and zeroes its axes.
class SdlInput {
  public:
    explicit SdlInput(Engine& engine);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Window and drawable sizes, for mouse and touch positions; the drawable
    /// size becomes the UI's screen size at once (call it on every resize).
    void SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// Takes one event; true when it asks the game to close.
    bool Handle(const SDL_Event& e);
    /// Once per frame after the events: axes, tilt and the text-entry state.
    void Update(float dt);
    size_t controllerCount() const { return controllers_.size(); }

  private:
    void Key(const SDL_Event& e, bool down);
    void Mouse(const SDL_Event& e);
    void Finger(const SDL_Event& e);
    void Controller(const SDL_Event& e);
    void SetButton(int32_t controller, int button, bool down);
    void Unplugged(int32_t controller);
    void Rumble();
    // 1 while any of the keys is held, else 0.
    float Held(std::initializer_list<const char*> names) const;
    Vector2 FromWindow(float x, float y) const;

    Engine& engine_;
    std::set<std::string> keys_;
    std::vector<_SDL_GameController*> controllers_;
    std::map<int32_t, std::set<int>> heldButtons_;  // by joystick instance id
    std::map<int64_t, int> fingers_;                // SDL finger id -> pointer id
    float horizontal_ = 0, vertical_ = 0, tilt_ = 0;
    Vector2 mouseDelta_;
    bool mouseDown_ = false;
    bool textInput_ = true;
    int windowW_ = 1280, windowH_ = 720, drawableW_ = 1280, drawableH_ = 720;
};

}  // namespace engine
