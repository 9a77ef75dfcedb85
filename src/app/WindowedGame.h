#pragma once
#include <filesystem>
#include <functional>

#include "app/GameOptions.h"

namespace app {

/// What a windowed run does besides playing: a screenshot after some seconds
/// of play, after which the game ends (`--screenshot-after SECONDS FILE`).
struct WindowedRun {
    float screenshotAfter = -1;  // negative: none
    std::filesystem::path screenshotFile;
};

/// Runs the game in a window until the player quits; returns the exit status.
/// With `--headless`, or when no window can be opened (no display), it says so
/// and runs `noDisplay` instead, or explains how to play when there is none.
int RunWindowed(const GameOptions& options, const WindowedRun& run = {},
                const std::function<int()>& noDisplay = {});

}  // namespace app
