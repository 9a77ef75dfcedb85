#pragma once

namespace game {
/// Registers the traffic boats' and the opponents' presentation component types.
void RegisterTrafficTypes();
}  // namespace game
