#pragma once

namespace game {
/// Registers the start-up and stored-state component types.
void RegisterStateTypes();
}  // namespace game
