#pragma once

namespace app {
class ScriptRegistry;
/// An `Animator` answers to each of its integer parameters as a field of that name
/// (`Animator.AnimCounter`); `set` writes the parameter.
void RegisterAnimatorFields(ScriptRegistry& registry);
}  // namespace app
