#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/GlTexture.h"

namespace engine {

class Log;
class Sprite;

/// GPU textures of pictures by file, decoded once; a picture
/// that cannot be read is logged once and drawn as plain white.
class TextureCache {
  public:
    explicit TextureCache(Log& log);

    /// The picture's texture, repeating (surfaces) or clamped at its edges
    /// (UI images, whose borders must not bleed); white for null or an
    /// unreadable picture.
    const GlTexture& Get(const Sprite* sprite, bool repeat);
    const GlTexture& white() const { return white_; }
    /// The water's own ripple texture.
    const GlTexture& ripples() const { return ripples_; }

  private:
    Log& log_;
    GlTexture white_;
    GlTexture ripples_;
    std::map<std::pair<std::filesystem::path, bool>, std::unique_ptr<GlTexture>> byFile_;
};

}  // namespace engine
