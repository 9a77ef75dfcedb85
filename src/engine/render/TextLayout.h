#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

/// How a block of text is set: the em size, the box it is aligned in and
/// whether it wraps at the box's width.
struct TextStyle {
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float width = 0;   // box width; 0 never wraps
    float height = 0;  // box height
    float lineSpacing = 1;
};

/// One glyph's pen position on its baseline, in the box's units with the
/// origin at the box's lower left and y up.
struct PlacedGlyph {
    char32_t codepoint;
    float x, y;
};

/// Text set into lines.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  // blanks are left out
    int lines = 0;
    float width = 0;   // the widest line
    float height = 0;  // from the first line's ascent to the last line's descent
};

/// Breaks text into lines and places the glyphs. Lines break at '\n', and
/// when wrapping, after blanks and around CJK characters (which need no
/// blanks between words); a word wider than the box breaks where it must.
class TextLayout {
  public:
    static TextBlock Layout(const Font& font, std::u32string_view text, const TextStyle& style);
    /// Where the set block lies in its box (origin lower left), aligned as
    /// its lines are: what the text covers, however large the box.
    static Rect BlockRect(const TextBlock& block, const TextStyle& style);
    /// Whether a line may break before or after this character without a blank.
    static bool BreaksFreely(char32_t c);
};

}  // namespace engine
