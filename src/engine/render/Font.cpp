/*
 * Loads a font file into memory, parses it with stb_truetype and answers questions about glyphs
 * from it. OpenDefault builds the candidate list and hands each existing file to Open, which
 * returns a ready Font or null with a reason. The measuring methods turn a codepoint into a glyph
 * index, then scale font units by emScale_; RenderSdf draws at kRasterEm instead.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>

#include "engine/device/Files.h"

namespace engine {

struct Font::Info {
    stbtt_fontinfo font;
};

namespace {

const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Sorted because directory order is unspecified, so the same font wins on each run. A missing
// directory only sets ec and gives an empty list. Extensions match in lower case only.
std::vector<std::filesystem::path> FontsIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Defined here because unique_ptr needs the complete Info to delete it, and the header only
// declares it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int face, std::string& error) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font);
    f->file_ = file;
    // stb_truetype keeps a pointer into these bytes rather than a copy, so data_ must stay
    // unchanged as long as info_ is used.
    f->data_ = std::move(*bytes);
    f->info_ = std::make_unique<Info>();
    int offset = stbtt_GetFontOffsetForIndex(f->data_.data(), face);
    if (offset < 0 || !stbtt_InitFont(&f->info_->font, f->data_.data(), offset)) {
        error = file.string() + ": not a TrueType font (or no face " + std::to_string(face) + ")";
        return nullptr;
    }
    f->emScale_ = stbtt_ScaleForMappingEmToPixels(&f->info_->font, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info_->font, &ascent, &descent, &gap);
    f->ascent_ = ascent * f->emScale_;
    // The font stores descent as a negative number below the baseline; the sign is flipped so that
    // lineHeight can add it.
    f->descent_ = -descent * f->emScale_;
    f->lineGap_ = gap * f->emScale_;
    return f;
}

std::unique_ptr<Font> Font::OpenDefault(const std::filesystem::path& assetsDir,
                                        std::string& error) {
    std::vector<std::filesystem::path> candidates = FontsIn(assetsDir / "fonts");
    for (const char* f : kSystemFonts) candidates.emplace_back(f);
    std::string tried;
    for (const auto& file : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            tried += (tried.empty() ? "" : ", ") + file.string() + " (missing)";
            continue;
        }
        std::string why;
        if (auto font = Open(file, 0, why)) return font;
        tried += (tried.empty() ? "" : ", ") + why;
    }
    error = "no usable font (install fonts-wqy-microhei with scripts/deps); tried " + tried;
    return nullptr;
}

int Font::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Index 0 is the font's own missing-glyph box.
    return GlyphIndex(codepoint) != 0;
}

float Font::Advance(char32_t codepoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, GlyphIndex(codepoint), &advance, &bearing);
    return advance * emScale_;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetGlyphKernAdvance(&info_->font, GlyphIndex(left), GlyphIndex(right)) * emScale_;
}

GlyphBitmap Font::RenderSdf(char32_t codepoint) const {
    GlyphBitmap g;
    const float scale = emScale_ * kRasterEm;
    constexpr unsigned char kOnEdge = 128;
    // The value falls by 128 over the 6 pixels of padding, reaching 0 at the picture's border; 3
    // pixels inside the outline gives 128 + 64 = 192.
    constexpr float kPerPixel = 128.0f / kSdfPadding;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_->font, scale, GlyphIndex(codepoint), kSdfPadding,
                                           kOnEdge, kPerPixel, &w, &h, &xoff, &yoff);
    // stb returns null for a glyph without an outline, such as a space.
    if (!sdf) return g;
    g.width = w;
    g.height = h;
    g.xOffset = static_cast<float>(xoff);
    g.yOffset = static_cast<float>(yoff);
    g.pixels.assign(sdf, sdf + static_cast<size_t>(w) * h);
    stbtt_FreeSDF(sdf, nullptr);
    return g;
}

}  // namespace engine
