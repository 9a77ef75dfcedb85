/*
 * Lists the fields of the animator's records for reflection and checks a state's parameter name.
 */
#include "engine/anim/AnimatorRecords.h"

#include "engine/core/GameObject.h"

namespace engine {

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& c) {
    c.FIELD(name).FIELD(value);
}

void PartPose::Describe(TypeBuilder<PartPose>& c) {
    c.FIELD(target).FIELD(localPosition).FIELD(localEulerAngles);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& c) {
    c.FIELD(name).FIELD(parameter).FIELD(value).FIELD(parts);
}

// An empty result means the state is valid; otherwise the text names the state at fault.
std::string AnimatorState::Validate(const AnimatorState& s) {
    if (s.parameter.empty()) return "state \"" + s.name + "\" names no parameter";
    return {};
}

}  // namespace engine
