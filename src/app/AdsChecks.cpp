/*
 * Turns the ads plugin's recorded calls into text that scripts can compare, and registers the
 * commands and checks that use it. CallText writes one call, RecordTexts the whole record in
 * order; the checks then compare it joined, search it for a run of calls, or count one call. The
 * config command and the consent check work on settings instead of the record.
 */
#include "app/AdsChecks.h"

#include <algorithm>
#include <sstream>

#include "app/Expectations.h"
#include "app/ScriptError.h"
#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsPlugin.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/MediationSettings.h"

namespace app {
namespace {

// An argument as scripts write it: the name of the ad unit setting that holds
// it, else the value itself.
std::string ArgumentText(const std::string& arg) {
    std::string role = game::MediationSettings::RoleOf(arg);
    return role.empty() ? arg : role;
}

std::string CallText(const adsdk::AdCall& call) {
    // Only rewarded calls get a prefix: a rewarded show without arguments reads "rewarded.show()",
    // while banner and interstitial ones both read "show()".
    std::string out = call.api == adsdk::AdApi::RewardedVideo ? "rewarded." : "";
    out += call.op + "(";
    for (size_t i = 0; i < call.args.size(); ++i)
        out += (i ? ", " : "") + ArgumentText(call.args[i]);
    return out + ")";
}

std::vector<std::string> RecordTexts(engine::Engine& e) {
    std::vector<std::string> out;
    for (const adsdk::AdCall& call : game::AdsPlugin::Record(e)) out.push_back(CallText(call));
    return out;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

// Splits at any run of whitespace, so extra spaces in a script's text make no difference.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

CheckOutcome AdsEqual(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(2);
    return Expectations::Judge("ads", Observed::Text(Joined(RecordTexts(s.engine()))),
                               Expectations::Read(s, a, 0));
}

CheckOutcome AdsContain(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(1);
    const std::vector<std::string> want = Words(s.ValueOf(a[0]));
    const std::vector<std::string> record = RecordTexts(s.engine());
    CheckOutcome out;
    // The wanted calls must follow one another directly: a record of "a() b() c()" contains "a()
    // b()" but not "a() c()". An empty text would be found in any record, so it is made to fail
    // instead.
    out.holds = !want.empty() &&
                std::search(record.begin(), record.end(), want.begin(), want.end()) != record.end();
    out.expected = "ads contains " + ScriptLexer::Quote(Joined(want));
    out.got = ScriptLexer::Quote(Joined(record));
    return out;
}

CheckOutcome AdsCount(ScriptSession& s, const ScriptArgs& a) {
    // The call comes first and the comparison after it, which is why Read starts at index 1 below.
    a.RequireAtLeast(3);
    const std::string call = s.ValueOf(a[0]);
    const std::vector<std::string> record = RecordTexts(s.engine());
    // Compares whole texts, so "load(X)" does not count a "rewarded.load(X)". A call that was not
    // made counts as 0.
    const auto n = std::count(record.begin(), record.end(), call);
    return Expectations::Judge("ads count " + ScriptLexer::Quote(call), Observed::Integer(n),
                               Expectations::Read(s, a, 1));
}

void Config(ScriptSession& s, const ScriptArgs& a) {
    a.RequireCount(2);
    auto* settings = game::DeploymentSettings::Find(s.engine());
    if (!settings) throw ScriptError("the game has no deployment settings");
    // The key is taken as written, while the value goes through ValueOf first. An unknown key
    // raises a script error, so a misspelt name cannot pass unnoticed.
    if (!settings->Override(a.text(0), s.ValueOf(a[1])))
        throw ScriptError("no deployment setting named \"" + a.text(0) +
                          "\" (the names are those of assets/config/deployment.json)");
}

}  // namespace

void RegisterAdsChecks(ScriptRegistry& r) {
    r.AddCommand("config", "config KEY VALUE", Config);
    r.AddCommand("ads clear", "ads clear", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireCount(0);
        game::AdsPlugin::ClearRecord(s.engine());
    });
    r.AddCheck("ads", "expect ads == \"op(ROLE) op(ROLE) ...\"", AdsEqual);
    r.AddCheck("ads contains", "expect ads contains \"op(ROLE) ...\"", AdsContain);
    r.AddCheck("ads count", "expect ads count \"op(ROLE)\" == N", AdsCount);
    r.AddCheck("consent", "expect consent == true|false",
               [](ScriptSession& s, const ScriptArgs& a) {
                   a.RequireAtLeast(2);
                   // The consent flag is a static member, so unlike the record it is not looked up
                   // through the session's engine.
                   return Expectations::Judge("consent",
                                              Observed::Bool(game::MediationSettings::userConsent),
                                              Expectations::Read(s, a, 0));
               });
}

}  // namespace app
