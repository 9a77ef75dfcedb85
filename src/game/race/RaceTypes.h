#pragma once

namespace game {
/// Registers the circuit race's component types.
void RegisterRaceTypes();
}  // namespace game
