/*
 * Turns the words of an `expect` line into an observed value and has it judged against the
 * expected one. Each handler resolves its designator or calls an operation, wraps what it finds as
 * an Observed, and lets Expectations read the operator and value from the remaining words and
 * compare. A null reference is mostly observed as null and judged like any other value, while a
 * designator of the wrong sort throws a ScriptError. The handlers keep no state between checks;
 * registration ties them to their keywords.
 */
#include "app/ValueChecks.h"

#include "app/Comparison.h"
#include "app/Expectations.h"
#include "app/OperationCall.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/reflection/ValueText.h"

namespace app {
namespace {

using engine::Kind;

// Three words are the least that make sense: designator, operator, value. The expectation starts
// at word 1, right after the designator.
CheckOutcome Plain(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    Observed found = Observed::Of(s.Resolve(a.text(0)));
    return Expectations::Judge(a.text(0), found, Expectations::Read(s, a, 1));
}

// The operator is the last plain one that has a value after it; the words before it are
// the operation's arguments.
CheckOutcome Call(ScriptSession& s, const ScriptArgs& a) {
    // The scan runs from the end and stops at its first hit. Zero can stand for "none found"
    // because word 0 is the operation's name. For `Type.Op 1 == 5` it looks at `5`, then `==`, and
    // ends with op = 2. Quoted words are passed over, so an operator sign can be given as a text
    // argument.
    a.RequireAtLeast(3);
    size_t op = 0;
    for (size_t i = a.size() - 1; i >= 1 && !op; --i)
        if (!a[i].quoted && Comparison::ParseOp(a.text(i))) op = i;
    if (!op || op + 1 >= a.size()) a.Fail("missing operator and value");
    OperationCall call(s, a.words().first(op));
    // Through an empty reference there is nothing to call: the check fails on null.
    Observed found =
        call.absent() ? Observed::Null() : Observed::Of(call.Invoke(), call.method().result);
    // The arguments are quoted again so that the subject shows where each one begins and ends.
    std::string subject = "call";
    for (size_t i = 0; i < op; ++i) subject += " " + ScriptLexer::Quote(a.text(i));
    return Expectations::Judge(subject, found, Expectations::Read(s, a, op));
}

CheckOutcome Exists(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    // Only references can be empty, so a number or text is refused here instead of counting as
    // existing.
    Target t = s.Resolve(a.text(0));
    if (t.form == Target::Form::Value && t.slot.type->kind != Kind::ObjectRef &&
        t.slot.type->kind != Kind::ComponentRef)
        throw ScriptError("\"" + a.text(0) + "\" is a value; exists needs an object or component");
    // A reference field is itself there even when it leads nowhere, so for values the object
    // behind it decides.
    const bool exists = t.form == Target::Form::Value ? t.AsObject() != nullptr : !t.isNull();
    return Expectations::Judge("exists " + a.text(0), Observed::Bool(exists),
                               Expectations::Read(s, a, 1));
}

// Shared by `active` and `activeself`. `flag` runs only with an object in hand; an empty reference
// is observed as null, and a value that is no reference throws.
template <class Fn>
CheckOutcome ObjectFlag(ScriptSession& s, const ScriptArgs& a, const char* name, Fn flag) {
    a.RequireAtLeast(3);
    Target t = s.Resolve(a.text(0));
    engine::GameObject* o = t.AsObject();
    if (!o && t.form == Target::Form::Value && t.slot.type->kind != Kind::ObjectRef &&
        t.slot.type->kind != Kind::ComponentRef)
        throw ScriptError("\"" + a.text(0) + "\" is a value, not an object");
    Observed found = o ? Observed::Bool(flag(*o)) : Observed::Null();
    return Expectations::Judge(std::string(name) + " " + a.text(0), found,
                               Expectations::Read(s, a, 1));
}

CheckOutcome Enabled(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    Target t = s.Resolve(a.text(0));
    // The enabled flag is read from a component, so a bare object is refused with a hint to name
    // one.
    if (t.form == Target::Form::Object)
        throw ScriptError("\"" + a.text(0) + "\" is an object; name one of its components");
    engine::Component* c = t.AsComponent();
    Observed found = c ? Observed::Bool(c->enabled()) : Observed::Null();
    return Expectations::Judge("enabled " + a.text(0), found, Expectations::Read(s, a, 1));
}

// The first field of that name and kind on the component, else on the object's components,
// else on those below it: a button's label usually sits on a child.
engine::Slot FieldOf(engine::Component& c, const char* name, Kind kind) {
    const engine::TypeInfo* type = c.typeInfo();
    if (!type) return {};
    const engine::FieldInfo* f = type->FindField(name);
    // The kind must match as well as the name: a `color` field that holds something else is passed
    // over, and the empty slot lets the search go on.
    if (!f || f->type->kind != kind) return {};
    return {f->locate(type->self(&c)), f->type};
}

engine::Slot FieldOnObject(engine::GameObject& o, const char* name, Kind kind) {
    engine::Slot found;
    // The walk itself does not stop at a hit; the test on `found` keeps the first match and skips
    // the lookups after it.
    o.ForEachInHierarchy([&](engine::GameObject& each) {
        for (auto& c : each.components())
            if (!found) found = FieldOf(*c, name, kind);
    });
    return found;
}

// True for a reference field that holds nothing. Shown needs this beside isNull(), which it asks
// about the target itself.
bool EmptyReference(const Target& t) {
    return t.form == Target::Form::Value &&
           (t.slot.type->kind == Kind::ObjectRef || t.slot.type->kind == Kind::ComponentRef) &&
           !t.AsObject();
}

// Tries the closest reading first: a value of the wanted kind is taken as it is, then a field on
// the component named, then one anywhere in the object's hierarchy. So `text` works on a string
// field, a label component or the button around it. An object without such a field is observed as
// null; only a value that leads to no object is an error.
Observed Shown(ScriptSession& s, const std::string& designator, const char* name, Kind kind) {
    Target t = s.Resolve(designator);
    if (t.isNull() || EmptyReference(t)) return Observed::Null();
    if (t.form == Target::Form::Value && t.slot.type->kind == kind) return Observed::Of(t.slot);
    engine::Slot slot;
    if (engine::Component* c = t.AsComponent()) slot = FieldOf(*c, name, kind);
    if (!slot && t.AsObject()) slot = FieldOnObject(*t.AsObject(), name, kind);
    if (slot) return Observed::Of(slot);
    if (t.form == Target::Form::Value && !t.AsObject())
        throw ScriptError("\"" + designator + "\" is neither a " + name + " nor an object");
    return Observed::Null();
}

CheckOutcome Text(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    return Expectations::Judge("text " + a.text(0), Shown(s, a.text(0), "text", Kind::String),
                               Expectations::Read(s, a, 1));
}

CheckOutcome Color(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    return Expectations::Judge("color " + a.text(0), Shown(s, a.text(0), "color", Kind::Color),
                               Expectations::Read(s, a, 1));
}

}  // namespace

// The keyword is not among a handler's words, so word 0 is the designator, or the operation for
// `call`. The plain form has no keyword and is therefore the default.
void RegisterValueChecks(ScriptRegistry& r) {
    r.SetDefaultCheck("expect DESIGNATOR OP VALUE [~TOL]", Plain);
    r.AddCheck("call", "expect call Type.Operation [ARG...] OP VALUE", Call);
    r.AddCheck("exists", "expect exists DESIGNATOR == true|false", Exists);
    r.AddCheck("active", "expect active DESIGNATOR == true|false",
               [](ScriptSession& s, const ScriptArgs& a) {
                   return ObjectFlag(s, a, "active",
                                     [](engine::GameObject& o) { return o.activeInHierarchy(); });
               });
    r.AddCheck("activeself", "expect activeself DESIGNATOR == true|false",
               [](ScriptSession& s, const ScriptArgs& a) {
                   return ObjectFlag(s, a, "activeself",
                                     [](engine::GameObject& o) { return o.activeSelf(); });
               });
    r.AddCheck("enabled", "expect enabled DESIGNATOR == true|false", Enabled);
    r.AddCheck("text", "expect text DESIGNATOR OP \"TEXT\"", Text);
    r.AddCheck("color", "expect color DESIGNATOR == R G B A", Color);
}

}  // namespace app
