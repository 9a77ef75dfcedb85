/*
 * Renders glyphs through the font and packs them into pages, one entry per codepoint. Get does
 * this for a single glyph on demand and Prepare for many at once; both end in Add, which copies
 * the picture and widens the page's dirty rows.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = entries_.find(codepoint); it != entries_.end()) return it->second;
    return Add(codepoint, font_.RenderSdf(codepoint));
}

// Blank or oversized glyphs are stored with page -1, so they are not rendered again. Returned
// references survive later insertions, as unordered_map does not move its elements.
const GlyphAtlas::Entry& GlyphAtlas::Add(char32_t codepoint, const GlyphBitmap& g) {
    Entry e;
    if (g.width > 0 && g.height > 0 && Place(g.width, g.height, e)) {
        e.xOffset = g.xOffset;
        e.yOffset = g.yOffset;
        Page& p = pages_[e.page];
        for (int row = 0; row < g.height; ++row)
            std::memcpy(&p.pixels[(e.y + row) * kPageSize + e.x], &g.pixels[row * g.width],
                        g.width);
        // On a clean page, a glyph 20 high at y 100 gives rows [100, 120); one 40 high at y 50
        // then widens them to [50, 120).
        p.dirtyTop = p.dirty() ? std::min(p.dirtyTop, e.y) : e.y;
        p.dirtyBottom = std::max(p.dirtyBottom, e.y + g.height);
    }
    return entries_.emplace(codepoint, e).first->second;
}

size_t GlyphAtlas::Prepare(std::u32string_view codepoints) {
    std::vector<char32_t> missing;
    for (char32_t c : codepoints)
        if (!Has(c) && std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    if (missing.empty()) return 0;
    // Rendering only reads the font and takes a millisecond or two a glyph, so
    // a few short-lived threads share a scene's hundreds; packing stays in order.
    std::vector<GlyphBitmap> bitmaps(missing.size());
    std::atomic<size_t> next{0};
    auto render = [&] {
        // Each index is claimed by one thread, so no two write the same bitmap.
        for (size_t i; (i = next++) < missing.size();) bitmaps[i] = font_.RenderSdf(missing[i]);
    };
    // Five glyphs give 5 / 8 + 1 = 1, the calling thread alone; 40 allow up to four.
    const size_t threads = std::min<size_t>(
        {4, std::max(1u, std::thread::hardware_concurrency()), missing.size() / 8 + 1});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(render);
        } catch (const std::system_error&) {
            break;  // no thread to be had: this one renders the rest
        }
    }
    render();
    for (std::thread& t : pool) t.join();
    for (size_t i = 0; i < missing.size(); ++i) Add(missing[i], bitmaps[i]);
    return missing.size();
}

bool GlyphAtlas::Place(int width, int height, Entry& e) {
    constexpr int kGap = 1;  // keeps neighbours out of each other's filtering
    if (width + kGap > kPageSize || height + kGap > kPageSize) return false;
    if (pages_.empty()) pages_.emplace_back();
    // Glyphs fill shelves left to right; a full shelf is closed at its tallest glyph's height.
    // Only the last page receives glyphs.
    if (shelfX_ + width + kGap > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > kPageSize) {
        pages_.emplace_back();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    e.page = static_cast<int>(pages_.size()) - 1;
    e.x = shelfX_;
    e.y = shelfY_;
    e.width = width;
    e.height = height;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return true;
}

}  // namespace engine
