#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace app {

/// The folder that holds the settings store and the log file (`--data-dir`).
class DataDirectory {
  public:
    /// Creates the folder when missing and opens the log file in it for appending, as the
    /// engine will; says why that fails, nothing when the folder can be written.
    static std::optional<std::string> WriteProblem(const std::filesystem::path& dir);
    /// Says on `err`, as `who: …`, when the folder cannot be written: the log cannot say it,
    /// since its file would be in that folder. True when the folder can be written.
    static bool Check(const std::filesystem::path& dir, const std::string& who, std::ostream& err);
};

}  // namespace app
