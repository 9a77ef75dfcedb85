#pragma once

namespace game {
/// Registers the main menu's component types.
void RegisterMenuTypes();
}  // namespace game
