#pragma once
#include <cstdint>

#include "engine/render/GlApi.h"

namespace engine {

/// A 2-D texture: RGBA pictures (repeating, mipmapped) or one-channel glyph pages.
class GlTexture {
  public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// An RGBA picture, rows bottom first.
    void CreateRgba(int width, int height, const uint8_t* pixels, bool repeat);
    /// A one-channel texture (glyph distance pictures), filled with `pixels`.
    void CreateRed(int width, int height, const uint8_t* pixels);
    /// Replaces rows [top, bottom) of a one-channel texture.
    void UpdateRedRows(int top, int bottom, const uint8_t* pagePixels);

    /// Binds it to a texture unit.
    void Bind(int unit) const;
    bool valid() const { return id_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
