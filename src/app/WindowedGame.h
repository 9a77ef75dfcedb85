#pragma once
#include "app/GameOptions.h"

namespace app {
/// Runs the game in a window until the player quits; returns the exit status.
int RunWindowed(const GameOptions& options);
}  // namespace app
