#pragma once
#include <cstddef>
#include <string_view>

#include "app/Designator.h"
#include "app/Target.h"

namespace engine {
class Component;
class Engine;
struct TypeInfo;
}  // namespace engine

namespace app {

class ScriptRegistry;

/// Finds what a designator stands for in the running game. Names that do not exist (types,
/// fields) are errors; things that are merely absent (an object, a list element, an empty
/// reference) give a null target.
class DesignatorResolver {
  public:
    DesignatorResolver(engine::Engine& engine, const ScriptRegistry& registry)
        : engine_(engine), registry_(registry) {}

    /// `forWrite`: a list index equal to the list's length appends a default element.
    Target Resolve(const Designator& designator, bool forWrite = false) const;
    /// Parses and resolves; a bad designator is a ScriptError.
    Target Resolve(std::string_view text, bool forWrite = false) const;

    /// The `index`-th component of that type, active scene first, then the persistent one.
    static engine::Component* FindComponent(engine::Engine& engine, const engine::TypeInfo& type,
                                            size_t index);

  private:
    Target Start(const DesignatorStep& step) const;
    Target OnObject(const Target& cur, const DesignatorStep& step) const;
    Target Member(const Target& cur, const std::string& name) const;
    Target Index(const Target& cur, size_t index, bool forWrite) const;
    Target NullMember(const Target& cur, const std::string& name) const;
    Target ComponentField(engine::Component& c, const engine::TypeInfo& type,
                          const std::string& name) const;
    Target ValueMember(const Target& cur, const std::string& name) const;
    Target StartPseudo(const PseudoType& type, size_t index) const;

    engine::Engine& engine_;
    const ScriptRegistry& registry_;
    mutable std::string text_;  // the designator being resolved, for messages
};

}  // namespace app
