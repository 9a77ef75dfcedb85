// The script lexer and runner on any text: the first lines of the input run as a
// script in a fresh game (as `wakerace script` runs a file), within a budget of
// frames. A line is run, fails a check or is an error; nothing crashes.
#include <ostream>
#include <streambuf>

#include "FuzzGame.h"
#include "app/ScriptLexer.h"
#include "app/ScriptModules.h"
#include "app/ScriptRunner.h"

namespace {

constexpr size_t kMaxLines = 6;
constexpr long long kFrameBudget = 300;

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

std::string FirstLines(std::string_view text) {
    size_t end = 0;
    for (size_t n = 0; n < kMaxLines && end != std::string_view::npos; ++n) {
        end = text.find('\n', end);
        if (end != std::string_view::npos) ++end;
    }
    return std::string(text.substr(0, end == std::string_view::npos ? text.size() : end));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullBuffer nothing;
    static std::ostream quiet(&nothing);
    const std::string script = FirstLines(fuzz::Text(data, size));

    // The lexer alone: what it splits, quoted again, splits the same.
    std::vector<app::ScriptWord> words, again;
    std::string error;
    const std::string firstLine = script.substr(0, script.find('\n'));
    if (app::ScriptLexer::Split(firstLine, words, error)) {
        std::string joined;
        for (const auto& w : words) joined += app::ScriptLexer::Quote(w.text) + " ";
        if (!app::ScriptLexer::Split(joined, again, error) || again.size() != words.size())
            __builtin_trap();
        for (size_t i = 0; i < words.size(); ++i)
            if (again[i].text != words[i].text) __builtin_trap();
    }

    app::ScriptOptions options;
    options.frameBudget = kFrameBudget;
    app::ScriptRunner runner(app::DefaultScriptRegistry(), options, quiet, quiet);
    runner.RunText("fuzz.scenario", script, ".");
    return 0;
}
