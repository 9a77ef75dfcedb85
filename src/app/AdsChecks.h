#pragma once

namespace app {
class ScriptRegistry;
/// ads clear, config, and the checks ads, ads contains, ads count and consent.
void RegisterAdsChecks(ScriptRegistry& registry);
}  // namespace app
