/*
 * Implements the script commands that move the game on or change it: loading scenes, stepping
 * frames, keeping values, calling operations, writing fields, switching objects and components,
 * and clearing records. RegisterRunCommands gives each handler to the registry with its words and
 * usage line, and a handler later receives just the arguments that follow those words. Handlers
 * check the argument count before they read a word, then work through the session, which owns the
 * engine, steps frames and resolves designators. Bad arguments or targets end a handler with a
 * ScriptError.
 */
#include "app/RunCommands.h"

#include <cmath>

#include "app/OperationCall.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "app/ScriptValues.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueText.h"

namespace app {
namespace {

// Tries the text as a scene index, then as a .json file, then as a scene name, so a name that
// parses as an integer is taken as an index. The result only tells whether the request was
// accepted; Load applies it.
bool RequestLoad(ScriptSession& s, const std::string& what) {
    engine::Engine& e = s.engine();
    if (auto index = engine::Format::ParseInt(what)) return e.LoadScene(*index);
    if (what.ends_with(".json")) {
        std::filesystem::path file = s.ResolveFile(what);
        std::error_code ec;
        // With the error_code overload, a path that cannot be examined counts as missing instead
        // of throwing a filesystem error.
        if (!std::filesystem::is_regular_file(file, ec))
            throw ScriptError("no scene file \"" + what + "\"");
        return e.LoadSceneFile(file.string());
    }
    return e.LoadScene(what);
}

void Load(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::Engine& e = s.engine();
    if (!RequestLoad(s, a.text(0)))
        throw ScriptError("cannot load " + a.text(0) + ": " + s.LastLogError());
    // A failed read keeps the old scene object; a successful one replaces it.
    const engine::Scene* before = &e.scene();
    // Applied here rather than left pending, so the scene's address can be compared before a frame
    // runs.
    e.ApplyPendingSceneLoad();
    if (&e.scene() == before)
        throw ScriptError("cannot load " + a.text(0) + ": " + s.LastLogError());
    // The next script line sees the new scene after one frame, which counts against the frame
    // budget.
    s.RunFrames(1);
}

void Wait(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    const double seconds = ScriptValues::Number(a, 0, 0);
    // Frames shorter than the cap last exactly frameTime; whole frames until the time is reached.
    const double frame = std::min<double>(s.frameTime(), engine::Time::kMaxFrameTime);
    // Rounds up to whole frames: 0.05 s at 0.02 s a frame is 2.5, so 3 frames run. Subtracting
    // 1e-9 stops a quotient that rounding left just above a whole number from costing an extra
    // frame.
    s.RunFrames(static_cast<long long>(std::ceil(seconds / frame - 1e-9)));
}

void Keep(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    const std::string& name = a.text(0);
    bool ok = !name.empty();
    // These are the characters that ScriptSession::KeptValue scans after `%`, so a kept name can
    // be read back whole. The cast is needed because isalnum is undefined for negative char
    // values.
    for (char c : name) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) a.Fail("a kept name is letters, digits and '_', got \"" + name + "\"");
    s.Keep(name, TargetText(s.Resolve(a.text(1))));
}

// Expects a slot of kind ObjectRef or ComponentRef, which Set checks first. `null` clears the
// reference, a designator is resolved to a target, and other text goes to the engine's parser.
void SetReference(ScriptSession& s, const Target& t, const std::string& text) {
    const engine::Slot& slot = t.slot;
    const bool isObject = slot.type->kind == engine::Kind::ObjectRef;
    if (text == "null") {
        if (isObject)
            slot.type->setObject(slot.ptr, nullptr);
        else
            slot.type->setComponent(slot.ptr, nullptr);
        return;
    }
    // `Counter.count` gives `Counter`; without a separator the whole text is the head.
    const std::string head = text.substr(0, text.find_first_of(".:["));
    const bool designator = text[0] == '@' || text[0] == '#' ||
                            engine::TypeRegistry::Global().Find(head) ||
                            s.registry().FindPseudoType(head);
    std::string error;
    if (!designator) {
        if (!engine::ParseIntoSlot(slot, text, s.engine(), error)) throw ScriptError(error);
        return;
    }
    Target v = s.Resolve(text);
    if (isObject) {
        engine::GameObject* o = v.AsObject();
        if (!o) throw ScriptError("\"" + text + "\" yields no object");
        slot.type->setObject(slot.ptr, o);
        return;
    }
    // A component that the slot refuses is not yet an error: the search below may still find one
    // that fits on the object.
    if (engine::Component* c = v.AsComponent(); c && slot.type->setComponent(slot.ptr, c)) return;
    if (engine::GameObject* o = v.AsObject())
        for (auto& c : o->components())
            if (slot.type->setComponent(slot.ptr, c.get())) return;
    throw ScriptError("\"" + text + "\" yields no component of the field's type");
}

// Resolves the field for writing, stores the value through its slot and then commits the target.
void Set(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(2);
    Target t = s.Resolve(a.text(0), true);
    if (t.isNull()) throw ScriptError("cannot set \"" + a.text(0) + "\": " + t.why);
    if (t.form != Target::Form::Value)
        throw ScriptError("\"" + a.text(0) + "\" is an object or component, not a field");
    if (!t.writable()) throw ScriptError("\"" + a.text(0) + "\" is read-only");
    // The remaining words make one value, so `set X.pos 1 2` parses the text `1 2`.
    const std::string value = s.JoinValues(a, 1);
    const engine::Kind kind = t.slot.type->kind;
    if (kind == engine::Kind::ObjectRef || kind == engine::Kind::ComponentRef) {
        SetReference(s, t, value);
    } else {
        std::string error;
        if (!engine::ParseIntoSlot(t.slot, value, s.engine(), error))
            throw ScriptError("cannot set \"" + a.text(0) + "\": " + error);
    }
    // Reached only once the value is stored; an error above leaves the target uncommitted.
    t.Commit();
}

// The words double as the usage line because these commands take no arguments. `clear` is a plain
// function pointer, so a lambda passed here cannot capture anything.
void ClearCommand(ScriptRegistry& r, const char* words, void (*clear)(engine::Engine&)) {
    r.AddCommand(words, words, [clear](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        clear(s.engine());
    });
}

}  // namespace

void RegisterRunCommands(ScriptRegistry& r) {
    r.AddCommand("load", "load N|NAME|FILE.json", Load);
    r.AddCommand("frames", "frames N", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        s.RunFrames(ScriptValues::Integer(a, 0, 0, 100'000'000));
    });
    r.AddCommand("wait", "wait SECONDS", Wait);
    r.AddCommand("keep", "keep NAME DESIGNATOR", Keep);
    r.AddCommand("call", "call Type.Operation [ARG...]", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireAtLeast(1);
        OperationCall(s, a.words()).Invoke();
    });
    r.AddCommand("set", "set DESIGNATOR VALUE", Set);
    r.AddCommand("activate", "activate DESIGNATOR true|false",
                 [](ScriptSession& s, const ScriptArgs& a) {
                     a.RequireCount(2);
                     // The designator is resolved before the boolean is read, so a bad designator
                     // is the error reported first.
                     s.RequireObject(a[0]).SetActive(ScriptValues::Bool(a, 1));
                 });
    r.AddCommand("enable", "enable DESIGNATOR true|false",
                 [](ScriptSession& s, const ScriptArgs& a) {
                     a.RequireCount(2);
                     s.RequireComponent(a[0]).SetEnabled(ScriptValues::Bool(a, 1));
                 });
    ClearCommand(r, "log clear", [](engine::Engine& e) { e.log().Clear(); });
    ClearCommand(r, "urls clear", [](engine::Engine& e) { e.device().ClearUrls(); });
    ClearCommand(r, "vibrations clear", [](engine::Engine& e) { e.device().ClearVibrations(); });
    ClearCommand(r, "saves clear", [](engine::Engine& e) { e.store().ResetSaveCount(); });
}

}  // namespace app
