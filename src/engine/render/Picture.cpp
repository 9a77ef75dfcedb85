#include "engine/render/Picture.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

namespace engine {
namespace {

// stb leaves the reason empty on some broken streams; the log line still needs one.
std::string FailureReason() {
    const char* why = stbi_failure_reason();
    return why && *why ? why : "damaged or unsupported PNG data";
}

}  // namespace

std::optional<Picture> Picture::Decode(std::span<const unsigned char> bytes, std::string& error) {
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
