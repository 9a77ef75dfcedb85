#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/Observed.h"

namespace app {

/// The operators checks use.
enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge, Contains };

/// The right-hand side of a check: `== 3`, `< 0.05 ~0.001`, `contains "Cash"`.
struct Expectation {
    CompareOp op = CompareOp::Eq;
    std::string value;
    std::optional<double> tolerance;  // from `~TOL`
};

/// How checks compare: numbers numerically (floats within 1e-4 unless a tolerance is given,
/// whole numbers exactly), vectors and colours component-wise, everything else as text;
/// `null` equals only "null".
class Comparison {
  public:
    static constexpr double kFloatTolerance = 1e-4;

    /// `== != < <= > >=` and `contains`; nullopt for anything else.
    static std::optional<CompareOp> ParseOp(std::string_view text);
    /// The operator as scripts write it.
    static const char* OpText(CompareOp op);
    /// Whether what was found compares with the expectation.
    static bool Holds(const Observed& found, const Expectation& expected);
    /// The expectation as a script writes it: `== "Cash: 0"`, `< 1 ~0.5`.
    static std::string Describe(const Expectation& expected);
};

}  // namespace app
