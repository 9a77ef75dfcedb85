/*
 * Moves a model's parts into the pose that its integer parameters choose. Each Update picks a
 * state; a change records where the parts stand now, and the following blend runs from there to
 * the new pose. Once the blend is complete the animator stops writing to the parts until another
 * state is chosen.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

// The pointer leads into `parameters`, so it is good only until that vector changes.
const AnimatorParameter* Animator::Find(const std::string& name) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool Animator::HasParameter(const std::string& name) const {
    if (Find(name)) return true;
    for (const AnimatorState& s : states)
        if (s.parameter == name) return true;
    return false;
}

void Animator::SetInteger(const std::string& name, int32_t value) {
    for (AnimatorParameter& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    if (HasParameter(name)) {
        // Named by a state only: it starts to exist at its first write.
        parameters.push_back({name, value});
        return;
    }
    // insert reports true only for a name not yet in the set, which keeps a call made each frame
    // from filling the log.
    if (warned_.insert(name).second)
        log().Warning("Animator on '" + gameObject().path() + "' has no parameter \"" + name +
                      "\"");
}

int32_t Animator::GetInteger(const std::string& name) const {
    const AnimatorParameter* p = Find(name);
    return p ? p->value : 0;
}

// The order of `states` is the priority: the first match wins. A parameter that was never written
// reads as 0, so a state waiting for 0 matches from the start.
int Animator::ChooseState() const {
    for (size_t i = 0; i < states.size(); ++i)
        if (GetInteger(states[i].parameter) == states[i].value) return static_cast<int>(i);
    return -1;
}

void Animator::BeginState(int index) {
    current_ = index;
    elapsed_ = 0;
    settled_ = false;
    // One entry is stored per part, even for a missing target, because ApplyBlend pairs both lists
    // by index. Starting from the present placement lets a change in mid-blend go on without a
    // jump.
    from_.clear();
    for (const PartPose& part : states[index].parts) {
        GameObject* o = part.target.get();
        from_.push_back(
            o ? BlendStart{o->transform().localPosition(), o->transform().localRotation()}
              : BlendStart{});
    }
}

void Animator::ApplyBlend(float t) {
    const std::vector<PartPose>& parts = states[current_].parts;
    // The second bound covers a parts list that has grown since the blend began; the added parts
    // have no start to blend from.
    for (size_t i = 0; i < parts.size() && i < from_.size(); ++i) {
        GameObject* o = parts[i].target.get();
        if (!o) continue;
        Quaternion to = Quaternion::Euler(parts[i].localEulerAngles);
        o->transform().SetLocalPosition(
            Vector3::Lerp(from_[i].position, parts[i].localPosition, t));
        o->transform().SetLocalRotation(Quaternion::Slerp(from_[i].rotation, to, t));
    }
}

void Animator::Update() {
    int chosen = ChooseState();
    if (chosen != current_) {
        if (chosen < 0) {
            // Only the bookkeeping is reset. shownAny_ stays set, so the next matching state
            // blends in from where the parts were left.
            current_ = -1;
            settled_ = true;
            return;
        }
        BeginState(chosen);
        if (!shownAny_) {
            // The first pose shows at once: there is nothing to blend from.
            shownAny_ = true;
            ApplyBlend(1);
            settled_ = true;
            return;
        }
    }
    if (settled_) return;  // the parts stand in the pose: leave them be
    elapsed_ += time().deltaTime();
    // With a blendTime of 0.15 and 0.06 s elapsed, t is 0.4. A blendTime of zero or less skips the
    // division and goes straight to the pose.
    float t = blendTime > 0 ? Mathf::Clamp01(elapsed_ / blendTime) : 1.0f;
    ApplyBlend(t);
    // Set after the last write, so the pose is reached exactly before the updates stop.
    settled_ = t >= 1;
}

void Animator::Describe(TypeBuilder<Animator>& c) {
    c.FIELD(parameters).FIELD(states).FIELD(blendTime).METHOD(SetInteger).METHOD(GetInteger);
}

}  // namespace engine
