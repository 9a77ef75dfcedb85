/*
 * Owns one GL texture name and the size last given to it. The create methods make the name on
 * first use and later refill the same one; UpdateRedRows relies on the storage and width that
 * CreateRed set.
 */
#include "engine/render/GlTexture.h"

namespace engine {

GlTexture::~GlTexture() {
    if (id_ && gl::DeleteTextures) gl::DeleteTextures(1, &id_);
}

void GlTexture::CreateRgba(int width, int height, const uint8_t* pixels, bool repeat) {
    if (!id_) gl::GenTextures(1, &id_);
    width_ = width;
    height_ = height;
    gl::BindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. GL's default alignment of 4 would read a 5-byte one-channel row as
    // 8 bytes.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl::GenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::CreateRed(int width, int height, const uint8_t* pixels) {
    if (!id_) gl::GenTextures(1, &id_);
    width_ = width;
    height_ = height;
    gl::BindTexture(GL_TEXTURE_2D, id_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // No mipmaps are made here, and GL's default minifying filter needs them: left unset, the
    // texture would be incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GlTexture::UpdateRedRows(int top, int bottom, const uint8_t* pagePixels) {
    gl::BindTexture(GL_TEXTURE_2D, id_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // pagePixels points at the whole page, not the changed rows: top 100 in a page 1024 wide
    // starts at byte 102400.
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                      pagePixels + static_cast<size_t>(top) * width_);
}

void GlTexture::Bind(int unit) const {
    gl::ActiveTexture(GL_TEXTURE0 + unit);
    gl::BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine
