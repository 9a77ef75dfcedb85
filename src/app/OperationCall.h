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
/// argument words read by the operation's parameter kinds.
class OperationCall {
  public:
    /// `words[0]` names the operation; the rest are its arguments. Throws ScriptError.
    OperationCall(ScriptSession& session, std::span<const ScriptWord> words);

    /// Calls the operation and returns what it returned (nothing for void and routines).
    engine::Value Invoke();
    const engine::MethodInfo& method() const { return *method_; }

  private:
    engine::Value Argument(const engine::TypeDesc& type, const ScriptWord& word);
    engine::Value ComponentArgument(const engine::TypeDesc& type, const ScriptWord& word);

    ScriptSession& session_;
    engine::Component* component_ = nullptr;
    const engine::MethodInfo* method_ = nullptr;
    std::vector<engine::Value> args_;
};

}  // namespace app
