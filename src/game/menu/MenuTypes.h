#pragma once

namespace game {
/// Registers the component types of the main menu and the ring races' menu.
void RegisterMenuTypes();
}  // namespace game
