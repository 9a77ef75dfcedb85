#pragma once
#include <stdexcept>
#include <string>

namespace app {

/// A script line that cannot run (bad argument, unknown name, missing file): the runner
/// reports it as FILE:LINE and stops that script.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace app
