#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Whole-file reads for the engine's loaders; each caller words its own error.
struct Files {
    /// The file's contents, or nothing when it cannot be opened or is a folder.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    /// The same as bytes.
    static std::optional<std::vector<unsigned char>> ReadBytes(const std::filesystem::path& file);
};

}  // namespace engine
