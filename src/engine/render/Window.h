#pragma once
#include <memory>
#include <string>

#include "engine/render/WindowOptions.h"

struct SDL_Window;

namespace engine {

/// An SDL window with an OpenGL context: OpenGL ES 3.0 where the system has
/// it, else desktop OpenGL 3.3 core (shaders differ only in their first line).
class Window {
  public:
    /// Opens the window and makes its context current; null with the reason.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    /// True for an OpenGL ES context, false for desktop core.
    bool isGles() const { return gles_; }
    /// Size of the drawable area in pixels (more than the window size on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    /// Shows the frame that was drawn.
    void Swap();
    /// Makes this window's context the one GL calls go to (several windows may exist).
    void MakeCurrent();
    /// The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string driver() const;
    /// The first line shaders need for this context.
    const char* shaderHeader() const;

  private:
    Window() = default;
    // False (with the reason) when SDL could only fall back on an invisible driver.
    bool HasDisplay(std::string& error) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
};

}  // namespace engine
