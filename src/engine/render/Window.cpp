/*
 * Opens an SDL window together with a GL context, trying OpenGL ES 3.0 first and desktop 3.3 core
 * second, and remembers which one worked so that shaderHeader() can match it. A Window object is
 * made only once the video subsystem has started, so its destructor can give that back on every
 * path, a failed Open included.
 */
#include "engine/render/Window.h"

#include <SDL.h>

namespace engine {
namespace {

void RequestContext(bool gles) {
    // SDL reads these attributes when the window is created, so this must run before
    // SDL_CreateWindow. The reset clears what the previous attempt asked for.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

Uint32 WindowFlags(const WindowOptions& o) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window);
    // From here on an early return destroys w, which undoes the SDL_InitSubSystem above.
    if (options.requireDisplay && !w->HasDisplay(error)) return nullptr;
    std::string reasons;
    for (bool gles : {true, false}) {
        RequestContext(gles);
        w->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, WindowFlags(options));
        if (!w->window_) {
            reasons += std::string(reasons.empty() ? "" : "; ") + "window: " + SDL_GetError();
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = gles;
            break;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + (gles ? "GLES 3.0" : "GL 3.3 core") +
                   " context: " + SDL_GetError();
        // This window was made with the failed attempt's attributes, so the next attempt makes its
        // own. The null keeps the destructor from destroying this one twice.
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) {
        error = "cannot create an OpenGL context (" + reasons + ")";
        return nullptr;  // the destructor gives the video subsystem back
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive sync first, then plain sync; no sync at all is fine too.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

bool Window::HasDisplay(std::string& error) const {
    const std::string driver = this->driver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An invisible driver passes when SDL_VIDEODRIVER names exactly that one; with the variable
    // unset, asked is null and the check fails.
    if (asked && driver == asked) return true;
    error = "no display: DISPLAY and WAYLAND_DISPLAY lead nowhere, and SDL found only its " +
            driver + " driver";
    return false;
}

Window::~Window() {
    // The context goes before the window it was made for; both may still be null after a failed
    // Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

std::string Window::driver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

const char* Window::shaderHeader() const {
    // GLSL wants #version ahead of all other code, so this goes in front of the source, defines
    // included. ES fragment shaders have no default float precision, hence the extra lines.
    return gles_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                 : "#version 330 core\n";
}

}  // namespace engine
