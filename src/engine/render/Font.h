#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A glyph's signed-distance picture: 0.5 (128) on the outline, more inside.
/// Offsets and size are in raster pixels at `Font::kRasterEm` pixels per em,
/// `yOffset` measured downward from the baseline to the picture's top.
struct GlyphBitmap {
    int width = 0, height = 0;
    float xOffset = 0, yOffset = 0;
    std::vector<uint8_t> pixels;
};

/// A TrueType font (a .ttf, or one face of a .ttc collection) read with
/// stb_truetype. Metrics are in ems: multiply by the font size.
class Font {
  public:
    static constexpr int kRasterEm = 48;
    static constexpr int kSdfPadding = 6;

    /// Reads a font file; null with the reason.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file, int face,
                                      std::string& error);
    /// The game's font: the first of assets/fonts/*.ttf|*.ttc|*.otf, else the
    /// system fonts that scripts/deps installs (WenQuanYi Micro Hei covers
    /// Latin and Chinese); null with every place tried in `error`.
    static std::unique_ptr<Font> OpenDefault(const std::filesystem::path& assetsDir,
                                             std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& file() const { return file_; }
    /// Height above the baseline, in ems.
    float ascent() const { return ascent_; }
    /// Depth below the baseline, in ems (positive).
    float descent() const { return descent_; }
    /// Distance between baselines, in ems.
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    bool HasGlyph(char32_t codepoint) const;
    /// Horizontal advance in ems (a missing glyph advances as the font's fallback box).
    float Advance(char32_t codepoint) const;
    /// Kerning adjustment between two neighbours, in ems.
    float Kerning(char32_t left, char32_t right) const;
    /// The glyph's distance picture at kRasterEm; empty for blanks.
    GlyphBitmap RenderSdf(char32_t codepoint) const;

  private:
    Font() = default;
    int GlyphIndex(char32_t codepoint) const;

    std::filesystem::path file_;
    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    float emScale_ = 0;  // font units to ems
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
