/*
 * Checks how a script line is cut into words, which lines are skipped as blank or comment, and how
 * text is quoted so that it reads back unchanged. The Split cases run as one parameterised test
 * over a table of lines and compare the text and two flags of the resulting words. Refused lines
 * are checked by a part of their error, and the quoting test feeds Quote's output back into Split,
 * so the two must agree on the escapes.
 */
#include <gtest/gtest.h>

#include "app/ScriptLexer.h"

namespace {

using app::ScriptLexer;
using app::ScriptWord;

// The three lists run in parallel, one entry per expected word, and must have equal lengths
// because the test indexes them together.
struct SplitCase {
    const char* line;
    std::vector<std::string> texts;
    // True if some part of the word stood in quotes, which is how an empty "" still counts as a
    // word.
    std::vector<bool> quoted;
    // True if the word begins outside quotes. In $"@B C:Text.text" both flags are true, so the
    // leading $ keeps its meaning.
    std::vector<bool> plain;
};

// GoogleTest finds this by its name and argument type, and shows the script line when a case
// fails.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.line;
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheWords) {
    const SplitCase& c = GetParam();
    std::vector<ScriptWord> words;
    std::string error;
    ASSERT_TRUE(ScriptLexer::Split(c.line, words, error)) << error;
    // Fatal, because the loop below indexes the expected lists by the number of words found.
    ASSERT_EQ(words.size(), c.texts.size());
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, c.texts[i]) << "word " << i;
        EXPECT_EQ(words[i].quoted, c.quoted[i]) << "word " << i;
        EXPECT_EQ(words[i].plain, c.plain[i]) << "word " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTest,
    ::testing::Values(
        SplitCase{"frames  10", {"frames", "10"}, {false, false}, {true, true}},
        SplitCase{"\tkey tap Escape\r",
                  {"key", "tap", "Escape"},
                  {false, false, false},
                  {true, true, true}},
        SplitCase{"click \"@Hud/Controller Buttons/Gas\"",
                  {"click", "@Hud/Controller Buttons/Gas"},
                  {false, true},
                  {true, false}},
        SplitCase{R"(expect text X == "say \"hi\" \\o/")",
                  {"expect", "text", "X", "==", R"(say "hi" \o/)"},
                  {false, false, false, false, true},
                  {true, true, true, true, false}},
        // A quoted part inside a word joins it, and a leading `$` stays plain.
        SplitCase{R"(set A $"@B C:Text.text")",
                  {"set", "A", "$@B C:Text.text"},
                  {false, false, true},
                  {true, true, true}},
        SplitCase{R"(store set string K "")",
                  {"store", "set", "string", "K", ""},
                  {false, false, false, false, true},
                  {true, true, true, true, false}},
        // Outside quotes a backslash is an ordinary character, and '#' inside a line is a tag.
        SplitCase{R"(expect #Player:A.b == a\b)",
                  {"expect", "#Player:A.b", "==", R"(a\b)"},
                  {false, false, false, false},
                  {true, true, true, true}},
        SplitCase{"   ", {}, {}, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
        // Test names may hold letters and digits but not the spaces and quotes of the lines, so
        // the index names the case.
        return "Line" + std::to_string(info.index);
    });

// Columns count from 1 and point at the opening quote: in print "a" "b the second open quote is
// character 11. A backslash that ends the line counts as an unknown escape, not as an open quote.
TEST(ScriptLexer, RefusesOpenQuotesAndUnknownEscapes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(print "open)", "column 7 is not closed"},
        {R"(print "a" "b)", "column 11 is not closed"},
        {R"(print "new\nline")", "unknown escape"},
        {R"(print "end\)", "unknown escape"},
    };
    for (auto [line, why] : cases) {
        std::vector<ScriptWord> words;
        std::string error;
        EXPECT_FALSE(ScriptLexer::Split(line, words, error)) << line;
        EXPECT_NE(error.find(why), std::string::npos) << line << " -> " << error;
    }
}

// A # starts a comment when it is the first character after any white space. Later in the line it
// belongs to a word, so the line is still run.
TEST(ScriptLexer, CommentsAreWholeLinesOnly) {
    EXPECT_TRUE(ScriptLexer::IsBlankOrComment(""));
    EXPECT_TRUE(ScriptLexer::IsBlankOrComment(" \t\r"));
    EXPECT_TRUE(ScriptLexer::IsBlankOrComment("  # a comment"));
    EXPECT_TRUE(ScriptLexer::IsBlankOrComment("#Player is a tag only after a command"));
    EXPECT_FALSE(ScriptLexer::IsBlankOrComment("frames 1 # not a comment"));
}

// The empty text is the telling case: unquoted it would vanish and Split would give no word.
TEST(ScriptLexer, QuoteReadsBackAsOneWord) {
    for (std::string text :
         {"plain", "", "two words", R"(a "quote")", R"(back\slash)", "tab\there"}) {
        std::vector<ScriptWord> words;
        std::string error;
        ASSERT_TRUE(ScriptLexer::Split(ScriptLexer::Quote(text), words, error)) << text;
        ASSERT_EQ(words.size(), 1u) << text;
        EXPECT_EQ(words[0].text, text);
    }
    // Text that needs no quotes is left bare.
    EXPECT_EQ(ScriptLexer::Quote("plain"), "plain");
}

}  // namespace
