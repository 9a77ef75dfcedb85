#pragma once
// Shared by the fuzz targets: one quiet game engine per process, as the game
// sets it up, with the settings store in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace fuzz {

/// A game engine of that build, headless, logging nowhere, store in memory.
std::unique_ptr<engine::Engine> MakeQuietEngine(const std::string& build = "circuit");

/// The input as text / as bytes.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
inline std::span<const unsigned char> Bytes(const uint8_t* data, size_t size) {
    return {data, size};
}

/// Reads the input from the front: small numbers that choose, then the rest.
class InputReader {
  public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    /// The next byte, 0 past the end.
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    /// The next `n` bytes (fewer near the end).
    std::string_view Take(size_t n) {
        n = std::min(n, size_ - at_);
        std::string_view out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }
    /// Everything not read yet.
    std::string_view Rest() { return Take(size_ - at_); }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz
