/*
 * Carries out the script commands that configure the engine: build, language, platform, seed,
 * frame time, stored values and presets. Handlers receive the session and the words after the
 * command name, check the word count first, then convert and apply. Misused words go to
 * ScriptArgs::Fail, while a well-formed request that cannot be met throws ScriptError.
 * RegisterSetupCommands ties the handlers to their names and usage texts and has to run before a
 * script can use them.
 */
#include "app/SetupCommands.h"

#include <limits>

#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "app/ScriptValues.h"
#include "engine/core/Engine.h"
#include "engine/math/Format.h"
#include "engine/reflection/TypeRegistry.h"

namespace app {
namespace {

void Build(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    // SetBuild reports just success or failure, so the reason is taken from the engine's last
    // logged error.
    if (!s.engine().SetBuild(a.text(0)))
        throw ScriptError("build \"" + a.text(0) + "\" cannot be used: " + s.LastLogError());
}

void Platform(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    engine::Platform p;
    if (!engine::Device::ParsePlatform(a.text(0), p))
        a.Fail("unknown platform \"" + a.text(0) + "\"");
    s.engine().device().SetPlatform(p);
}

void Fps(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    double fps = ScriptValues::Number(a, 0, 0);
    // Number was given a minimum of 0 and so lets 0 itself through; it has to be stopped before
    // the division below. 50 gives a frame time of 0.02 seconds.
    if (fps <= 0) a.Fail("frames per second must be more than 0");
    s.SetFrameTime(static_cast<float>(1.0 / fps));
}

void StoreSetInt(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    // The key is used literally, while the value goes through ValueOf, so `$` and `%` forms work
    // in the value alone. The two setters below do the same.
    auto v = engine::Format::ParseInt(s.ValueOf(a[1]));
    if (!v) a.Fail("\"" + a.text(1) + "\" is not a 32-bit whole number");
    s.engine().store().SetInt(a.text(0), *v);
}

void StoreSetFloat(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    auto v = engine::Format::ParseFloat(s.ValueOf(a[1]));
    if (!v) a.Fail("\"" + a.text(1) + "\" is not a number");
    s.engine().store().SetFloat(a.text(0), *v);
}

void StoreSetString(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    s.engine().store().SetString(a.text(0), s.ValueOf(a[1]));
}

// Checked now, so that a misspelt preset fails at its line and not at some later load.
void Preset(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    const std::string& spec = a.text(0);
    const size_t dot = spec.find('.');
    // The first dot splits the name, and both sides must be non-empty: ".speed" fails with the dot
    // at 0, "Car." with nothing after it.
    if (dot == std::string::npos || dot == 0 || dot + 1 == spec.size())
        a.Fail("\"" + spec + "\" is not Type.field");
    const std::string typeName = spec.substr(0, dot), field = spec.substr(dot + 1);
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeName);
    if (!type) throw ScriptError("unknown type \"" + typeName + "\"");
    const engine::FieldInfo* f = type->FindField(field);
    if (!f) throw ScriptError(typeName + " has no field \"" + field + "\"");
    // Substituted now, so the preset keeps the text as it stood when this line ran.
    const std::string value = s.ValueOf(a[1]);
    std::string error;
    // Tested ahead of Plain so that references get this specific message rather than its general
    // one.
    if (f->type->kind == engine::Kind::ObjectRef || f->type->kind == engine::Kind::ComponentRef)
        throw ScriptError("preset " + spec +
                          ": a reference cannot be preset (set it after the load)");
    // Asset fields skip the trial parse, because Plain does not handle that kind; their text is
    // passed on unchecked. For other kinds the parsed value is thrown away and the text itself is
    // stored.
    if (f->type->kind != engine::Kind::AssetRef &&
        !ScriptValues::Plain(*f->type, value, s.engine(), error))
        throw ScriptError("preset " + spec + ": " + error);
    s.engine().AddPreset({typeName, field, value});
}

}  // namespace

void RegisterSetupCommands(ScriptRegistry& r) {
    r.AddCommand("build", "build circuit|rings", Build);
    r.AddCommand("language", "language CODE", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        s.engine().device().SetLanguage(a.text(0));
    });
    r.AddCommand("platform", "platform android|iphone|other", Platform);
    r.AddCommand("seed", "seed N", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        // The range check up to the uint32_t maximum means the cast cannot drop bits.
        s.engine().random().Seed(static_cast<uint32_t>(
            ScriptValues::Integer(a, 0, 0, std::numeric_limits<uint32_t>::max())));
    });
    r.AddCommand("fps", "fps N", Fps);
    r.AddCommand("store set int", "store set int KEY VALUE", StoreSetInt);
    r.AddCommand("store set float", "store set float KEY VALUE", StoreSetFloat);
    r.AddCommand("store set string", "store set string KEY VALUE", StoreSetString);
    r.AddCommand("store delete", "store delete KEY", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        s.engine().store().DeleteKey(a.text(0));
    });
    r.AddCommand("store clear", "store clear", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        s.engine().store().DeleteAll();
    });
    r.AddCommand("preset", "preset Type.field VALUE", Preset);
    r.AddCommand("preset clear", "preset clear", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        s.engine().ClearPresets();
    });
}

}  // namespace app
