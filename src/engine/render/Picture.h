#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A decoded PNG: RGBA pixels, rows bottom up as GL takes them.
struct Picture {
    /// Larger pictures are refused before decoding: no texture of ours comes near, and
    /// a forged header must not make the game allocate gigabytes.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Decodes PNG bytes; nullopt with the reason in `error` for anything else, a damaged
    /// file or one larger than kMaxSide on a side.
    static std::optional<Picture> Decode(std::span<const unsigned char> bytes, std::string& error);
};

}  // namespace engine
