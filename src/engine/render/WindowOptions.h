#pragma once
#include <string>

namespace engine {

/// How the game's window opens.
struct WindowOptions {
    std::string title = "Wakerace";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    /// Every frame step draws and presents a frame; off, frames are drawn
    /// only when asked for (scripts take screenshots without drawing every step).
    bool drawEveryFrame = true;
    /// Refuse SDL's invisible stand-ins (the offscreen and dummy drivers)
    /// unless SDL_VIDEODRIVER asks for them: without a display the game would
    /// otherwise play on where nobody sees it.
    bool requireDisplay = false;
};

}  // namespace engine
