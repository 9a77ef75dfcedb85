#pragma once
// Runs scripts written to a temporary folder through the real runner, capturing output.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptLexer.h"
#include "app/ScriptModules.h"
#include "app/ScriptRunner.h"
#include "app/TempDirectory.h"

namespace apptest {

/// The scene files of tests/scenes, by file name, as a `load` line.
inline std::string LoadLine(const std::string& scene) {
    return "load " + app::ScriptLexer::Quote(std::string(WR_SOURCE_DIR) + "/tests/scenes/" + scene);
}

class ScriptFixture : public ::testing::Test {
  protected:
    ScriptFixture() {
        std::string error;
        dir_.emplace(*app::TempDirectory::Create("wakerace-app-test", error));
    }

    /// Writes a script file and returns its path.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir_->path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    /// Runs the files as `wakerace script` does; returns the exit status.
    int Run(const std::vector<std::string>& files, app::ScriptOptions options = {}) {
        out.str("");
        err.str("");
        return app::ScriptRunner(app::DefaultScriptRegistry(), options, out, err).Run(files);
    }
    /// Writes and runs one script.
    int RunScript(const std::string& text) { return Run({Write("test.scenario", text)}); }
    /// Everything the run printed, for failure messages.
    std::string Printed() const { return "stdout:\n" + out.str() + "stderr:\n" + err.str(); }

    std::ostringstream out, err;
    std::optional<app::TempDirectory> dir_;
};

}  // namespace apptest
