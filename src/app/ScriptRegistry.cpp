/*
 * Stores what the modules register and finds it again for script lines. Names are split into words
 * on registration, and commands and checks share one longest-prefix search, with the default check
 * as a fallback for checks alone. Lookups return pointers into the registry's own containers, so
 * finish registering before holding on to a result.
 */
#include "app/ScriptRegistry.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace app {
namespace {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void ScriptRegistry::AddCommand(std::string_view words, std::string usage, CommandFn fn) {
    commands_.push_back({SplitWords(words), std::move(usage), std::move(fn), {}});
}

void ScriptRegistry::AddCheck(std::string_view words, std::string usage, CheckFn fn) {
    checks_.push_back({SplitWords(words), std::move(usage), {}, std::move(fn)});
}

void ScriptRegistry::SetDefaultCheck(std::string usage, CheckFn fn) {
    defaultCheck_ = Entry{{}, std::move(usage), {}, std::move(fn)};
}

void ScriptRegistry::AddPseudoType(PseudoType type) {
    pseudoTypes_.push_back(std::move(type));
}

void ScriptRegistry::AddFieldHook(std::string typeName, FieldHook hook) {
    // A second hook for the same type replaces the first, whereas commands with equal words are
    // both stored.
    fieldHooks_[std::move(typeName)] = std::move(hook);
}

// Only a strictly longer match replaces the best one, so the earliest entry wins a tie. With
// `store` and `store set int` registered, `store set int x 1` picks the second. Quoted words do
// not match, because ScriptWord::Is rejects them.
const ScriptRegistry::Entry* ScriptRegistry::Longest(const std::vector<Entry>& entries,
                                                     std::span<const ScriptWord> words) {
    const Entry* best = nullptr;
    for (const Entry& e : entries) {
        if (e.words.size() > words.size()) continue;
        if (best && best->words.size() >= e.words.size()) continue;
        bool match = true;
        for (size_t i = 0; i < e.words.size() && match; ++i) match = words[i].Is(e.words[i]);
        if (match) best = &e;
    }
    return best;
}

const ScriptRegistry::Entry* ScriptRegistry::FindCommand(std::span<const ScriptWord> words) const {
    return Longest(commands_, words);
}

const ScriptRegistry::Entry* ScriptRegistry::FindCheck(std::span<const ScriptWord> words) const {
    if (const Entry* e = Longest(checks_, words)) return e;
    // This entry has no words of its own, which is how EvaluateCheck recognises it.
    return defaultCheck_ ? &*defaultCheck_ : nullptr;
}

std::string ScriptRegistry::Usages(const std::vector<Entry>& entries, std::string_view first) {
    std::string out;
    // The substring test lists a usage shared by several forms once; it also drops a usage that is
    // contained in text already collected.
    for (const Entry& e : entries)
        if (!e.words.empty() && e.words[0] == first && out.find(e.usage) == std::string::npos)
            out += (out.empty() ? "" : " | ") + e.usage;
    return out;
}

std::string ScriptRegistry::UsagesOf(std::string_view first) const {
    return Usages(commands_, first);
}

std::string ScriptRegistry::CheckUsagesOf(std::string_view first) const {
    return Usages(checks_, first);
}

const PseudoType* ScriptRegistry::FindPseudoType(std::string_view name) const {
    for (const PseudoType& t : pseudoTypes_)
        if (t.name == name) return &t;
    return nullptr;
}

const ScriptRegistry::FieldHook* ScriptRegistry::FindFieldHook(std::string_view typeName) const {
    // The map's transparent comparator lets find take a string_view without building a string.
    auto it = fieldHooks_.find(typeName);
    return it == fieldHooks_.end() ? nullptr : &it->second;
}

bool ScriptRegistry::IsPlannedCommand(std::string_view first) {
    // The size is written by hand: too small fails to compile, too large pads the list with empty
    // names.
    static constexpr std::array<std::string_view, 11> kPlanned = {
        "trigger", "collide", "teleport",   "velocity", "axis", "tilt",
        "steer",   "kit",     "screenshot", "config",   "ads"};
    return Contains(kPlanned, first);
}

bool ScriptRegistry::IsPlannedCheck(std::string_view first) {
    static constexpr std::array<std::string_view, 3> kPlanned = {"kit", "consent", "ads"};
    return Contains(kPlanned, first);
}

}  // namespace app
