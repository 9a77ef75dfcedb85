#include "engine/device/Files.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {
// A folder opens as a stream on Linux and reads as nothing: refuse it here.
bool Openable(const std::filesystem::path& file, std::ifstream& in) {
    std::error_code ec;
    return in && !std::filesystem::is_directory(file, ec);
}
}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!Openable(file, in)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<unsigned char>> Files::ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!Openable(file, in)) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
}

}  // namespace engine
