/*
 * Splits text into paragraphs at '\n', breaks each into lines that fit the box, then walks the
 * lines downward, placing one glyph per non-blank character. Measuring and placing add up the same
 * advances and kerning, so a change to one must be made in the other or aligned lines shift.
 * Positions are in box units with y up, and each line is aligned by its own width.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {
namespace {

struct Line {
    size_t begin, end;  // [begin, end) of the paragraph, trailing blanks excluded
    float width;
};

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

class LineBreaker {
  public:
    LineBreaker(const Font& font, float size, float maxWidth)
        : font_(font), size_(size), maxWidth_(maxWidth) {}

    // A tab is as wide as a space, while the ideographic space keeps its own advance. Kerning
    // starts after lineBegin, since the character before it is on another line.
    float Advance(std::u32string_view t, size_t i, size_t lineBegin) const {
        float a = font_.Advance(IsBlank(t[i]) && t[i] != 0x3000 ? U' ' : t[i]);
        if (i > lineBegin) a += font_.Kerning(t[i - 1], t[i]);
        return a * size_;
    }

    // Greedy breaking: a line ends at the last break chance that still fits.
    std::vector<Line> Break(std::u32string_view t) const {
        std::vector<Line> lines;
        size_t begin = 0;
        while (true) {
            Line l = NextLine(t, begin);
            lines.push_back(l);
            // Blanks at a break are swallowed, so the next line starts with ink and trailing
            // blanks make no extra line. An empty paragraph still yields one empty line.
            size_t next = l.end;
            while (next < t.size() && IsBlank(t[next])) ++next;
            if (next >= t.size()) break;
            begin = next;
        }
        return lines;
    }

  private:
    Line NextLine(std::u32string_view t, size_t begin) const {
        float x = 0;
        size_t lastBreak = begin;  // a line may end before this index
        float widthAtBreak = 0;
        float inkWidth = 0;  // up to the last non-blank
        size_t inkEnd = begin;
        for (size_t i = begin; i < t.size(); ++i) {
            float a = Advance(t, i, begin);
            bool blank = IsBlank(t[i]);
            // Blanks never overflow a line, and the small slack keeps rounding from breaking text
            // that just fits. Needing i > begin puts at least one character on a line, so Break
            // ends even in a box narrower than a glyph. With advances of 2 and a width of 10, "aaa
            // bbb" overflows at its second b and goes back to the blank: end 3, width 6.
            if (!blank && maxWidth_ > 0 && x + a > maxWidth_ + 1e-3f && i > begin) {
                if (lastBreak > begin) return {begin, lastBreak, widthAtBreak};
                return {begin, i, inkWidth};  // a word wider than the box
            }
            // The blank is not counted in the width, so centred and right-aligned lines sit by
            // their ink.
            if (blank && i > begin) {
                lastBreak = i;
                widthAtBreak = inkWidth;
            }
            x += a;
            if (!blank) {
                inkWidth = x;
                inkEnd = i + 1;
                // Looking one ahead also allows a break before a CJK character that follows a
                // Latin word.
                if (TextLayout::BreaksFreely(t[i]) ||
                    (i + 1 < t.size() && TextLayout::BreaksFreely(t[i + 1]))) {
                    lastBreak = i + 1;
                    widthAtBreak = inkWidth;
                }
            }
        }
        return {begin, inkEnd, inkWidth};
    }

    const Font& font_;
    float size_;
    float maxWidth_;
};

float HorizontalStart(TextAnchor a, float boxWidth, float lineWidth) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return (boxWidth - lineWidth) / 2;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return boxWidth - lineWidth;
        default:
            return 0;
    }
}

// For a box 100 high and a block 40 high, the top is at 100 for upper, 70 for middle and 40 for
// lower anchors.
float BlockTop(TextAnchor a, float boxHeight, float blockHeight) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return (boxHeight + blockHeight) / 2;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return blockHeight;
        default:
            return boxHeight;
    }
}

}  // namespace

bool TextLayout::BreaksFreely(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs, punctuation
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);  // ideograph extensions
}

Rect TextLayout::BlockRect(const TextBlock& block, const TextStyle& style) {
    const float top = BlockTop(style.alignment, style.height, block.height);
    return {HorizontalStart(style.alignment, style.width, block.width), top - block.height,
            block.width, block.height};
}

TextBlock TextLayout::Layout(const Font& font, std::u32string_view text, const TextStyle& style) {
    TextBlock block;
    const float size = std::max(style.fontSize, 0.0f);
    LineBreaker breaker(font, size, style.wrap ? style.width : 0);
    struct Set {
        std::u32string_view paragraph;
        Line line;
    };
    std::vector<Set> lines;
    // The <= lets a trailing '\n' add a last empty line, and empty text still counts as one line.
    for (size_t start = 0; start <= text.size();) {
        size_t nl = text.find(U'\n', start);
        size_t end = nl == std::u32string_view::npos ? text.size() : nl;
        std::u32string_view p = text.substr(start, end - start);
        if (!p.empty() && p.back() == U'\r') p.remove_suffix(1);
        for (const Line& l : breaker.Break(p)) lines.push_back({p, l});
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    const float lineStep = font.lineHeight() * size * style.lineSpacing;
    block.lines = static_cast<int>(lines.size());
    // Line spacing lies only between baselines: three lines with a step of 12, ascent 9 and
    // descent 3 are 36 high.
    block.height = (block.lines - 1) * lineStep + (font.ascent() + font.descent()) * size;
    float baseline = BlockTop(style.alignment, style.height, block.height) - font.ascent() * size;
    for (const Set& s : lines) {
        block.width = std::max(block.width, s.line.width);
        float x = HorizontalStart(style.alignment, style.width, s.line.width);
        for (size_t i = s.line.begin; i < s.line.end; ++i) {
            // Kerning pairs only count within the line.
            if (i > s.line.begin) x += font.Kerning(s.paragraph[i - 1], s.paragraph[i]) * size;
            char32_t c = s.paragraph[i];
            if (!IsBlank(c)) block.glyphs.push_back({c, x, baseline});
            x += font.Advance(IsBlank(c) && c != 0x3000 ? U' ' : c) * size;
        }
        baseline -= lineStep;
    }
    return block;
}

}  // namespace engine
