/*
 * Follows text from UTF-8 bytes to code points, then to glyphs placed in lines, and finally to
 * glyph pictures packed on atlas pages. Layout positions have y growing upwards, and font metrics
 * are per unit of font size, so the tests multiply them by the size in use. The layout and atlas
 * tests share one font, opened once for the suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// Malformed input costs one U+FFFD per bad byte, not one per broken sequence: the two bytes of a
// cut-off character give two, and the three of a surrogate give three. Decoding goes on after
// them, as the `b` after 0xFF shows.
TEST(Utf8Test, DecodesAndReplacesWhatIsMalformed) {
    struct Case {
        std::string text;
        std::u32string code;
    } cases[] = {
        {"Go!", U"Go!"},
        {"位置 1", U"位置 1"},
        {"\xF0\x9F\x9A\xA4", U"\U0001F6A4"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // not a lead byte
        {"\xE4\xBD", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.code) << c.text;
}

class TextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string why;
        // Ownership leaves the smart pointer here, so the static raw pointer has to be deleted in
        // TearDownTestSuite.
        font = Font::OpenDefault(std::filesystem::path(WR_SOURCE_DIR) / "assets", why).release();
        ASSERT_NE(font, nullptr) << why;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so no test dereferences a
        // missing font.
        if (!font) GTEST_FAIL() << "no font";
    }
    TextBlock Set(const std::u32string& text, TextStyle s) {
        return TextLayout::Layout(*font, text, s);
    }
    /// The glyphs' baselines, one per line, top first.
    static std::vector<float> Baselines(const TextBlock& b) {
        // Relies on glyphs being listed line by line. A line without glyphs leaves no entry, so
        // the result can be shorter than the block's line count.
        std::vector<float> ys;
        for (const PlacedGlyph& g : b.glyphs)
            if (ys.empty() || std::fabs(ys.back() - g.y) > 1e-3f) ys.push_back(g.y);
        return ys;
    }
    // The farthest right edge over the lines, taken from each glyph's advance and not from its
    // drawn shape.
    float Right(const TextBlock& b, float size) {
        float r = 0;
        for (const PlacedGlyph& g : b.glyphs)
            r = std::max(r, g.x + font->Advance(g.codepoint) * size);
        return r;
    }

    static inline Font* font = nullptr;
};

TEST_F(TextLayoutTest, TheFontCoversLatinAndTheGamesChinese) {
    // Iterating over the literal also visits its terminating zero, which needs no glyph.
    for (char32_t c : U"Aa0!位置去主菜单")
        EXPECT_TRUE(c == 0 || font->HasGlyph(c)) << static_cast<int>(c);
    EXPECT_GT(font->ascent(), 0.5f);
    EXPECT_GT(font->lineHeight(), font->ascent());
}

TEST_F(TextLayoutTest, WrapsAtBlanksWithinTheWidth) {
    TextStyle s;
    s.fontSize = 20;
    s.width = 120;
    s.height = 200;
    TextBlock b = Set(U"the quick brown fox jumps over the lazy dog", s);
    EXPECT_GT(b.lines, 2);
    EXPECT_EQ(Baselines(b).size(), static_cast<size_t>(b.lines));
    EXPECT_LE(Right(b, 20), 120.5f);
    // No word is split: every line starts with a word's first letter.
    std::u32string firsts;
    // A start value no baseline can equal makes the first glyph count as the start of a line.
    float y = 1e9f;
    for (const PlacedGlyph& g : b.glyphs)
        if (std::fabs(g.y - y) > 1e-3f) {
            firsts.push_back(g.codepoint);
            y = g.y;
        }
    for (char32_t c : firsts) EXPECT_NE(std::u32string(U"tqbfjold").find(c), std::u32string::npos);

    // The width is still 120, so the single line shows that `wrap` alone decides.
    s.wrap = false;
    EXPECT_EQ(Set(U"the quick brown fox jumps over the lazy dog", s).lines, 1);
}

// There are no blanks in either text, so breaks must come from elsewhere. Nine ideographs at about
// three to a line need at least three lines, and the glyph counts show that breaking neither drops
// a character nor adds a hyphen.
TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersAndLongWordsBreakWhereTheyMust) {
    TextStyle s;
    s.fontSize = 20;
    s.width = 70;  // about three ideographs
    TextBlock cjk = Set(U"主菜单位置去主菜单", s);
    EXPECT_GE(cjk.lines, 3);
    EXPECT_LE(Right(cjk, 20), 70.5f);
    EXPECT_EQ(cjk.glyphs.size(), 9u);

    TextBlock word = Set(U"Supercalifragilistic", s);
    EXPECT_GT(word.lines, 1);
    EXPECT_EQ(word.glyphs.size(), 20u) << "nothing is lost";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    struct Case {
        TextAnchor anchor;
        float left;    // where the line starts: 0, centred, or flush right
        int vertical;  // +1 top, 0 middle, -1 bottom
    } cases[] = {{TextAnchor::UpperLeft, 0, 1},
                 {TextAnchor::MiddleCenter, 0.5f, 0},
                 {TextAnchor::LowerRight, 1, -1}};
    TextStyle s;
    s.fontSize = 30;
    s.width = 400;
    s.height = 100;
    for (const Case& c : cases) {
        s.alignment = c.anchor;
        TextBlock b = Set(U"Go", s);
        // Measured from the first glyph to the right edge, so it doesn't depend on the alignment.
        // What is left of the box's 400 is then shared out by `left`: none of it before the text,
        // half, or the whole.
        float lineWidth = Right(b, 30) - b.glyphs.front().x;
        EXPECT_NEAR(b.glyphs.front().x, (400 - lineWidth) * c.left, 0.5f)
            << static_cast<int>(c.anchor);
        float top = b.glyphs.front().y + font->ascent() * 30, bottom = top - b.height;
        // Expected top edge, measured from the box's bottom: 100 for upper text, 50 plus half the
        // block for the middle, and the block's own height for lower text, whose bottom then rests
        // at 0.
        float want = c.vertical > 0 ? 100 : c.vertical == 0 ? 50 : b.height;
        EXPECT_NEAR(top, want + (c.vertical == 0 ? b.height / 2 : 0), 0.01f)
            << static_cast<int>(c.anchor);
        EXPECT_NEAR(bottom, top - b.height, 1e-4);
        // The block's rectangle is what the text covers in its box.
        const Rect r = TextLayout::BlockRect(b, s);
        EXPECT_NEAR(r.x, b.glyphs.front().x, 0.5f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.width, lineWidth, 0.5f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.y, bottom, 0.01f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.height, b.height, 1e-4) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, NewlinesStartLinesOneLineHeightApart) {
    TextStyle s;
    s.fontSize = 10;
    // The carriage return and newline together count as one break. The empty third line still
    // takes up its height, so the second gap is two line heights, 2 * 10 times the metric.
    TextBlock b = Set(U"87\r\nkm/h\n\nend", s);
    EXPECT_EQ(b.lines, 4);
    std::vector<float> ys = Baselines(b);
    ASSERT_EQ(ys.size(), 3u);  // the empty line has no glyphs
    EXPECT_NEAR(ys[0] - ys[1], font->lineHeight() * 10, 1e-3);
    EXPECT_NEAR(ys[1] - ys[2], font->lineHeight() * 20, 1e-3);
}

TEST_F(TextLayoutTest, GlyphPicturesArePackedWithoutOverlapOntoNewPagesWhenFull) {
    GlyphAtlas atlas(*font);
    EXPECT_EQ(atlas.Get(U' ').page, -1) << "a blank has nothing to draw";
    // Entries are stored by value, so they can be compared after later calls have filled further
    // pages.
    std::vector<GlyphAtlas::Entry> entries;
    // Enough common ideographs to need a second page.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) entries.push_back(atlas.Get(c));
    EXPECT_GE(atlas.pages().size(), 2u);
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const auto &a = entries[i], &b = entries[j];
            // Coordinates are relative to a page, so two entries can collide only on the same one;
            // entries with nothing drawn have page -1. Rectangles are apart when one ends at or
            // before the other's start on either axis, so touching edges are allowed.
            if (a.page != b.page || a.page < 0) continue;
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    // The distance picture is inside-bright: the middle of a solid stroke is over the edge value.
    const GlyphAtlas::Entry& one = atlas.Get(U'I');
    const auto& page = atlas.pages()[one.page];
    EXPECT_GT(page.pixels[(one.y + one.height / 2) * GlyphAtlas::kPageSize + one.x + one.width / 2],
              128);
    EXPECT_LT(page.pixels[one.y * GlyphAtlas::kPageSize + one.x], 128);
}

}  // namespace
