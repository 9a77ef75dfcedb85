/*
 * Picks the game's data directory from the environment; a variable that is set but empty counts as
 * unset.
 */
#include "app/GameOptions.h"

#include <cstdlib>

namespace app {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wakerace";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wakerace";
    return "wakerace-data";
}

}  // namespace app
