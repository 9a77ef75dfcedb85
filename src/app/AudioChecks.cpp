/*
 * Lets scripts check what the audio system has played and how it is set. Check wraps a small
 * reader into a full check: it fetches the audio system, reads one value and has Expectations
 * judge it against the script's words. A new check therefore needs only a subject and a reader.
 */
#include "app/AudioChecks.h"

#include "app/Expectations.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/reflection/ValueText.h"

namespace app {
namespace {

engine::AudioSystem& Audio(ScriptSession& s) {
    auto* audio = s.engine().service<engine::AudioSystem>();
    // Raising a script error here spares the callers a null test.
    if (!audio) throw ScriptError("the engine has no audio system");
    return *audio;
}

Observed Sounds(engine::AudioSystem& audio) {
    std::string out;
    // Repeated clips stay in the text, in the order the system lists them; with none started the
    // text is empty.
    for (const std::string& clip : audio.startedClips())
        out += (out.empty() ? "" : " ") + engine::AssetShortName(clip);
    return Observed::Text(out);
}

template <class Read>
ScriptRegistry::CheckFn Check(const char* subject, Read read) {
    // The subject is captured as a bare pointer, so it must outlive the check, as a string literal
    // does. The audio system is looked up at each run, not at registration.
    return [subject, read](ScriptSession& s, const ScriptArgs& a) {
        a.RequireAtLeast(2);
        return Expectations::Judge(subject, read(Audio(s)), Expectations::Read(s, a, 0));
    };
}

}  // namespace

void RegisterAudioChecks(ScriptRegistry& r) {
    r.AddCommand("sounds clear", "sounds clear", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        Audio(s).ClearStartedClips();
    });
    r.AddCheck("sounds", "expect sounds == \"clip clip ...\"", Check("sounds", Sounds));
    r.AddCheck("sounds count", "expect sounds count == N",
               Check("sounds count", [](engine::AudioSystem& a) {
                   return Observed::Integer(static_cast<long long>(a.startedClips().size()));
               }));
    r.AddCheck(
        "audiopause", "expect audiopause == true|false",
        Check("audiopause", [](engine::AudioSystem& a) { return Observed::Bool(a.paused()); }));
    r.AddCheck("volume", "expect volume == X", Check("volume", [](engine::AudioSystem& a) {
                   return Observed::Real(a.listenerVolume());
               }));
}

}  // namespace app
