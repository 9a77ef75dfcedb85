/*
 * Runs the game in an SDL window from start-up to exit status. RunWindowed builds the engine, then
 * adds the renderer and the sound, then loads the first scene, and gives all of it to the main
 * loop. The loop feeds SDL events to the engine, steps it and paces the frames until the player
 * quits, a timed screenshot is taken or the run's own end is reached. When headless mode is asked
 * for or no window opens, control goes to the caller's fallback or to a printed hint.
 */
#include "app/WindowedGame.h"

#include <SDL.h>

#include <iostream>

#include "app/DataDirectory.h"
#include "app/GameSetup.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SystemLocale.h"
#include "engine/render/Window.h"
#include "game/ads/AdsTypes.h"

namespace app {
namespace {

// The fallback's result becomes the exit status. Without a fallback the status is 0: a missing
// display is explained, not reported as a failure.
int WithoutDisplay(const std::string& why, const std::function<int()>& noDisplay) {
    std::cout << "wakerace: " << why << "\n";
    if (noDisplay) {
        std::cout << "Running the headless race runner instead.\n";
        return noDisplay();
    }
    std::cout << "To play, start ./play (or wakerace) in a desktop session with a display.\n"
                 "Without one, a frame can still be drawn offscreen:\n"
                 "  SDL_VIDEODRIVER=offscreen wakerace --screenshot-after 3 frame.png\n"
                 "and scenario scripts run headless: wakerace script FILE...\n";
    return 0;
}

std::unique_ptr<engine::Engine> MakeEngine(const GameOptions& o) {
    engine::EngineOptions e;
    e.dataDir = o.dataDir;
    e.build = o.build;
    e.headless = false;
    auto engine = CreateGameEngine(std::move(e));
    // A language given in the options wins over the system's.
    engine->device().SetLanguage(o.language.empty() ? engine::SystemLanguage() : o.language);
    engine->device().SetPlatform(o.platform);
    engine->log().SetEcho(o.verbose ? engine::Log::Echo::All
                                    : engine::Log::Echo::WarningsAndErrors);
    return engine;
}

// Alt+Enter switches between a window and the whole screen, as desktop games do.
void ToggleFullscreen(const SDL_Event& ev, engine::Renderer& r) {
    // Key repeat is ignored, or holding the keys down would flip the mode again and again.
    if (ev.type != SDL_KEYDOWN || ev.key.repeat || ev.key.keysym.sym != SDLK_RETURN ||
        !(ev.key.keysym.mod & KMOD_ALT))
        return;
    SDL_Window* w = r.window().handle();
    // SDL's desktop flag contains the bit of plain SDL_WINDOW_FULLSCREEN, so this is true for both
    // kinds of full screen.
    bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Passes on both sizes because on high-density displays the window size, in screen units, differs
// from the drawable size in pixels.
void UpdateGeometry(engine::Renderer& r, engine::SdlInput& input) {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(r.window().handle(), &w, &h);
    r.window().DrawableSize(dw, dh);
    input.SetGeometry(w, h, dw, dh);
}

/// The main loop: devices into the engine, one step (which draws), pacing.
int Loop(engine::Engine& e, engine::Renderer& r, const WindowedRun& run) {
    engine::SdlInput input(e);
    // Input needs the sizes before the first event is handled.
    UpdateGeometry(r, input);
    engine::FramePacer pacer(60);
    bool quit = false;
    float dt = 1.0f / 60;
    // Negative means that no closing time has been set yet.
    double closeAt = -1;
    while (!quit && !e.device().quitRequested()) {
        for (SDL_Event ev; SDL_PollEvent(&ev);) {
            // Handle stands first so that it still sees the events queued after a quit; the other
            // way round, `||` would skip it.
            quit = input.Handle(ev) || quit;
            ToggleFullscreen(ev, r);
            // Before the next event: a touch queued behind a rotation meets the new layout.
            if (ev.type == SDL_WINDOWEVENT && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                               ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
                UpdateGeometry(r, input);
        }
        input.Update(dt);
        e.Step(dt);
        // Once closeAt is set, afterFrame is not called again. If it says false at 20 s with a
        // linger of 8, the window closes at 28 s. Unscaled time keeps that delay the same when the
        // game is slowed or paused.
        if (closeAt < 0 && run.afterFrame && !run.afterFrame(e))
            closeAt = e.time().unscaledTime() + run.lingerSeconds;
        if (closeAt >= 0 && e.time().unscaledTime() >= closeAt) return 0;
        // Taken after the step, so the picture shows a finished frame. With 3 given, it is the
        // first frame at or past 3 s, which is why the message prints the actual time.
        if (run.screenshotAfter >= 0 && e.time().unscaledTime() >= run.screenshotAfter) {
            std::string error;
            if (!r.Screenshot(run.screenshotFile, error)) {
                std::cerr << "wakerace: screenshot: " << error << "\n";
                return 1;
            }
            std::cout << "wakerace: wrote " << run.screenshotFile.string() << " after "
                      << e.time().unscaledTime() << " s (" << r.description() << ")\n";
            return 0;
        }
        dt = pacer.Next();
    }
    return 0;
}

}  // namespace

// Exit status: 2 when setUp refuses, 1 when the first scene cannot be loaded or a screenshot
// fails, 0 for a normal end, or whatever noDisplay returns.
int RunWindowed(const GameOptions& options, const WindowedRun& run,
                const std::function<int()>& noDisplay) {
    if (options.headless)
        return WithoutDisplay("--headless: no window and no sound device.", noDisplay);
    DataDirectory::Check(options.dataDir, "wakerace", std::cerr);
    auto e = MakeEngine(options);
    engine::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    w.requireDisplay = true;
    std::string error;
    engine::Renderer* renderer = engine::AddWindowRenderer(*e, w, error);
    // Sound is attached only after this point, so a run that falls back has opened no sound device
    // here.
    if (!renderer) return WithoutDisplay("cannot open a window (" + error + ").", noDisplay);
    engine::OpenAlBackend::Attach(*e);
    game::StartRemoteSwitch(*e);
    // setUp takes the place of the scene load below, so it must load a scene itself.
    if (run.setUp) {
        if (!run.setUp(*e)) return 2;
    } else {
        if (!e->LoadScene(0)) return 1;
        // Applies the load now, so that the loop's first step already runs in the scene.
        e->ApplyPendingSceneLoad();
    }
    return Loop(*e, *renderer, run);
}

}  // namespace app
