#pragma once
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptArgs.h"
#include "app/Target.h"
#include "engine/math/Vector2.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ScriptSession;

/// The result of one check: whether it holds, what was expected and what was found.
struct CheckOutcome {
    bool holds = false;
    std::string expected;  // e.g. `Counter.count == 3`
    std::string got;       // e.g. `2`
};

/// A type that objects answer to without it being a component (`Transform`).
struct PseudoType {
    std::string name;
    std::vector<std::string> fields;
    /// Whether the object answers to the type.
    std::function<bool(engine::GameObject&)> has;
    /// One of `fields` on that object.
    std::function<Target(engine::GameObject&, std::string_view field)> read;
};

/// The commands, checks and designator extensions that the script runner knows. Modules
/// add theirs from their own files (see ScriptModules.cpp); nothing is replaced.
class ScriptRegistry {
  public:
    using CommandFn = std::function<void(ScriptSession&, const ScriptArgs&)>;
    using CheckFn = std::function<CheckOutcome(ScriptSession&, const ScriptArgs&)>;
    /// Extra fields of a component type (an animator's parameters); nullopt: not one of them.
    using FieldHook = std::function<std::optional<Target>(engine::Component&, std::string_view)>;
    /// The screen point (pixels, origin bottom left) at the centre of a UI object.
    using PointerLocator = std::function<std::optional<engine::Vector2>(
        engine::Engine&, engine::GameObject&, std::string& error)>;
    /// Gives an engine a real renderer (`--render`); false with the reason when it cannot.
    using RendererFactory =
        std::function<bool(engine::Engine&, int width, int height, std::string& error)>;

    struct Entry {
        std::vector<std::string> words;  // the command's own words: "store set int"
        std::string usage;
        CommandFn command;
        CheckFn check;
    };

    /// A command named by one or more words ("frames", "store set int").
    void AddCommand(std::string_view words, std::string usage, CommandFn fn);
    /// A check, named by the words after `expect` ("store has", "log count").
    void AddCheck(std::string_view words, std::string usage, CheckFn fn);
    /// The check for `expect DESIGNATOR OP VALUE`, used when no named check matches.
    void SetDefaultCheck(std::string usage, CheckFn fn);
    /// A type that objects answer to without a component (`Transform`).
    void AddPseudoType(PseudoType type);
    /// Extra fields of a registered component type, tried after its reflected fields.
    void AddFieldHook(std::string typeName, FieldHook hook);
    void SetPointerLocator(PointerLocator locator) { pointerLocator_ = std::move(locator); }
    void SetRendererFactory(RendererFactory factory) { rendererFactory_ = std::move(factory); }

    /// The command with the most words that the line begins with; null when none.
    const Entry* FindCommand(std::span<const ScriptWord> words) const;
    /// The named check the words begin with, else the default check (null when unset).
    const Entry* FindCheck(std::span<const ScriptWord> words) const;
    /// Usage lines of the commands whose first word is `first` (for "bad form" messages).
    std::string UsagesOf(std::string_view first) const;
    /// Usage lines of the named checks whose first word is `first`.
    std::string CheckUsagesOf(std::string_view first) const;
    /// The pseudo type of that name, or null.
    const PseudoType* FindPseudoType(std::string_view name) const;
    /// The field hook of that component type, or null.
    const FieldHook* FindFieldHook(std::string_view typeName) const;
    const PointerLocator& pointerLocator() const { return pointerLocator_; }
    const RendererFactory& rendererFactory() const { return rendererFactory_; }

    /// Documented commands and checks that a later module provides: naming one of which no
    /// form is registered is "not available in this build" rather than "unknown".
    static bool IsPlannedCommand(std::string_view first);
    static bool IsPlannedCheck(std::string_view first);

  private:
    static const Entry* Longest(const std::vector<Entry>& entries,
                                std::span<const ScriptWord> words);
    static std::string Usages(const std::vector<Entry>& entries, std::string_view first);

    std::vector<Entry> commands_;
    std::vector<Entry> checks_;
    std::optional<Entry> defaultCheck_;
    std::vector<PseudoType> pseudoTypes_;
    std::map<std::string, FieldHook, std::less<>> fieldHooks_;
    PointerLocator pointerLocator_;
    RendererFactory rendererFactory_;
};

}  // namespace app
