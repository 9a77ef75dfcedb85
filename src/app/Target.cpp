/*
 * Reduces a resolved target to the object, component or text a command needs, following references
 * held in values.
 */
#include "app/Target.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/ValueText.h"

namespace app {

engine::GameObject* Target::AsObject() const {
    switch (form) {
        case Form::Object:
        case Form::Component:
        // A pseudo component has no engine component behind it, so its owner stands in.
        case Form::Pseudo:
            return object;
        case Form::Value:
            if (slot.type->kind == engine::Kind::ObjectRef) return slot.type->getObject(slot.ptr);
            // An empty component reference falls through to the null return.
            if (slot.type->kind == engine::Kind::ComponentRef)
                if (engine::Component* c = slot.type->getComponent(slot.ptr))
                    return &c->gameObject();
            return nullptr;
        case Form::Null:
            return nullptr;
    }
    return nullptr;
}

engine::Component* Target::AsComponent() const {
    if (form == Form::Component) return component;
    if (form == Form::Value && slot.type->kind == engine::Kind::ComponentRef)
        return slot.type->getComponent(slot.ptr);
    return nullptr;
}

std::string TargetText(const Target& t) {
    // Values are handled before AsObject, which would follow a reference and lose the value's own
    // text. A component prints as its object's path.
    if (t.form == Target::Form::Value) return engine::FormatSlot(t.slot);
    engine::GameObject* o = t.AsObject();
    return o ? o->path() : "null";
}

}  // namespace app
