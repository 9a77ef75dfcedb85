/*
 * Creates a uniquely named directory and ties its lifetime to one owning object.
 */
#include "app/TempDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace app {

std::optional<TempDirectory> TempDirectory::Create(const std::string& prefix, std::string& error) {
    // The error_code overload reports failure without throwing, which allows the fallback to /tmp.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        error =
            "cannot make a temporary directory in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TempDirectory(std::filesystem::path(buffer.data()));
}

TempDirectory::TempDirectory(TempDirectory&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path has unspecified content; clearing it keeps the old owner from deleting the
    // directory.
    other.path_.clear();
}

TempDirectory::~TempDirectory() {
    if (path_.empty()) return;
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace app
