#pragma once

namespace game {
/// Registers the player craft's component types: drive buttons, nitro, rider animation.
void RegisterCraftTypes();
}  // namespace game
