#pragma once
#include <ostream>

namespace app {

/// The `wakerace` command line: the windowed game, `wakerace script` and `wakerace race`.
class CommandLine {
  public:
    /// Parses the arguments and runs what they ask for; returns the exit status (2 for bad
    /// options).
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace app
