#pragma once
#include <string>

#include "app/Comparison.h"
#include "app/Observed.h"
#include "app/ScriptArgs.h"
#include "app/ScriptRegistry.h"

namespace app {

class ScriptSession;

/// The shared tail of every check, `OP VALUE… [~TOL]`, and the outcome it gives.
class Expectations {
  public:
    /// Reads the operator at word `at` and the value words after it (substituted, joined).
    static Expectation Read(ScriptSession& session, const ScriptArgs& args, size_t at);
    /// Compares what was found; `subject` names what was checked in the failure line.
    static CheckOutcome Judge(const std::string& subject, const Observed& found,
                              const Expectation& expected);
};

}  // namespace app
