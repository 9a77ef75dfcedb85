/*
 * Lays text out, looks each glyph up in the atlas and adds a textured quad for it to the batch.
 * Draw may use glyphs whose pixels are not on the GPU yet, so its quads refer to page textures
 * that SyncPages fills later. SyncPages must therefore run after the last Draw and before the
 * batch is flushed.
 */
#include "engine/render/TextDrawer.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace engine {

void TextDrawer::Draw(OverlayBatch& batch, std::string_view utf8, const TextStyle& style,
                      Color color, bool bold, const Place& place) {
    if (utf8.empty() || color.a <= 0 || style.fontSize <= 0) return;
    const std::u32string text = DecodeUtf8(utf8);
    const TextBlock block = TextLayout::Layout(font_, text, style);
    const float k = style.fontSize / Font::kRasterEm;  // box units per raster pixel
    const float page = static_cast<float>(GlyphAtlas::kPageSize);
    const auto mode = bold ? OverlayBatch::Mode::BoldGlyph : OverlayBatch::Mode::Glyph;
    for (const PlacedGlyph& g : block.glyphs) {
        const GlyphAtlas::Entry& e = atlas_.Get(g.codepoint);
        if (e.page < 0) continue;
        // Textures are held by pointer, so one handed to the batch stays where it is when the
        // vector grows.
        while (pages_.size() <= static_cast<size_t>(e.page))
            pages_.push_back(std::make_unique<GlTexture>());
        float x0 = g.x + e.xOffset * k, x1 = x0 + e.width * k;
        // yOffset runs downward from the baseline: with g.y 100, yOffset -20, height 24 and k 0.5,
        // the quad spans y 98 to 110.
        float y1 = g.y - e.yOffset * k, y0 = y1 - e.height * k;
        float u0 = e.x / page, u1 = (e.x + e.width) / page;
        float vTop = e.y / page, vBottom = (e.y + e.height) / page;  // page rows run downward
        OverlayBatch::Corner c[4] = {{place({x0, y0}), {u0, vBottom}},
                                     {place({x1, y0}), {u1, vBottom}},
                                     {place({x1, y1}), {u1, vTop}},
                                     {place({x0, y1}), {u0, vTop}}};
        batch.Quad(c, color, mode, *pages_[e.page]);
    }
}

void TextDrawer::SyncPages() {
    auto& pages = atlas_.pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages_.size() <= i) pages_.push_back(std::make_unique<GlTexture>());
        GlyphAtlas::Page& p = pages[i];
        GlTexture& t = *pages_[i];
        if (!t.valid()) {
            t.CreateRed(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, p.pixels.data());
            // The new texture took the whole page, so rows marked dirty before now need no second
            // upload.
            p.MarkClean();
        } else if (p.dirty()) {
            t.UpdateRedRows(p.dirtyTop, p.dirtyBottom, p.pixels.data());
            p.MarkClean();
        }
    }
}

}  // namespace engine
