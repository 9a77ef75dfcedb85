/*
 * Gives scripts the transform's properties by name, as values they can read and write. The
 * registry gets a pseudo type whose reader picks a getter and setter pair. The getter fills a held
 * copy at once, and the copy's callback hands a new value to the setter.
 */
#include "app/TransformFields.h"

#include "app/ScriptRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

template <class T>
Target Property(GameObject& o, T (Transform::*get)() const, void (Transform::*set)(T)) {
    // The callback can outlive this call, so it asks this Ptr for the object and drops the write
    // when there is none.
    Ptr<GameObject> alive(&o);
    Target t;
    t.form = Target::Form::Value;
    t.held = MakeHeld<T>((o.transform().*get)(), [alive, set](const T& v) {
        if (GameObject* obj = alive.get()) (obj->transform().*set)(v);
    });
    // The slot points into the held copy, so `held` must be filled first.
    t.slot = {t.held->data(), engine::DescOf<T>()};
    return t;
}

Target Read(GameObject& o, std::string_view field) {
    if (field == "position") return Property(o, &Transform::position, &Transform::SetPosition);
    if (field == "localPosition")
        return Property(o, &Transform::localPosition, &Transform::SetLocalPosition);
    if (field == "eulerAngles")
        return Property(o, &Transform::eulerAngles, &Transform::SetEulerAngles);
    if (field == "localEulerAngles")
        return Property(o, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    if (field == "localScale")
        return Property(o, &Transform::localScale, &Transform::SetLocalScale);
    if (field == "rotation") return Property(o, &Transform::rotation, &Transform::SetRotation);
    // A name without a branch above ends here, so a newly registered name needs its own.
    return Property(o, &Transform::localRotation, &Transform::SetLocalRotation);
}

}  // namespace

void RegisterTransformFields(ScriptRegistry& r) {
    r.AddPseudoType({"Transform",
                     {"position", "localPosition", "eulerAngles", "localEulerAngles", "localScale",
                      "rotation", "localRotation"},
                     [](GameObject&) { return true; },
                     Read});
}

}  // namespace app
