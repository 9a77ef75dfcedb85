#pragma once

namespace game {
/// Registers the floating objects and the scenery and layout helpers.
void RegisterSceneryTypes();
}  // namespace game
