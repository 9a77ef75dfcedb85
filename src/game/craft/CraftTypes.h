#pragma once

namespace game {
/// Registers the player craft's component types: drive buttons, nitro, rider
/// animation, air time, crates, spray and wheel models.
void RegisterCraftTypes();
}  // namespace game
