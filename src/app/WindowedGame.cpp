#include "app/WindowedGame.h"

#include <iostream>

namespace app {

int RunWindowed(const GameOptions&) {
    std::cout << "wakerace: no renderer is built yet, so the game cannot open a window.\n"
                 "Scenario scripts run headless: wakerace script FILE... (see --help).\n";
    return 0;
}

}  // namespace app
