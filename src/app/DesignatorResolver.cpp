/*
 * Walks the steps of a parsed designator through the live scenes and returns a `Target` for what
 * it reaches. `Start` finds the first object, component or pseudo type, and `Resolve` feeds each
 * result into `OnObject`, `Member` or `Index`. Failures come in two kinds: something that is
 * absent right now gives a null target with a reason, which later steps hand on, while a name or
 * form that does not fit throws `ScriptError`. `Resolve` stores the text in `text_` before the
 * first step because the steps quote it in their messages.
 */
#include "app/DesignatorResolver.h"

#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {
namespace {

using engine::Kind;

// Hands on the parent's holder, since a slot inside a held value is only valid while that holder
// lives.
Target ValueAt(const Target& parent, engine::Slot slot) {
    Target t;
    t.form = Target::Form::Value;
    t.slot = slot;
    t.held = parent.held;
    return t;
}

Target HeldTarget(std::shared_ptr<HeldValue> held, const engine::TypeDesc* type) {
    Target t;
    t.form = Target::Form::Value;
    // Must read the pointer before the next statement moves `held` away. The target then shares
    // ownership, which keeps the slot valid.
    t.slot = {held->data(), type};
    t.held = std::move(held);
    return t;
}

bool IsRef(Kind k) {
    return k == Kind::ObjectRef || k == Kind::ComponentRef;
}

// Which float of a vector or colour a member name picks; -1 when none.
int ComponentIndex(Kind kind, std::string_view name) {
    static constexpr std::string_view kXyz[] = {"x", "y", "z"};
    static constexpr std::string_view kRgba[] = {"r", "g", "b", "a"};
    // A colour gets 3 here, so its first three floats also answer to x, y and z. A Vector2 has no
    // z and yields -1.
    const int count = kind == Kind::Vector2 ? 2 : 3;
    for (int i = 0; i < count; ++i)
        if (name == kXyz[i]) return i;
    if (kind == Kind::Color)
        for (int i = 0; i < 4; ++i)
            if (name == kRgba[i]) return i;
    return -1;
}

// Leaves out index 0, so messages say "Gate" for the first and "Gate[2]" for the third.
std::string PrefixForStep(size_t index, std::string_view type) {
    return index ? std::string(type) + "[" + std::to_string(index) + "]" : std::string(type);
}

}  // namespace

engine::Component* DesignatorResolver::FindComponent(engine::Engine& engine,
                                                     const engine::TypeInfo& type, size_t index) {
    engine::Component* found = nullptr;
    // Counts matches across both scenes without starting again: with two matches in the current
    // scene, index 2 is the first one in the persistent scene.
    size_t seen = 0;
    auto visit = [&](engine::GameObject& o) {
        // The visitor cannot end the walk, so once a match is found the remaining objects are
        // passed over here.
        if (found) return;
        for (auto& c : o.components())
            if (type.isInstance(c.get()) && seen++ == index) {
                found = c.get();
                return;
            }
    };
    engine.scene().ForEachObject(visit);
    if (!found) engine.persistentScene().ForEachObject(visit);
    return found;
}

Target DesignatorResolver::Resolve(std::string_view text, bool forWrite) const {
    std::string error;
    auto d = Designator::Parse(text, error);
    if (!d) throw ScriptError(error);
    return Resolve(*d, forWrite);
}

Target DesignatorResolver::Resolve(const Designator& designator, bool forWrite) const {
    text_ = designator.text();
    const auto& steps = designator.steps();
    // Relies on there being at least one step, which `Parse` and `PopMember` both preserve.
    Target cur = Start(steps.front());
    for (size_t i = 1; i < steps.size(); ++i) {
        const DesignatorStep& s = steps[i];
        switch (s.kind) {
            case DesignatorStep::Kind::OnObject:
                cur = OnObject(cur, s);
                break;
            case DesignatorStep::Kind::Member:
                cur = Member(cur, s.name);
                break;
            case DesignatorStep::Kind::Index:
                cur = Index(cur, s.index, forWrite);
                break;
            default:
                // Path, Tag and Type can only be the first step of a parsed designator.
                throw ScriptError("bad designator \"" + text_ + "\"");
        }
    }
    return cur;
}

Target DesignatorResolver::Start(const DesignatorStep& step) const {
    Target t;
    switch (step.kind) {
        case DesignatorStep::Kind::Path:
            t.object = engine_.FindObject(step.name);
            if (!t.object) return Target::Null("no object at @" + step.name);
            t.form = Target::Form::Object;
            return t;
        case DesignatorStep::Kind::Tag:
            t.object = engine_.FindWithTag(step.name);
            if (!t.object) return Target::Null("no object tagged #" + step.name);
            t.form = Target::Form::Object;
            return t;
        default:
            break;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(step.name);
    // Reflected types come first; a pseudo type of the same name would not be reached.
    if (!type) {
        if (const PseudoType* p = registry_.FindPseudoType(step.name))
            return StartPseudo(*p, step.index);
        throw ScriptError("unknown type \"" + step.name + "\" in \"" + text_ + "\"");
    }
    // Set before the search so that a null target still knows its type and `NullMember` can check
    // field names against it.
    t.type = type;
    t.component = FindComponent(engine_, *type, step.index);
    if (!t.component) {
        // The form is left at its default, so the target counts as null and carries this reason.
        t.why = "no " + PrefixForStep(step.index, step.name) + " in the scene";
        return t;
    }
    t.form = Target::Form::Component;
    t.object = &t.component->gameObject();
    return t;
}

Target DesignatorResolver::StartPseudo(const PseudoType& type, size_t index) const {
    Target t;
    // Points at the registry's own entry, so the target must not outlive the registry. It is set
    // even when no object matches, for `NullMember`.
    t.pseudo = &type;
    size_t seen = 0;
    auto visit = [&](engine::GameObject& o) {
        // The index counts objects here, as `has` only says yes or no for each one.
        if (!t.object && type.has(o) && seen++ == index) t.object = &o;
    };
    engine_.scene().ForEachObject(visit);
    if (!t.object) engine_.persistentScene().ForEachObject(visit);
    if (!t.object) {
        t.why = "no object with a " + type.name;
        return t;
    }
    t.form = Target::Form::Pseudo;
    return t;
}

Target DesignatorResolver::OnObject(const Target& cur, const DesignatorStep& step) const {
    // The name is looked up before the object is considered, so a misspelt type throws even when
    // the object is missing.
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(step.name);
    const PseudoType* pseudo = type ? nullptr : registry_.FindPseudoType(step.name);
    if (!type && !pseudo)
        throw ScriptError("unknown type \"" + step.name + "\" in \"" + text_ + "\"");
    // Among values, only references can lead to an object. A null target gets past this test and
    // is dealt with below.
    if (cur.form == Target::Form::Value && !IsRef(cur.slot.type->kind))
        throw ScriptError("\"" + text_ + "\": ':" + step.name +
                          "' needs an object before it, not a value");
    Target t;
    t.type = type;
    t.pseudo = pseudo;
    engine::GameObject* obj = cur.AsObject();
    if (!obj) {
        // An earlier reason is kept, so the message tells where the chain first broke and not
        // where it ended.
        t.why = cur.isNull() ? cur.why : "the reference before :" + step.name + " is empty";
        return t;
    }
    t.object = obj;
    if (pseudo) {
        // An object has a pseudo type at most once, so an index above 0 finds nothing.
        if (step.index == 0 && pseudo->has(*obj)) {
            t.form = Target::Form::Pseudo;
            return t;
        }
        t.why = obj->path() + " has no " + step.name;
        return t;
    }
    // Counts on this object alone, unlike `FindComponent`, which counts through whole scenes.
    size_t seen = 0;
    for (auto& c : obj->components())
        if (type->isInstance(c.get()) && seen++ == step.index) {
            t.component = c.get();
            t.form = Target::Form::Component;
            return t;
        }
    t.why = obj->path() + " has no " + PrefixForStep(step.index, step.name);
    return t;
}

Target DesignatorResolver::Member(const Target& cur, const std::string& name) const {
    switch (cur.form) {
        case Target::Form::Null:
            return NullMember(cur, name);
        case Target::Form::Object:
            throw ScriptError("\"" + text_ + "\": ." + name +
                              " follows an object; name a component first (OBJ:Type." + name + ")");
        case Target::Form::Component: {
            // The type written in the designator takes precedence over the component's own, so
            // fields are looked up from the type the script named.
            const engine::TypeInfo* type = cur.type ? cur.type : cur.component->typeInfo();
            if (!type) throw ScriptError("\"" + text_ + "\": the component has no reflection");
            return ComponentField(*cur.component, *type, name);
        }
        case Target::Form::Pseudo:
            // Checked against the declared list first, so `read` is only called with names it
            // announces.
            for (const std::string& f : cur.pseudo->fields)
                if (f == name) return cur.pseudo->read(*cur.object, name);
            throw ScriptError(cur.pseudo->name + " has no field \"" + name + "\"");
        case Target::Form::Value:
            return ValueMember(cur, name);
    }
    return cur;
}

// Missing objects still get their field names checked where the type is known, so a typo
// is an error rather than a quietly failing check.
Target DesignatorResolver::NullMember(const Target& cur, const std::string& name) const {
    if (cur.type) {
        if (const engine::FieldInfo* f = cur.type->FindField(name)) {
            // A static field needs no instance, so its value can be had even though no component
            // was found.
            if (f->isStatic) return ValueAt(Target{}, {f->locate(nullptr), f->type});
        } else if (!registry_.FindFieldHook(cur.type->name)) {
            // Thrown only when the type has no field hook. A hook may know the name but needs a
            // live component to ask, so in that case the result is merely null.
            throw ScriptError(cur.type->name + " has no field \"" + name + "\"");
        }
    } else if (cur.pseudo) {
        bool known = false;
        for (const std::string& f : cur.pseudo->fields) known = known || f == name;
        if (!known) throw ScriptError(cur.pseudo->name + " has no field \"" + name + "\"");
    }
    // Passes on the reason but not the type, so names further along the designator are not
    // checked.
    return Target::Null(cur.why);
}

Target DesignatorResolver::ComponentField(engine::Component& c, const engine::TypeInfo& type,
                                          const std::string& name) const {
    if (const engine::FieldInfo* f = type.FindField(name))
        return ValueAt(Target{}, {f->locate(type.self(&c)), f->type});
    // Tries the hooks from the named type up through its bases. A hook that returns nothing leaves
    // the name to the next one, and only when all have declined is it an error.
    for (const engine::TypeInfo* t = &type; t; t = t->base)
        if (const auto* hook = registry_.FindFieldHook(t->name))
            if (auto found = (*hook)(c, name)) return *found;
    throw ScriptError(type.name + " has no field \"" + name + "\"");
}

Target DesignatorResolver::ValueMember(const Target& cur, const std::string& name) const {
    const engine::TypeDesc& type = *cur.slot.type;
    void* p = cur.slot.ptr;
    switch (type.kind) {
        case Kind::Record:
            // The field lies inside the record, so the result keeps the record's holder.
            if (const engine::FieldInfo* f = type.FindField(name))
                return ValueAt(cur, {f->locate(p), f->type});
            throw ScriptError("\"" + text_ + "\": the record has no field \"" + name + "\"");
        case Kind::ComponentRef: {
            // Following the reference leaves the current value behind: the result points into the
            // component and no longer carries the holder.
            engine::Component* c = type.getComponent(p);
            if (!c) return Target::Null("the reference before ." + name + " is empty");
            if (!c->typeInfo()) throw ScriptError("\"" + text_ + "\": component has no reflection");
            return ComponentField(*c, *c->typeInfo(), name);
        }
        case Kind::List:
            // The count is worked out and not stored in the list, so it is returned as a held
            // copy; changing that copy would not resize the list.
            if (name == "count")
                return HeldTarget(MakeHeld<int32_t>(static_cast<int32_t>(type.size(p))),
                                  engine::DescOf<int32_t>());
            throw ScriptError("\"" + text_ + "\": a list has only .count and [i]");
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Color:
            // Treats the value as consecutive floats and points straight at one of them, so `.b`
            // of a colour is the third float and a write lands in the colour itself.
            if (int i = ComponentIndex(type.kind, name); i >= 0)
                return ValueAt(cur, {static_cast<float*>(p) + i, engine::DescOf<float>()});
            break;
        case Kind::Quaternion:
            // x, y and z of a quaternion are its Euler angles, not its stored components. They
            // have no address to point at, so a held copy is returned with a function that writes
            // a change back.
            if (int i = ComponentIndex(Kind::Vector3, name); i >= 0) {
                auto* q = static_cast<engine::Quaternion*>(p);
                std::function<void(const float&)> write;
                // A quaternion inside a read-only holder gets no write function.
                if (!cur.held || !cur.held->readOnly())
                    write = [q, i, parent = cur.held](const float& v) {
                        // Reads the angles again at the time of writing, so changes made to the
                        // other two axes since resolving are kept.
                        engine::Vector3 e = q->eulerAngles();
                        e[i] = v;
                        *q = engine::Quaternion::Euler(e);
                        // If the quaternion itself sits in a held value, changing it is not
                        // enough: the holder has to commit in turn. Capturing `parent` also keeps
                        // `q` valid until then.
                        if (parent) parent->Commit();
                    };
                return HeldTarget(MakeHeld<float>(q->eulerAngles()[i], std::move(write)),
                                  engine::DescOf<float>());
            }
            break;
        case Kind::ObjectRef:
            throw ScriptError("\"" + text_ + "\": ." + name +
                              " follows an object reference; name a component first (:Type." +
                              name + ")");
        default:
            break;
    }
    throw ScriptError("\"" + text_ + "\": ." + name + " does not apply to that value");
}

Target DesignatorResolver::Index(const Target& cur, size_t index, bool forWrite) const {
    // Comes before the form test, so a missing list stays null with its reason and does not throw.
    if (cur.isNull()) return cur;
    if (cur.form != Target::Form::Value || cur.slot.type->kind != Kind::List)
        throw ScriptError("\"" + text_ + "\": [" + std::to_string(index) + "] needs a list");
    const engine::TypeDesc& type = *cur.slot.type;
    const size_t n = type.size(cur.slot.ptr);
    // Writing to the index just past the end appends. With three elements, `[3]` grows the list to
    // four while `[4]` is null; for reading, `[3]` is null too. The list grows during resolving,
    // before a value is written, and this holds for an index step anywhere in the designator.
    if (index == n && forWrite)
        type.resize(cur.slot.ptr, n + 1);
    else if (index >= n)
        return Target::Null("index " + std::to_string(index) + " is past the end of a list of " +
                            std::to_string(n));
    // The element's address is taken after the resize, since growing a list may move its elements.
    return ValueAt(cur, {type.at(cur.slot.ptr, index), type.element});
}

}  // namespace app
