#include "engine/render/TextureCache.h"

#include <stb/stb_image.h>

#include <cstring>
#include <vector>

#include "engine/device/Log.h"
#include "engine/render/RippleTexture.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int kRippleSize = 256;

}  // namespace

TextureCache::TextureCache(Log& log) : log_(log) {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_.CreateRgba(1, 1, white, true);
    std::vector<uint8_t> r = MakeRippleTexture(kRippleSize);
    ripples_.CreateRgba(kRippleSize, kRippleSize, r.data(), true);
}

const GlTexture& TextureCache::Get(const Sprite* sprite, bool repeat) {
    if (!sprite) return white_;
    const auto key = std::make_pair(sprite->file(), repeat);
    auto it = byFile_.find(key);
    if (it != byFile_.end()) return it->second ? *it->second : white_;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(sprite->file().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log_.Error("Renderer: cannot decode picture " + sprite->file().string() + ": " +
                   stbi_failure_reason() + " (drawn plain)");
        byFile_.emplace(key, nullptr);
        return white_;
    }
    // PNG rows run top down, GL's bottom up.
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row)
        std::memcpy(&flipped[static_cast<size_t>(h - 1 - row) * w * 4],
                    pixels + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
    stbi_image_free(pixels);
    auto tex = std::make_unique<GlTexture>();
    tex->CreateRgba(w, h, flipped.data(), repeat);
    return *byFile_.emplace(key, std::move(tex)).first->second;
}

}  // namespace engine
