#include "engine/render/Picture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {
namespace {

// stb leaves the reason empty on some broken streams; the log line still needs one.
std::string FailureReason() {
    const char* why = stbi_failure_reason();
    return why && *why ? why : "damaged or unsupported PNG data";
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// stb appends an empty IDAT chunk to its still unallocated buffer (arithmetic on a null
// pointer, undefined behaviour). An empty chunk carries no pixel data, so the picture is
// the same without it: such chunks are left out of a copy (most files have none).
std::optional<std::vector<unsigned char>> WithoutEmptyDataChunks(
    std::span<const unsigned char> bytes) {
    // A chunk: length, type, data, CRC. stb acts on a chunk once it has read its length
    // and type, so a last chunk whose CRC is cut off counts too.
    constexpr size_t kSignature = 8, kHead = 8, kCrc = 4;
    std::optional<std::vector<unsigned char>> copy;
    size_t at = kSignature, copiedTo = 0;
    while (at + kHead <= bytes.size()) {
        const uint32_t length = BigEndian32(&bytes[at]);
        if (length == 0 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
            if (!copy) copy.emplace();
            copy->insert(copy->end(), bytes.begin() + copiedTo, bytes.begin() + at);
            copiedTo = std::min(at + kHead + kCrc, bytes.size());
        }
        if (length > bytes.size() - at - kHead) break;  // stb reports the cut
        at += kHead + length + kCrc;
    }
    if (copy) copy->insert(copy->end(), bytes.begin() + copiedTo, bytes.end());
    return copy;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::span<const unsigned char> bytes, std::string& error) {
    const auto cleaned = WithoutEmptyDataChunks(bytes);
    if (cleaned) bytes = *cleaned;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "file too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = FailureReason();
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels (at most " +
                std::to_string(kMaxSide) + " a side)";
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        error = FailureReason();
        return std::nullopt;
    }
    Picture p;
    p.width = w;
    p.height = h;
    const size_t row = static_cast<size_t>(w) * 4;
    p.rgba.resize(row * static_cast<size_t>(h));
    // PNG rows run top down, GL's bottom up.
    for (int y = 0; y < h; ++y)
        std::memcpy(&p.rgba[static_cast<size_t>(h - 1 - y) * row],
                    pixels + static_cast<size_t>(y) * row, row);
    stbi_image_free(pixels);
    return p;
}

}  // namespace engine
