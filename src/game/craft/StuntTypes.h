#pragma once

namespace game {
/// Registers the player craft's air-time, crash and spray component types.
void RegisterStuntTypes();
}  // namespace game
