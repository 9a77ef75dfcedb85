#pragma once
#include <memory>
#include <string>

#include "app/HeldValue.h"
#include "engine/reflection/Reflection.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace app {

struct PseudoType;

/// What a designator stands for: nothing (`null`), an object, a component, a pseudo
/// component (every object's `Transform`), or a value in place.
struct Target {
    enum class Form { Null, Object, Component, Pseudo, Value };
    Form form = Form::Null;
    engine::GameObject* object = nullptr;    // Object, Component, Pseudo
    engine::Component* component = nullptr;  // Component
    const PseudoType* pseudo = nullptr;      // Pseudo, and Null reached through one
    const engine::TypeInfo* type = nullptr;  // the type named to reach a Component (or Null)
    engine::Slot slot;                       // Value
    std::shared_ptr<HeldValue> held;         // Value outside components: writes commit here
    std::string why;                         // Null: what was missing

    /// A null target, saying what was missing.
    static Target Null(std::string why) {
        Target t;
        t.why = std::move(why);
        return t;
    }
    bool isNull() const { return form == Form::Null; }
    /// The object this stands for where a command needs one (references followed); null if none.
    engine::GameObject* AsObject() const;
    /// The component this stands for (a component reference followed); null if none.
    engine::Component* AsComponent() const;
    /// True for a value that `set` may write.
    bool writable() const { return form == Form::Value && !(held && held->readOnly()); }
    /// Writes a changed value back where it is held outside a component.
    void Commit() const {
        if (held) held->Commit();
    }
};

/// The text a designator's target prints as: an object's path, a value's text, or "null".
std::string TargetText(const Target& t);

}  // namespace app
