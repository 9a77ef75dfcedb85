#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// A fresh, empty directory under the system's temporary folder, removed with its contents
/// when this goes away.
class TempDirectory {
  public:
    /// A new directory named after `prefix`; nullopt with the reason in `error`.
    static std::optional<TempDirectory> Create(const std::string& prefix, std::string& error);
    TempDirectory(TempDirectory&& other) noexcept;
    TempDirectory& operator=(TempDirectory&&) = delete;
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit TempDirectory(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace app
