/*
 * Lets scripts use an animator's integer parameters like fields, through a hook that yields
 * nothing for other components or unknown names.
 */
#include "app/AnimatorFields.h"

#include <string>

#include "app/ScriptRegistry.h"
#include "engine/anim/Animator.h"

namespace app {
namespace {

std::optional<Target> Parameter(engine::Component& c, std::string_view field) {
    auto* animator = dynamic_cast<engine::Animator*>(&c);
    std::string name(field);
    if (!animator || !animator->HasParameter(name)) return std::nullopt;
    // The write function holds this handle, so a write after the animator is gone does nothing.
    engine::Ptr<engine::Animator> alive(animator);
    Target t;
    t.form = Target::Form::Value;
    t.held = MakeHeld<int32_t>(animator->GetInteger(name), [alive, name](const int32_t& v) {
        if (engine::Animator* a = alive.get()) a->SetInteger(name, v);
    });
    // Points into t.held, so the two must stay together.
    t.slot = {t.held->data(), engine::DescOf<int32_t>()};
    return t;
}

}  // namespace

void RegisterAnimatorFields(ScriptRegistry& r) {
    r.AddFieldHook("Animator", Parameter);
}

}  // namespace app
