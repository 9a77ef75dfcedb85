#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;
struct GlyphBitmap;

/// Glyph distance pictures packed into square pages on the CPU, rendered on
/// first use or ahead of it; the renderer uploads the rows of a page that changed.
class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;

    /// Where a glyph's picture lies; `page` is -1 for a glyph with nothing to draw.
    struct Entry {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;
        float xOffset = 0, yOffset = 0;  // raster pixels from the pen, y down
    };
    /// One page's pixels (one byte each) and the rows changed since the last upload.
    struct Page {
        std::vector<uint8_t> pixels = std::vector<uint8_t>(kPageSize * kPageSize, 0);
        int dirtyTop = 0, dirtyBottom = kPageSize;  // [top, bottom), empty when equal
        bool dirty() const { return dirtyTop < dirtyBottom; }
        void MarkClean() { dirtyTop = dirtyBottom = 0; }
    };

    explicit GlyphAtlas(const Font& font) : font_(font) {}

    /// Where a glyph's picture is, rendering and packing it on first use.
    const Entry& Get(char32_t codepoint);
    /// Renders and packs the glyphs not made yet (a scene's, before its first
    /// frame); returns how many were new.
    size_t Prepare(std::u32string_view codepoints);
    bool Has(char32_t codepoint) const { return entries_.count(codepoint) > 0; }
    /// Glyphs made so far.
    size_t size() const { return entries_.size(); }
    std::vector<Page>& pages() { return pages_; }
    const std::vector<Page>& pages() const { return pages_; }

  private:
    const Entry& Add(char32_t codepoint, const GlyphBitmap& g);
    bool Place(int width, int height, Entry& e);

    const Font& font_;
    std::unordered_map<char32_t, Entry> entries_;
    std::vector<Page> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
