#pragma once

namespace app {
class ScriptRegistry;
/// axis, tilt, steer, kit steeringwheel|accelerometer|fastforward, expect kit ….
void RegisterKitCommands(ScriptRegistry& registry);
}  // namespace app
