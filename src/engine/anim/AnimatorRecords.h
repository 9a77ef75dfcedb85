#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

class GameObject;

// What an animator is made of in a scene file: integer parameters and the poses
// that their values choose.

/// An integer parameter and its starting value.
struct AnimatorParameter {
    std::string name;
    int32_t value = 0;

    static void Describe(TypeBuilder<AnimatorParameter>& c);
};

/// Where one part of the model stands in a pose, relative to its parent.
struct PartPose {
    Ptr<GameObject> target;
    Vector3 localPosition;
    Vector3 localEulerAngles;

    static void Describe(TypeBuilder<PartPose>& c);
};

/// A pose, shown while the integer `parameter` equals `value`.
struct AnimatorState {
    std::string name;
    std::string parameter;
    int32_t value = 0;
    std::vector<PartPose> parts;

    static void Describe(TypeBuilder<AnimatorState>& c);
    /// A state must name the parameter that chooses it.
    static std::string Validate(const AnimatorState& s);
};

}  // namespace engine
