/*
 * Splits the tail of a check into operator, tolerance and value, then sets what was found against
 * them. A check gets its expectation from Read and hands it to Judge, which words the subject, the
 * expected and the found value whether or not the check holds.
 */
#include "app/Expectations.h"

#include <cmath>

#include "app/ScriptSession.h"
#include "engine/math/Format.h"

namespace app {

Expectation Expectations::Read(ScriptSession& session, const ScriptArgs& args, size_t at) {
    if (at >= args.size()) args.Fail("missing operator and value");
    // A quoted word is taken as a value even when it spells an operator.
    auto op = args[at].quoted ? std::nullopt : Comparison::ParseOp(args.text(at));
    if (!op)
        args.Fail("expected an operator (== != < <= > >= contains), got \"" + args.text(at) + "\"");
    size_t end = args.size();
    Expectation e;
    e.op = *op;
    const ScriptWord& last = args[end - 1];
    // The value comes first: in `== ~5` only two words remain, so `~5` is the value, while in `==
    // 3 ~0.5` it is the tolerance.
    if (end - at > 2 && last.plain && !last.quoted && last.text.starts_with("~")) {
        auto tol = engine::Format::ParseDouble(std::string_view(last.text).substr(1));
        if (!tol || !std::isfinite(*tol) || *tol < 0)
            args.Fail("tolerance \"" + last.text + "\" is not a number of at least 0");
        e.tolerance = *tol;
        --end;
    }
    if (end <= at + 1) args.Fail("missing value after " + args.text(at));
    e.value = session.JoinValues(args.First(end), at + 1);
    return e;
}

CheckOutcome Expectations::Judge(const std::string& subject, const Observed& found,
                                 const Expectation& expected) {
    CheckOutcome out;
    out.holds = Comparison::Holds(found, expected);
    out.expected = subject + " " + Comparison::Describe(expected);
    out.got = found.null ? "null" : ScriptLexer::Quote(found.text);
    return out;
}

}  // namespace app
