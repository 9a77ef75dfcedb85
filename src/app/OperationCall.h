#pragma once
#include <span>
#include <vector>

#include "app/ScriptLexer.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/Value.h"

namespace engine {
class Component;
}

namespace app {

class ScriptSession;

/// `Type.Operation ARG…` resolved to a component and a registered operation, with the
/// argument words read by the operation's parameter kinds. The component may be absent
/// (none in the scene, or an empty reference before it) as long as its type is known, so
/// that a check can fail on it cleanly while the operation and arguments are still checked.
class OperationCall {
  public:
    /// `words[0]` names the operation; the rest are its arguments. Throws ScriptError.
    OperationCall(ScriptSession& session, std::span<const ScriptWord> words);

    /// Calls the operation and returns what it returned (nothing for void and routines);
    /// throws ScriptError when the component is absent.
    engine::Value Invoke();
    bool absent() const { return component_ == nullptr; }
    const engine::MethodInfo& method() const { return *method_; }

  private:
    const engine::TypeInfo* ResolveComponent(const std::string& designator);
    engine::Value Argument(const engine::TypeDesc& type, const ScriptWord& word);
    engine::Value ComponentArgument(const engine::TypeDesc& type, const ScriptWord& word);

    ScriptSession& session_;
    engine::Component* component_ = nullptr;
    const engine::MethodInfo* method_ = nullptr;
    std::vector<engine::Value> args_;
    std::string absentWhy_;
};

}  // namespace app
