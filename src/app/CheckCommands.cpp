#include "app/CheckCommands.h"

#include <algorithm>
#include <cmath>

#include "app/ScriptRegistry.h"
#include "app/ScriptSession.h"
#include "app/ScriptValues.h"
#include "engine/math/Format.h"
#include "engine/time/Time.h"

namespace app {
namespace {

constexpr double kDefaultTimeout = 60;

// The check is tested before any frame runs, and again after each; the timeout counts
// unscaled frames, so a paused game (time scale 0) still times out.
void Until(ScriptSession& s, const ScriptArgs& a) {
    a.RequireAtLeast(1);
    ScriptArgs check = a;
    double timeout = kDefaultTimeout;
    if (a.size() >= 3 && a[a.size() - 2].Is("timeout")) {
        timeout = ScriptValues::Number(a, a.size() - 1, 0);
        check = a.First(a.size() - 2);
    }
    const double frame = std::min<double>(s.frameTime(), engine::Time::kMaxFrameTime);
    const long long limit = static_cast<long long>(std::ceil(timeout / frame - 1e-9));
    CheckOutcome outcome = s.EvaluateCheck(check.words());
    for (long long frame = 0; !outcome.holds && frame < limit; ++frame) {
        s.RunFrames(1);
        outcome = s.EvaluateCheck(check.words());
    }
    if (!outcome.holds)
        outcome.expected +=
            " within " + engine::Format::ShortestFloat(static_cast<float>(timeout)) + " s";
    s.Record(outcome);
}

}  // namespace

void RegisterCheckCommands(ScriptRegistry& r) {
    r.AddCommand("expect", "expect CHECK", [](ScriptSession& s, const ScriptArgs& a) {
        a.RequireAtLeast(1);
        s.Record(s.EvaluateCheck(a.words()));
    });
    r.AddCommand("until", "until CHECK [timeout SECONDS]", Until);
}

}  // namespace app
