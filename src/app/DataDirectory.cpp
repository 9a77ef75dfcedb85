/*
 * Finds out whether a folder can be written by creating it and opening the log file there, and
 * reports the reason while leaving it to the caller whether to go on.
 */
#include "app/DataDirectory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

std::optional<std::string> DataDirectory::WriteProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
    // Cleared so that an old error is not reported if the open fails without setting errno.
    errno = 0;
    // Append mode keeps an existing log; a missing one is created and stays behind empty.
    std::FILE* f = std::fopen((dir / "wakerace.log").string().c_str(), "a");
    if (!f) return errno ? std::strerror(errno) : "the log file cannot be opened";
    std::fclose(f);
    return std::nullopt;
}

bool DataDirectory::Check(const std::filesystem::path& dir, const std::string& who,
                          std::ostream& err) {
    auto problem = WriteProblem(dir);
    if (!problem) return true;
    err << who << ": cannot write in " << dir.string() << " (" << *problem
        << "); the settings are kept in memory only and no log file is written\n";
    return false;
}

}  // namespace app
