#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

/// Sets text with the game's font and adds its glyphs to an overlay batch,
/// keeping the glyph pages' textures up to date.
class TextDrawer {
  public:
    /// Maps a point of the text box (origin lower left, y up) to where it is drawn.
    using Place = std::function<Vector3(Vector2)>;

    explicit TextDrawer(const Font& font) : font_(font), atlas_(font) {}

    const Font& font() const { return font_; }
    /// Lays out and adds the glyphs of UTF-8 text.
    void Draw(OverlayBatch& batch, std::string_view utf8, const TextStyle& style, Color color,
              bool bold, const Place& place);
    /// Makes the glyphs of these characters now, so that no frame stops to
    /// render them; returns how many were new.
    size_t Prepare(std::u32string_view codepoints) { return atlas_.Prepare(codepoints); }
    const GlyphAtlas& atlas() const { return atlas_; }
    /// Uploads what changed in the glyph pages (before the batch is drawn).
    void SyncPages();

  private:
    const Font& font_;
    GlyphAtlas atlas_;
    std::vector<std::unique_ptr<GlTexture>> pages_;
};

}  // namespace engine
