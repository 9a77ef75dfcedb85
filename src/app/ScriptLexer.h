#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// One word of a script line. `quoted` tells a literal ("==" in quotes) from syntax; `plain`
/// is true when the word does not begin inside quotes, which is what `$`, `%` and `~` need.
struct ScriptWord {
    std::string text;
    bool quoted = false;
    bool plain = true;

    /// True for an unquoted word spelled exactly so.
    bool Is(std::string_view keyword) const { return !quoted && text == keyword; }
};

/// Splits script lines into words: blanks separate, double quotes group, and inside quotes
/// `\"` and `\\` are the only escapes.
class ScriptLexer {
  public:
    /// Blank lines and lines whose first non-blank character is '#'.
    static bool IsBlankOrComment(std::string_view line);
    /// The words of a line; false (with the reason) on an open quote or an unknown escape.
    static bool Split(std::string_view line, std::vector<ScriptWord>& words, std::string& error);
    /// The word as a script would write it: quoted and escaped when it needs to be.
    static std::string Quote(std::string_view text);
};

}  // namespace app
