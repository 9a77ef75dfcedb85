#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflection/TypeRegistry.h"  // brings TypeBuilder.h in the order it needs
#include "engine/ui/Listeners.h"

namespace engine {

class GameObject;
class Log;

/// One entry of a click list from scene data: an operation of a registered
/// component type on a target object, with its argument written as text
/// (empty for an operation without parameters), or, for an operation that
/// takes a scene object, that object in `objectArg`.
struct PersistentCall {
    Ptr<GameObject> target;
    std::string type;
    std::string method;
    std::string arg;
    Ptr<GameObject> objectArg;

    static void Describe(TypeBuilder<PersistentCall>& c);
};

/// A click list: the calls from scene data, run in order, then the listeners
/// added by code. A scene file may write it as a plain array of calls.
class UiEvent {
  public:
    static constexpr const char* kListField = "calls";

    std::vector<PersistentCall> calls;

    /// Adds a code listener, run after the scene's calls; the id removes it.
    int AddListener(std::function<void()> fn) { return listeners_.AddListener(std::move(fn)); }
    /// Removes the code listener with that id.
    void RemoveListener(int id) { listeners_.RemoveListener(id); }
    /// Removes the code listeners; the scene's calls stay.
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t listenerCount() const { return listeners_.listenerCount(); }

    /// Runs the calls, then the listeners. A call that cannot run is logged
    /// (to `log`, else its target's engine log), naming `owner`, and skipped.
    void Invoke(Log* log = nullptr, std::string_view owner = {}) const;

    /// What is wrong with one call (no target, unknown type or operation, an
    /// argument its parameter cannot take), or empty when it can run.
    static std::string ValidateCall(const PersistentCall& call);
    /// The first bad call of a list, numbered, or empty; scene loading reports it.
    static std::string Validate(const UiEvent& event);

    static void Describe(TypeBuilder<UiEvent>& c);

  private:
    Listeners<> listeners_;
};

}  // namespace engine
