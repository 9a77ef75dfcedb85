/*
 * Turns the words of an operation call into a resolved method with typed arguments, then runs it
 * on request. The constructor splits the first word into a component designator and an operation
 * name, resolves the component's type, finds the method and converts the remaining words by
 * parameter kind. An absent component is tolerated as long as its type is known: the reason is
 * stored, and only Invoke throws it. Mistakes in the operation name, argument count or argument
 * text therefore surface at construction, before anything is called.
 */
#include "app/OperationCall.h"

#include "app/Designator.h"
#include "app/ScriptError.h"
#include "app/ScriptSession.h"
#include "app/ScriptValues.h"
#include "engine/core/Engine.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {
namespace {

std::string ParamList(const engine::MethodInfo& m) {
    std::string out;
    for (const engine::TypeDesc* p : m.params) out += (out.empty() ? "" : ", ") + p->name;
    return "(" + out + ")";
}

}  // namespace

OperationCall::OperationCall(ScriptSession& session, std::span<const ScriptWord> words)
    : session_(session) {
    std::string error;
    auto d = Designator::Parse(words[0].text, error);
    if (!d) throw ScriptError(error);
    // Popping the last member leaves the component's designator behind, so the order matters:
    // d->text() below must no longer contain the operation name.
    auto name = d->PopMember();
    if (!name)
        throw ScriptError("\"" + words[0].text + "\" does not name an operation (Type.Operation)");
    const engine::TypeInfo* type = ResolveComponent(d->text());
    method_ = type ? type->FindMethod(*name) : nullptr;
    if (!method_)
        throw ScriptError((type ? type->name : std::string("the component")) +
                          " has no operation \"" + *name + "\"");
    // The count is settled before any conversion, which keeps params[i] and words[i + 1] in step
    // and in range in the loop below.
    const size_t given = words.size() - 1;
    if (given != method_->params.size())
        throw ScriptError(type->name + "." + *name + " takes " +
                          std::to_string(method_->params.size()) + " argument(s) " +
                          ParamList(*method_) + ", got " + std::to_string(given));
    for (size_t i = 0; i < given; ++i) args_.push_back(Argument(*method_->params[i], words[i + 1]));
}

// The component's type: the one named, else the one the empty reference is declared with.
const engine::TypeInfo* OperationCall::ResolveComponent(const std::string& designator) {
    Target t = session_.Resolve(designator);
    component_ = t.AsComponent();
    if (component_) return t.type ? t.type : component_->typeInfo();
    if (t.pseudo) throw ScriptError(t.pseudo->name + " has no operations to call");
    const engine::TypeInfo* type = t.isNull() ? t.type : nullptr;
    // An empty reference still has a declared component type, so the operation can be looked up
    // although there is no instance to call it on.
    if (t.form == Target::Form::Value && t.slot.type->kind == engine::Kind::ComponentRef) {
        type = engine::TypeRegistry::Global().Find(t.slot.type->componentType);
        t.why = "the reference is empty";
    }
    // Recorded even when a type was found, since Invoke needs the reason later; without a type
    // there is no method table to search and it is thrown at once.
    absentWhy_ = "no component for \"" + designator + "\"" +
                 (t.why.empty() ? std::string() : " (" + t.why + ")");
    if (!type) throw ScriptError(absentWhy_);
    return type;
}

engine::Value OperationCall::Invoke() {
    if (!component_) throw ScriptError(absentWhy_);
    return method_->call(*component_, args_);
}

engine::Value OperationCall::Argument(const engine::TypeDesc& type, const ScriptWord& word) {
    using engine::Kind;
    if (type.kind == Kind::ObjectRef) {
        // The cast gives the null a pointer type, so the value is built as an object reference and
        // not from a bare nullptr.
        if (word.Is("null")) return static_cast<engine::GameObject*>(nullptr);
        return &session_.RequireObject(word);
    }
    if (type.kind == Kind::ComponentRef) return ComponentArgument(type, word);
    std::string error;
    auto v = ScriptValues::Plain(type, session_.ValueOf(word), session_.engine(), error);
    if (!v) throw ScriptError("argument \"" + word.text + "\": " + error);
    return *v;
}

engine::Value OperationCall::ComponentArgument(const engine::TypeDesc& type,
                                               const ScriptWord& word) {
    if (word.Is("null")) return static_cast<engine::Component*>(nullptr);
    const engine::TypeInfo* wanted = engine::TypeRegistry::Global().Find(type.componentType);
    Target t = session_.Resolve(word.text);
    // A component named directly wins if it is of the wanted type. When the registry does not know
    // that type, any component is accepted here, but the search through an object below is
    // skipped.
    if (engine::Component* c = t.AsComponent(); c && (!wanted || wanted->isInstance(c))) return c;
    engine::GameObject* o = t.AsObject();
    if (o && wanted)
        if (engine::Component* c = o->GetComponent(*wanted)) return c;
    throw ScriptError("argument \"" + word.text + "\" yields no " +
                      (wanted ? wanted->name : std::string("component of the parameter's type")) +
                      (t.why.empty() ? std::string() : " (" + t.why + ")"));
}

}  // namespace app
