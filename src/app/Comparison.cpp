/*
 * Decides whether a value found in the game meets a check, and writes checks back as text. `Holds`
 * tries its routes in a fixed order: `contains`, null, vector parts, single number, then plain
 * text, which also catches expected text that does not parse as the numbers wanted. The number and
 * text routes share `Ordered`, which turns "equal" and "less" into the operator's answer.
 */
#include "app/Comparison.h"

#include <cmath>
#include <vector>

#include "app/ScriptLexer.h"
#include "engine/math/Format.h"

namespace app {
namespace {

// The order an operator asks for, given whether the two are equal and which is less.
bool Ordered(CompareOp op, bool equal, bool less) {
    // Both flags can be true when a tolerance is in play, and `equal` then wins: 0.99995 against 1
    // within 1e-4 fails `<` but holds for `<=` and `>=`.
    switch (op) {
        case CompareOp::Eq:
            return equal;
        case CompareOp::Ne:
            return !equal;
        case CompareOp::Lt:
            return less && !equal;
        case CompareOp::Le:
            return less || equal;
        case CompareOp::Gt:
            return !less && !equal;
        case CompareOp::Ge:
            return !less || equal;
        case CompareOp::Contains:
            // `Holds` answers `contains` before it gets here.
            return false;
    }
    return false;
}

// Found values are 32-bit floats, so the expected text is read as one too: the shortest text
// of a float then compares equal to it even with no tolerance.
double AsFloat(double v) {
    return static_cast<double>(static_cast<float>(v));
}

bool CompareNumbers(double found, double expected, double tolerance, CompareOp op) {
    // NaN is neither equal nor less, which `Ordered` would take for greater, so it is settled
    // first.
    if (std::isnan(found) || std::isnan(expected)) return op == CompareOp::Ne;
    // The exact test is needed for infinities: their difference is NaN, which is within no
    // tolerance.
    bool equal = found == expected || std::fabs(found - expected) <= tolerance;
    return Ordered(op, equal, found < expected);
}

// One word that is not a number voids the whole list, and `Holds` then compares as text.
std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    std::vector<double> out;
    for (std::string_view word : engine::Format::SplitBlank(text)) {
        auto v = engine::Format::ParseDouble(word);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// Every component must satisfy the operator; `!=` holds when any differs.
bool CompareParts(const std::vector<double>& found, const std::vector<double>& expected,
                  double tolerance, CompareOp op) {
    // The loop below would want every component to differ, so 1 2 3 against "1 2 4" would wrongly
    // fail `!=`.
    if (op == CompareOp::Ne) return !CompareParts(found, expected, tolerance, CompareOp::Eq);
    // Needs both lists to be equally long, which `Holds` checks. Opposite operators can both fail:
    // 1 5 against "2 4" is neither `<` nor `>=`.
    for (size_t i = 0; i < found.size(); ++i)
        if (!CompareNumbers(found[i], AsFloat(expected[i]), tolerance, op)) return false;
    return true;
}

}  // namespace

std::optional<CompareOp> Comparison::ParseOp(std::string_view text) {
    if (text == "==") return CompareOp::Eq;
    if (text == "!=") return CompareOp::Ne;
    if (text == "<") return CompareOp::Lt;
    if (text == "<=") return CompareOp::Le;
    if (text == ">") return CompareOp::Gt;
    if (text == ">=") return CompareOp::Ge;
    if (text == "contains") return CompareOp::Contains;
    return std::nullopt;
}

const char* Comparison::OpText(CompareOp op) {
    switch (op) {
        case CompareOp::Eq:
            return "==";
        case CompareOp::Ne:
            return "!=";
        case CompareOp::Lt:
            return "<";
        case CompareOp::Le:
            return "<=";
        case CompareOp::Gt:
            return ">";
        case CompareOp::Ge:
            return ">=";
        case CompareOp::Contains:
            return "contains";
    }
    return "?";
}

bool Comparison::Holds(const Observed& found, const Expectation& expected) {
    const CompareOp op = expected.op;
    if (op == CompareOp::Contains)
        return !found.null && found.text.find(expected.value) != std::string::npos;
    // Only `==` and `!=` can hold for null; even `<=` against "null" fails.
    if (found.null) {
        bool equal = expected.value == "null";
        return op == CompareOp::Eq ? equal : (op == CompareOp::Ne && !equal);
    }
    if (!found.parts.empty()) {
        auto want = ParseNumbers(expected.value);
        if (want && want->size() == found.parts.size())
            return CompareParts(found.parts, *want, expected.tolerance.value_or(kFloatTolerance),
                                op);
    } else if (found.number) {
        if (auto want = engine::Format::ParseDouble(expected.value)) {
            // Whole numbers skip `AsFloat`, which would turn 16777217 into 16777216 and spoil an
            // exact comparison.
            if (found.integral)
                return CompareNumbers(*found.number, *want, expected.tolerance.value_or(0.0), op);
            return CompareNumbers(*found.number, AsFloat(*want),
                                  expected.tolerance.value_or(kFloatTolerance), op);
        }
    }
    // Orders by characters, not by value, so "10" comes before "9".
    int order = found.text.compare(expected.value);
    return Ordered(op, order == 0, order < 0);
}

std::string Comparison::Describe(const Expectation& expected) {
    std::string out = std::string(OpText(expected.op)) + " " + ScriptLexer::Quote(expected.value);
    if (expected.tolerance)
        out += " ~" + engine::Format::ShortestFloat(static_cast<float>(*expected.tolerance));
    return out;
}

}  // namespace app
