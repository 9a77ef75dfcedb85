#pragma once

namespace app {
class ScriptRegistry;
/// Every object answers to `Transform` (position, localPosition, eulerAngles,
/// localEulerAngles, localScale, rotation, localRotation).
void RegisterTransformFields(ScriptRegistry& registry);
}  // namespace app
