/*
 * Splits a script line into words and writes a word back in script form. Split scans once from
 * left to right, joins quoted and bare parts that touch, and records how each word began and
 * whether it had quotes; later stages use those flags to tell literals from syntax.
 */
#include "app/ScriptLexer.h"

namespace app {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool ScriptLexer::IsBlankOrComment(std::string_view line) {
    for (char c : line) {
        if (IsBlank(c)) continue;
        return c == '#';
    }
    return true;
}

// On failure `words` still holds the words finished before the error, so test the result before
// using them.
bool ScriptLexer::Split(std::string_view line, std::vector<ScriptWord>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        ScriptWord w;
        w.plain = line[i] != '"';
        // A word runs to the next blank outside quotes; quoted parts join the word, so
        // `$"@A B:Text.text"` is one word that still starts with a plain `$`.
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] != '"') {
                w.text += line[i++];
                continue;
            }
            // Set even for `""`, which yields an empty word, and for `a"b"`, which therefore no
            // longer matches a keyword.
            w.quoted = true;
            const size_t open = i++;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        // The index has already moved past the backslash, so it equals the
                        // backslash's column counted from 1: index 4 is reported as column 5.
                        error = "unknown escape in quotes at column " + std::to_string(i) +
                                " (only \\\" and \\\\ are escapes)";
                        return false;
                    }
                    c = line[i++];
                }
                w.text += c;
            }
            if (!closed) {
                error = "quote opened at column " + std::to_string(open + 1) + " is not closed";
                return false;
            }
        }
        words.push_back(std::move(w));
    }
    return true;
}

std::string ScriptLexer::Quote(std::string_view text) {
    // Without quotes an empty text would disappear when the line is split again.
    bool needs = text.empty();
    for (char c : text)
        if (IsBlank(c) || c == '"' || c == '\\') needs = true;
    if (!needs) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace app
