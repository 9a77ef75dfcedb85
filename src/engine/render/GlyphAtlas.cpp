#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Font.h"

namespace engine {

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = entries_.find(codepoint); it != entries_.end()) return it->second;
    Entry e;
    GlyphBitmap g = font_.RenderSdf(codepoint);
    if (g.width > 0 && g.height > 0 && Place(g.width, g.height, e)) {
        e.xOffset = g.xOffset;
        e.yOffset = g.yOffset;
        Page& p = pages_[e.page];
        for (int row = 0; row < g.height; ++row)
            std::memcpy(&p.pixels[(e.y + row) * kPageSize + e.x], &g.pixels[row * g.width],
                        g.width);
        p.dirtyTop = p.dirty() ? std::min(p.dirtyTop, e.y) : e.y;
        p.dirtyBottom = std::max(p.dirtyBottom, e.y + g.height);
    }
    return entries_.emplace(codepoint, e).first->second;
}

bool GlyphAtlas::Place(int width, int height, Entry& e) {
    constexpr int kGap = 1;  // keeps neighbours out of each other's filtering
    if (width + kGap > kPageSize || height + kGap > kPageSize) return false;
    if (pages_.empty()) pages_.emplace_back();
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
