/*
 * Turns click list entries, written as text in scene data, into method calls on components. Bind
 * finds the target, its component and the operation; BindArgs and ParseArg then make a typed value
 * from the text or object reference, and Run makes the call. Bind and BindArgs return the problem
 * as text, empty on success, and a Bound is fit for use only after an empty result. Invoke and the
 * validation functions share Bind, so both judge a call by the same rules.
 */
#include "engine/ui/UiEvent.h"

#include <exception>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueText.h"

namespace engine {
namespace {

// A persistent call resolved to something callable.
struct Bound {
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
    std::vector<Value> args;
};

// Only these exact spellings count: "TRUE", " true" and an empty text are all refused.
std::optional<Value> ParseBool(const std::string& text) {
    if (text == "true" || text == "True" || text == "1") return Value{true};
    if (text == "false" || text == "False" || text == "0") return Value{false};
    return std::nullopt;
}

// As an enum field reads it: a number that is none of the enum's values is refused.
std::optional<Value> ParseEnum(const TypeDesc& t, const std::string& text) {
    if (auto n = ParseEnumText(t, text)) return Value{static_cast<int32_t>(*n)};
    return std::nullopt;
}

// The call's argument read by the parameter's kind: the text, or the object
// reference for a scene object; error says why not.
std::optional<Value> ParseArg(const TypeDesc& t, const PersistentCall& call, std::string& error) {
    const std::string& text = call.arg;
    // Checked ahead of the switch, so that a stray objectArg is reported for every other kind of
    // parameter instead of being silently ignored.
    if (t.kind != Kind::ObjectRef && call.objectArg) {
        error = "operation '" + call.method + "' takes no scene object, but objectArg is given";
        return std::nullopt;
    }
    std::optional<Value> v;
    // Set by each case that parses text, for the message at the end; the other cases return before
    // it is needed.
    const char* expected = nullptr;
    switch (t.kind) {
        case Kind::ObjectRef:
            if (!text.empty()) {
                error = "operation '" + call.method +
                        "' takes a scene object, given as objectArg, not '" + text + "'";
                return std::nullopt;
            }
            // An empty objectArg passes no object, as an empty reference field holds none.
            return Value{static_cast<GameObject*>(call.objectArg.get())};
        case Kind::String:
            return Value{text};
        case Kind::Bool:
            v = ParseBool(text), expected = "true or false";
            break;
        case Kind::Int:
            // A text that does not parse leaves v empty, which the check after the switch turns
            // into an error: "abc" gives "argument 'abc' is not a whole number".
            if (auto n = Format::ParseInt(text)) v = Value{static_cast<int32_t>(*n)};
            expected = "a whole number";
            break;
        case Kind::Float:
            if (auto f = Format::ParseFloat(text)) v = Value{*f};
            expected = "a number";
            break;
        case Kind::Enum:
            v = ParseEnum(t, text), expected = "an enum name or number";
            break;
        default:
            error = "its parameter is of a kind a click list cannot pass (" + t.name + ")";
            return std::nullopt;
    }
    if (!v) error = "argument '" + text + "' is not " + expected;
    return v;
}

// Fills out.args with one value per parameter, so none or one. An operation without parameters
// refuses a given argument rather than dropping it: arg "5" ends in "takes no argument, but '5' is
// given".
std::string BindArgs(const PersistentCall& call, const MethodInfo& m, Bound& out) {
    if (m.params.size() > 1)
        return "operation '" + call.method + "' takes " + std::to_string(m.params.size()) +
               " arguments; a click list passes at most one";
    if (m.params.empty()) {
        if (call.objectArg)
            return "operation '" + call.method + "' takes no argument, but objectArg is given";
        if (!call.arg.empty())
            return "operation '" + call.method + "' takes no argument, but '" + call.arg +
                   "' is given";
        return {};
    }
    std::string error;
    auto v = ParseArg(*m.params[0], call, error);
    if (!v) return error;
    out.args.push_back(std::move(*v));
    return {};
}

// Checks run from the target inwards, each relying on the one before, and the first failure is
// returned. The component and method are already set in `out` when BindArgs fails, so callers must
// look at the returned text first.
std::string Bind(const PersistentCall& call, Bound& out) {
    GameObject* target = call.target.get();
    if (!target) return "no target object";
    // The name must be registered; the type found here is also what picks the component on the
    // target.
    const TypeInfo* type = TypeRegistry::Global().Find(call.type);
    if (!type) return "unknown component type '" + call.type + "'";
    Component* c = target->GetComponent(*type);
    if (!c) return "object '" + target->path() + "' has no " + call.type + " component";
    // The component's own type first: it may override the named base type's operation.
    const MethodInfo* m = c->typeInfo() ? c->typeInfo()->FindMethod(call.method) : nullptr;
    // Falls back to the type named in the call when the component has no type info or its own type
    // does not know the operation.
    if (!m) m = type->FindMethod(call.method);
    if (!m) return call.type + " has no operation '" + call.method + "'";
    out.component = c;
    out.method = m;
    return BindArgs(call, *m, out);
}

// The index counts from zero, so the second entry of a list is "click list call 1".
std::string Label(const PersistentCall& call, size_t index) {
    return "click list call " + std::to_string(index) + " (" + call.type + "." + call.method + ")";
}

// The given log wins, then the log of the target's engine. With neither, as for a call without a
// target and no log passed, the message is dropped.
void Report(Log* log, const PersistentCall& call, std::string_view owner, const std::string& text) {
    if (!log && call.target) log = &call.target->engine().log();
    if (!log) return;
    log->Error(owner.empty() ? text : std::string(owner) + ": " + text);
}

// Binds afresh on every run, so the component is looked up as the target stands now. A problem
// ends this call only; the caller's loop goes on with the next.
void Run(const PersistentCall& call, size_t index, Log* log, std::string_view owner) {
    Bound b;
    if (std::string problem = Bind(call, b); !problem.empty()) {
        Report(log, call, owner, Label(call, index) + ": " + problem);
        return;
    }
    try {
        b.method->call(*b.component, b.args);
    } catch (const std::exception& ex) {
        // One bad handler must not take the frame down with it.
        Report(log, call, owner, Label(call, index) + " failed: " + ex.what());
    }
}

}  // namespace

// Calls added to the list during the run wait for the next Invoke, and calls removed during it
// still run.
void UiEvent::Invoke(Log* log, std::string_view owner) const {
    const std::vector<PersistentCall> snapshot = calls;  // a call may edit the list
    for (size_t i = 0; i < snapshot.size(); ++i) Run(snapshot[i], i, log, owner);
    listeners_.Invoke();
}

// Goes through the same binding as a real run but stops short of the call, so checking has no
// effect on the target.
std::string UiEvent::ValidateCall(const PersistentCall& call) {
    Bound ignored;
    return Bind(call, ignored);
}

// Stops at the first bad call, so later ones come to light only once that one is mended. An empty
// list is valid.
std::string UiEvent::Validate(const UiEvent& event) {
    for (size_t i = 0; i < event.calls.size(); ++i)
        if (std::string problem = ValidateCall(event.calls[i]); !problem.empty())
            return Label(event.calls[i], i) + ": " + problem;
    return {};
}

void PersistentCall::Describe(TypeBuilder<PersistentCall>& c) {
    c.FIELD(target).FIELD(type).FIELD(method).FIELD(arg).FIELD(objectArg);
}

void UiEvent::Describe(TypeBuilder<UiEvent>& c) {
    c.FIELD(calls);
}

}  // namespace engine
