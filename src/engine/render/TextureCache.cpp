/*
 * Loads picture files into textures on first use and hands out references that stay valid for the
 * cache's life, as entries are never removed. A null sprite gets the plain white texture.
 */
#include "engine/render/TextureCache.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/render/Picture.h"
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
    // The edge mode is part of the key, so a picture used both ways is decoded and uploaded twice.
    const auto key = std::make_pair(sprite->file(), repeat);
    auto it = byFile_.find(key);
    if (it != byFile_.end()) return it->second ? *it->second : white_;
    std::string error = "cannot be read";
    auto bytes = Files::ReadBytes(sprite->file());
    std::optional<Picture> picture;
    if (bytes) picture = Picture::Decode(*bytes, error);
    if (!picture) {
        log_.Error("Renderer: cannot decode picture " + sprite->file().string() + ": " + error +
                   " (drawn plain)");
        // The null entry makes later calls with this key return white without reading the file or
        // logging again.
        byFile_.emplace(key, nullptr);
        return white_;
    }
    auto tex = std::make_unique<GlTexture>();
    tex->CreateRgba(picture->width, picture->height, picture->rgba.data(), repeat);
    return *byFile_.emplace(key, std::move(tex)).first->second;
}

}  // namespace engine
