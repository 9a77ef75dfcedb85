#pragma once
#include <filesystem>
#include <functional>

#include "app/GameOptions.h"

namespace engine {
class Engine;
}

namespace app {

/// What a windowed run does besides playing: a screenshot after some seconds
/// of play, after which the game ends (`--screenshot-after SECONDS FILE`), or
/// a run that starts somewhere else than the menu and ends by itself (a race).
struct WindowedRun {
    float screenshotAfter = -1;  // negative: none
    std::filesystem::path screenshotFile;
    /// Instead of loading the menu: prepares the store and loads a scene; false stops.
    std::function<bool(engine::Engine&)> setUp;
    /// After each frame; once it says false the window stays `lingerSeconds`, then closes.
    std::function<bool(engine::Engine&)> afterFrame;
    float lingerSeconds = 8;
};

/// Runs the game in a window until the player quits; returns the exit status.
/// With `--headless`, or when no window can be opened (no display), it says so
/// and runs `noDisplay` instead, or explains how to play when there is none.
int RunWindowed(const GameOptions& options, const WindowedRun& run = {},
                const std::function<int()>& noDisplay = {});

}  // namespace app
