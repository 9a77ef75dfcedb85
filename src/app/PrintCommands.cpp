/*
 * Writes engine state to the session's output as plain text: a single value, the stored settings,
 * the object hierarchy or the log. Each command checks its argument count and then reads straight
 * from the engine, changing nothing. The hierarchy is printed by recursion from the scene's roots,
 * followed by objects that are kept across loads.
 */
#include "app/PrintCommands.h"

#include <ostream>

#include "app/ScriptLexer.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {
namespace {

// Prints one line per object, parents before children, indented two spaces per depth. A child at
// depth 2 could read "    Wheel [Collider (disabled)] #Part (inactive)"; the bracket is dropped
// when there are no components and the tag when it is "Untagged".
void PrintObject(std::ostream& out, const engine::GameObject& o, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
    std::string types;
    for (auto& c : o.components()) {
        if (!types.empty()) types += ", ";
        // A component without type information still shows up as "?", so the list keeps one entry
        // per component.
        types += c->typeInfo() ? c->typeInfo()->name : "?";
        if (!c->enabled()) types += " (disabled)";
    }
    if (!types.empty()) out << " [" << types << "]";
    if (o.tag() != "Untagged") out << " #" << o.tag();
    // Reports the object's own flag, so a child that is off only because of its parent carries no
    // mark.
    if (!o.activeSelf()) out << " (inactive)";
    out << "\n";
    for (auto& child : o.children()) PrintObject(out, *child, depth + 1);
}

void PrintTree(ScriptSession& s) {
    engine::Engine& e = s.engine();
    std::ostream& out = s.out();
    out << "scene " << ScriptLexer::Quote(e.scene().name()) << " (index " << e.scene().buildIndex()
        << ")\n";
    for (auto& root : e.scene().roots()) PrintObject(out, *root, 1);
    // The second heading appears only when there is something to put under it.
    if (e.persistentScene().roots().empty()) return;
    out << "kept across loads\n";
    for (auto& root : e.persistentScene().roots()) PrintObject(out, *root, 1);
}

void PrintStore(ScriptSession& s) {
    for (const auto& entry : s.engine().store().Entries()) {
        s.out() << entry.key << " (" << engine::SettingsStore::KindName(entry.kind) << ") = ";
        switch (entry.kind) {
            case engine::SettingsStore::Kind::Int:
                s.out() << entry.intValue;
                break;
            case engine::SettingsStore::Kind::Float:
                // Strings are quoted and floats go through the formatter, so the stream's own
                // precision setting does not affect what is shown.
                s.out() << engine::Format::ShortestFloat(entry.floatValue);
                break;
            case engine::SettingsStore::Kind::String:
                s.out() << ScriptLexer::Quote(entry.stringValue);
                break;
        }
        s.out() << "\n";
    }
}

void PrintLog(ScriptSession& s) {
    // A count of zero is false, so the notice appears only when lines were really lost; it comes
    // first because the missing lines are the oldest.
    if (const size_t dropped = s.engine().log().dropped())
        s.out() << "(" << dropped << " older lines dropped)\n";
    for (const auto& line : s.engine().log().lines()) {
        // Lines of other levels are printed without a prefix.
        if (line.level == engine::Log::Level::Error) s.out() << "error: ";
        if (line.level == engine::Log::Level::Warning) s.out() << "warning: ";
        s.out() << line.text << "\n";
    }
}

}  // namespace

void RegisterPrintCommands(ScriptRegistry& r) {
    // The same usage text serves all the forms, so a mistake in one of them shows every
    // alternative.
    const char* usage = "print DESIGNATOR|store|tree|log";
    r.AddCommand("print", usage, [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        // Resolved before anything is written: an error leaves no half line on stdout.
        const std::string value = TargetText(s.Resolve(a.text(0)));
        s.out() << a.text(0) << " = " << value << "\n";
    });
    r.AddCommand("print store", usage, [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        PrintStore(s);
    });
    r.AddCommand("print tree", usage, [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        PrintTree(s);
    });
    r.AddCommand("print log", usage, [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        PrintLog(s);
    });
}

}  // namespace app
