#pragma once
#include <filesystem>
#include <string>

#include "engine/device/Device.h"

namespace app {

/// What the command line asks of the windowed game.
struct GameOptions {
    std::string build = "circuit";
    std::filesystem::path dataDir;  // already resolved: --data-dir or DefaultDataDir()
    std::string language;           // empty: the system locale
    engine::Platform platform = engine::Platform::Other;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool headless = false;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
};

/// $XDG_DATA_HOME/wakerace, else ~/.local/share/wakerace, else ./wakerace-data.
std::filesystem::path DefaultDataDir();

}  // namespace app
