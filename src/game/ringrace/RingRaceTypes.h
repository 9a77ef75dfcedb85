#pragma once

namespace game {
/// Registers the ring race's component types.
void RegisterRingRaceTypes();
}  // namespace game
