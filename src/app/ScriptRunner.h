#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptSession.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptRegistry;

/// How `wakerace script` runs.
struct ScriptOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary directory per file
    bool render = false;
    bool verbose = false;
    int width = 1280, height = 720;  // the screen (under --render, the window)
    long long frameBudget = 0;       // frames each file may run (0: no limit)
};

/// Runs script files, each in a fresh game state, and reports failed checks, errors and
/// the final `N passed, M failed` line.
//
// Where the protocol leaves room, this runner settles it so:
// - failed checks and the summary go to stdout, errors to stderr; a file that cannot be
//   read (or run at all) is reported as FILE: without a line;
// - `click` queues pointer down and up and runs exactly one frame, so the click has
//   happened when the next line runs; `press`, `release` and `key down|up` only queue, and
//   take effect in the next frame that runs;
// - `load FILE.json` looks beside the script first, then from the working directory;
// - `$` and `%` substitute only in a word that does not begin inside quotes ("$5" is text);
// - a destroyed object still exists until the end of the frame, as in the game.
class ScriptRunner {
  public:
    ScriptRunner(const ScriptRegistry& registry, ScriptOptions options, std::ostream& out,
                 std::ostream& err);

    /// Runs the files in order: 0 when every check passed, 1 when one failed, 2 when a
    /// script could not run.
    int Run(const std::vector<std::string>& files);
    /// Runs one script's text as if it were the file `displayName` (tests); no summary line.
    void RunText(const std::string& displayName, const std::string& text,
                 const std::filesystem::path& scriptDir);
    const ScriptTally& tally() const { return tally_; }
    /// The exit status for what has run so far.
    int exitStatus() const;

  private:
    void RunFile(const std::string& file);
    std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& dataDir);
    void Report(const std::string& file, const std::string& message);

    const ScriptRegistry& registry_;
    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptTally tally_;
};

}  // namespace app
