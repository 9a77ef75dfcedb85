#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorRecords.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

/// Poses a model by integer parameters: each frame the first state whose parameter holds
/// its value is shown, its parts (child objects) moved to their local positions and
/// rotations. A change of state blends from wherever the parts stand to the new pose over
/// `blendTime` seconds of scaled time; the very first state is shown at once. While no
/// state matches, the parts stay as they are.
class Animator : public Component {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    float blendTime = 0.15f;

    /// Sets an integer parameter; an unknown name changes nothing (one warning per name).
    void SetInteger(const std::string& name, int32_t value);
    /// The parameter's value; 0 for an unknown name.
    int32_t GetInteger(const std::string& name) const;
    /// Whether the parameter exists: listed in `parameters` or named by a state.
    bool HasParameter(const std::string& name) const;
    /// The index in `states` of the state shown or being blended to; -1 for none.
    int currentState() const { return current_; }
    /// True while a change of state is still blending.
    bool blending() const { return current_ >= 0 && !settled_; }

    void Update() override;

    static void Describe(TypeBuilder<Animator>& c);

  private:
    struct BlendStart {
        Vector3 position;
        Quaternion rotation;
    };

    const AnimatorParameter* Find(const std::string& name) const;
    int ChooseState() const;
    void BeginState(int index);
    void ApplyBlend(float t);

    int current_ = -1;
    bool shownAny_ = false;
    bool settled_ = true;
    float elapsed_ = 0;
    std::vector<BlendStart> from_;  // each part of the current state where the blend began
    std::set<std::string> warned_;
};

}  // namespace engine
