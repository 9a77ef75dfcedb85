/*
 * Adds the expect checks on what the engine has recorded, such as store values, the scene, log
 * lines and opened URLs. RegisterRecordChecks ties a check's name and usage text to a function
 * that takes the session and the arguments after the name. The plain checks read one value and let
 * Expectations::Judge compare it with the script's operator and value, while the contains and
 * lacks checks search a list of texts. A log check whose answer could hang on dropped lines fails.
 */
#include "app/RecordChecks.h"

#include <algorithm>

#include "app/Expectations.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

using Check = ScriptRegistry::CheckFn;

// A check of one value that needs no argument before its operator.
Check Simple(const char* subject, Observed (*read)(engine::Engine&)) {
    // The check runs after this call has returned, so both captures are copies; subject must point
    // to text that lasts, such as a literal.
    return [subject, read](ScriptSession& s, const ScriptArgs& a) {
        a.RequireAtLeast(2);
        return Expectations::Judge(subject, read(s.engine()), Expectations::Read(s, a, 0));
    };
}

// A store check: `KEY OP VALUE`.
Check Store(const char* kind, Observed (*read)(engine::SettingsStore&, const std::string&)) {
    return [kind, read](ScriptSession& s, const ScriptArgs& a) {
        // The key sits at index 0, so the operator and value are read from index 1: KEY == 3
        // judges the stored value against 3.
        a.RequireAtLeast(3);
        return Expectations::Judge(std::string("store ") + kind + " " + a.text(0),
                                   read(s.engine().store(), a.text(0)),
                                   Expectations::Read(s, a, 1));
    };
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

std::vector<std::string> LogTexts(engine::Engine& e) {
    std::vector<std::string> out;
    for (const auto& line : e.log().lines()) out.push_back(line.text);
    return out;
}

// Holds when some item contains TEXT (`contains`), or none does (`lacks`).
CheckOutcome Containment(const std::string& subject, const std::vector<std::string>& items,
                         const std::string& text, bool wanted) {
    // A case-sensitive substring search that stops at the first match; an empty text is found in
    // any item.
    auto it = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
        return item.find(text) != std::string::npos;
    });
    CheckOutcome out;
    // Found must equal wanted: for lacks, wanted is false, so a match makes the check fail and got
    // shows the line that broke it.
    out.holds = (it != items.end()) == wanted;
    out.expected = subject + " " + ScriptLexer::Quote(text);
    // LogContainment recognises the no-match case by "none of " at the start of got, so the two
    // must change together.
    if (it != items.end())
        out.got = ScriptLexer::Quote(*it);
    else
        out.got = "none of " + std::to_string(items.size()) + " lines";
    return out;
}

// What a check that needs every line says when the log has dropped its oldest ones
// (a long run): it cannot hold, and tells the script to clear the log nearer to it.
std::string DroppedLines(size_t n) {
    return std::to_string(n) + " older lines dropped (clear the log nearer the check)";
}

Check LogContainment(bool wanted) {
    return [wanted](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(1);
        CheckOutcome out = Containment(wanted ? "log contains" : "log lacks",
                                       LogTexts(s.engine()), s.ValueOf(a[0]), wanted);
        const size_t dropped = s.engine().log().dropped();
        // A match in the kept lines settles the answer whatever was dropped. Without one, the text
        // may have been in a dropped line, so neither contains nor lacks can be claimed and both
        // fail.
        if (dropped && out.got.rfind("none of ", 0) == 0) {
            out.holds = false;
            out.got += ", " + DroppedLines(dropped);
        }
        return out;
    };
}

CheckOutcome LogCount(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(3);
    const std::string text = s.ValueOf(a[0]);
    auto lines = LogTexts(s.engine());
    // Counts lines equal to the whole text, unlike the substring search of log contains: "lap"
    // does not count "lap 2".
    long long n = std::count(lines.begin(), lines.end(), text);
    CheckOutcome out = Expectations::Judge("log count " + ScriptLexer::Quote(text),
                                           Observed::Integer(n), Expectations::Read(s, a, 1));
    // The count covers the kept lines alone, so after a drop the check fails whatever its operator
    // and number.
    if (const size_t dropped = s.engine().log().dropped()) {
        out.holds = false;
        out.got += ", " + DroppedLines(dropped);
    }
    return out;
}

CheckOutcome LogLast(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(2);
    const auto& lines = s.engine().log().lines();
    // An empty log reads as null, which keeps it apart from a last line with empty text. Dropped
    // lines do not matter here, since the oldest go first.
    Observed found = lines.empty() ? Observed::Null() : Observed::Text(lines.back().text);
    return Expectations::Judge("log last", found, Expectations::Read(s, a, 0));
}

CheckOutcome UrlsContain(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    auto out =
        Containment("urls contains", s.engine().device().openedUrls(), s.ValueOf(a[0]), true);
    // The URLs themselves, joined with spaces, replace the "none of N lines" text, so a failure
    // shows what was opened.
    if (!out.holds) out.got = ScriptLexer::Quote(Joined(s.engine().device().openedUrls()));
    return out;
}

}  // namespace

void RegisterRecordChecks(ScriptRegistry& r) {
    // The readers capture nothing, which lets them convert to the plain function pointers that
    // Store and Simple take.
    r.AddCheck("store int", "expect store int KEY OP VALUE",
               Store("int", [](engine::SettingsStore& st, const std::string& k) {
                   return Observed::Integer(st.GetInt(k));
               }));
    r.AddCheck("store float", "expect store float KEY OP VALUE",
               Store("float", [](engine::SettingsStore& st, const std::string& k) {
                   return Observed::Real(st.GetFloat(k));
               }));
    r.AddCheck("store string", "expect store string KEY OP VALUE",
               Store("string", [](engine::SettingsStore& st, const std::string& k) {
                   return Observed::Text(st.GetString(k));
               }));
    r.AddCheck("store has", "expect store has KEY == true|false",
               Store("has", [](engine::SettingsStore& st, const std::string& k) {
                   return Observed::Bool(st.HasKey(k));
               }));
    r.AddCheck("scene", "expect scene == NAME",
               Simple("scene", [](engine::Engine& e) { return Observed::Text(e.scene().name()); }));
    r.AddCheck("sceneindex", "expect sceneindex == N", Simple("sceneindex", [](engine::Engine& e) {
                   return Observed::Integer(e.scene().buildIndex());
               }));
    r.AddCheck("timescale", "expect timescale == X", Simple("timescale", [](engine::Engine& e) {
                   return Observed::Real(e.time().timeScale());
               }));
    r.AddCheck("log contains", "expect log contains \"TEXT\"", LogContainment(true));
    r.AddCheck("log lacks", "expect log lacks \"TEXT\"", LogContainment(false));
    r.AddCheck("log count", "expect log count \"TEXT\" == N", LogCount);
    r.AddCheck("log last", "expect log last == \"TEXT\"", LogLast);
    // The URLs are compared as one string in list order, so a followed by b matches "a b" but not
    // "b a".
    r.AddCheck("urls", "expect urls == \"URL URL ...\"", Simple("urls", [](engine::Engine& e) {
                   return Observed::Text(Joined(e.device().openedUrls()));
               }));
    r.AddCheck("urls contains", "expect urls contains \"TEXT\"", UrlsContain);
    r.AddCheck("urls count", "expect urls count == N", Simple("urls count", [](engine::Engine& e) {
                   return Observed::Integer(static_cast<long long>(e.device().openedUrls().size()));
               }));
    r.AddCheck("vibrations", "expect vibrations == N", Simple("vibrations", [](engine::Engine& e) {
                   return Observed::Integer(e.device().vibrations());
               }));
    r.AddCheck("saves", "expect saves == N", Simple("saves", [](engine::Engine& e) {
                   return Observed::Integer(e.store().saveCount());
               }));
    r.AddCheck("quit", "expect quit == true|false", Simple("quit", [](engine::Engine& e) {
                   return Observed::Bool(e.device().quitRequested());
               }));
}

}  // namespace app
