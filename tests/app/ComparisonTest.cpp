/*
 * Checks the rules by which a script's `expect` compares a value found in the game with the text
 * written in the script. Each table row holds an observed value, an operator, the written value
 * and the expected verdict, and one parameterised test puts them to Comparison::Holds. The kind of
 * the observed value decides the rule: numbers, vectors, null, text and enums each have their own
 * rows. Two plain tests cover how operators and expectations are spelled.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "app/Comparison.h"

namespace {

using app::CompareOp;
using app::Comparison;
using app::Expectation;
using app::Observed;

// Starts as text and gains parts, and it is the parts that are compared. The word "vector" shows
// up in the failure message.
Observed Vec(std::vector<double> parts) {
    Observed o = Observed::Text("vector");
    o.parts = std::move(parts);
    return o;
}

// Carries a name and a whole number at once, which lets the same value match both "Idle" and "0".
Observed EnumIdle() {
    Observed o = Observed::Text("Idle");
    o.number = 0;
    o.integral = true;
    return o;
}

// gtest names allow letters, digits and '_' only.
std::string TestName(std::string text) {
    // The cast matters because isalnum is undefined for negative char values. "float within"
    // becomes "float_within", so case names must still differ once their punctuation is replaced.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

// Operator and value are kept as a script would write them. An empty tolerance leaves the default
// for the kind of value in force.
struct Case {
    const char* name;
    Observed found;
    const char* op;
    const char* value;
    std::optional<double> tolerance;
    bool holds;
};

// gtest finds this by argument type and prints the case's name; otherwise it would dump the
// struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ComparisonCases : public ::testing::TestWithParam<Case> {};

TEST_P(ComparisonCases, Holds) {
    const Case& c = GetParam();
    // ParseOp's result is used without a check, so a row must name an operator it knows.
    Expectation e{*Comparison::ParseOp(c.op), c.value, c.tolerance};
    EXPECT_EQ(Comparison::Holds(c.found, e), c.holds)
        << c.name << ": " << c.found.text << " " << c.op << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComparisonCases,
    ::testing::Values(
        // Floats are equal within 1e-4 unless a tolerance is given.
        Case{"float within", Observed::Real(0.5f), "==", "0.50009", {}, true},
        Case{"float beyond", Observed::Real(0.5f), "==", "0.5002", {}, false},
        Case{"float given tolerance", Observed::Real(0.5f), "==", "0.6", 0.2, true},
        Case{"float tighter tolerance", Observed::Real(0.5f), "==", "0.50009", 1e-6, false},
        Case{"float not less when equal", Observed::Real(1.0f), "<", "1.00005", {}, false},
        Case{"float le when equal", Observed::Real(1.0f), "<=", "0.99995", {}, true},
        Case{"float ne", Observed::Real(1.0f), "!=", "1.00005", {}, false},
        Case{"float written 1E-05", Observed::Real(1e-5f), "==", "1E-05", 0.0, true},
        // Whole numbers compare exactly.
        Case{"int exact", Observed::Integer(3), "==", "3", {}, true},
        Case{"int no float slack", Observed::Integer(3), "==", "3.00001", {}, false},
        Case{"int given tolerance", Observed::Integer(3), "==", "3.5", 0.5, true},
        Case{"int lt", Observed::Integer(3), "<", "4", {}, true},
        Case{"int gt", Observed::Integer(3), ">", "3", {}, false},
        Case{"int ge", Observed::Integer(3), ">=", "3", {}, true},
        Case{"int against text", Observed::Integer(3), "==", "three", {}, false},
        // Vectors and colours compare component-wise.
        Case{"vector within", Vec({1, 2, 3}), "==", "1 2 3.00005", {}, true},
        Case{"vector one off", Vec({1, 2, 3}), "==", "1 2 4", {}, false},
        Case{"vector ne one off", Vec({1, 2, 3}), "!=", "1 2 4", {}, true},
        Case{"vector all less", Vec({1, 2, 3}), "<", "2 3 4", {}, true},
        Case{"vector not all less", Vec({1, 2, 3}), "<", "2 1 4", {}, false},
        Case{"vector wrong size", Vec({1, 2, 3}), "==", "1 2", {}, false},
        Case{"colour tolerance", Vec({1, 0, 0, 0.5}), "==", "1 0 0 0.6", 0.2, true},
        // Null equals only "null" and fails every ordering.
        Case{"null is null", Observed::Null(), "==", "null", {}, true},
        Case{"null ne null", Observed::Null(), "!=", "null", {}, false},
        Case{"null is not zero", Observed::Null(), "==", "0", {}, false},
        Case{"null ne zero", Observed::Null(), "!=", "0", {}, true},
        Case{"null not less", Observed::Null(), "<", "1", {}, false},
        Case{"null not ge", Observed::Null(), ">=", "1", {}, false},
        Case{"null contains nothing", Observed::Null(), "contains", "u", {}, false},
        Case{"path is not null", Observed::Text("Player"), "==", "null", {}, false},
        // Everything else is text: exact, case-sensitive, ordered.
        Case{"text equal", Observed::Text("Cash: 0"), "==", "Cash: 0", {}, true},
        Case{"text case", Observed::Text("abc"), "==", "ABC", {}, false},
        Case{"numeric-looking text stays text", Observed::Text("1.50"), "==", "1.5", {}, false},
        Case{"text order", Observed::Text("abc"), "<", "abd", {}, true},
        Case{"text contains", Observed::Text("Cash: 15000"), "contains", "150", {}, true},
        Case{"bool words", Observed::Bool(true), "==", "true", {}, true},
        Case{"bool case", Observed::Bool(true), "==", "True", {}, false},
        // Enums match by name or by value.
        Case{"enum name", EnumIdle(), "==", "Idle", {}, true},
        Case{"enum value", EnumIdle(), "==", "0", {}, true},
        Case{"enum other value", EnumIdle(), "==", "1", {}, false},
        Case{"NaN equals nothing", Observed::Real(std::nanf("")), "==", "NaN", {}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return TestName(info.param.name); });

TEST(Comparison, KnowsItsOperators) {
    // Parsing an operator and printing it again must give back the same text.
    for (const char* op : {"==", "!=", "<", "<=", ">", ">=", "contains"})
        EXPECT_STREQ(Comparison::OpText(*Comparison::ParseOp(op)), op);
    // Near misses and the empty string must yield no operator instead of the closest match.
    for (const char* bad : {"=", "===", "=<", "lt", ""})
        EXPECT_FALSE(Comparison::ParseOp(bad)) << bad;
}

TEST(Comparison, DescribesAsAScriptWritesIt) {
    // Text is quoted, a number stands bare with its tolerance after "~", and an empty value still
    // shows as a pair of quotes.
    EXPECT_EQ(Comparison::Describe({CompareOp::Eq, "Cash: 0", {}}), "== \"Cash: 0\"");
    EXPECT_EQ(Comparison::Describe({CompareOp::Lt, "0.05", 0.01}), "< 0.05 ~0.01");
    EXPECT_EQ(Comparison::Describe({CompareOp::Eq, "", {}}), "== \"\"");
}

}  // namespace
