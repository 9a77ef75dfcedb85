/*
 * Splits designator text into steps in a single pass, judging only the syntax and not whether the
 * names exist. `Parse` lets `ReadStart` take the first step and `ReadRest` loop over the others;
 * both work on one `Reader`, which holds the position and records the reason for a failure. A
 * successful parse has at least one step, and the first is a path, tag or type.
 */
#include "app/Designator.h"

#include <cctype>
#include <charconv>

namespace app {
namespace {

// The cast matters: passing a negative `char` to the ctype functions is undefined behaviour.
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads designator text left to right; every method leaves `error` set when it fails.
class Reader {
  public:
    // Keeps a view and a reference, so the text and the error string must outlive the reader.
    Reader(std::string_view text, std::string& error) : text_(text), error_(error) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    // Has no bounds check. Callers test `atEnd` first, and `ReadStart` relies on `Parse` having
    // refused empty text.
    char peek() const { return text_[pos_]; }
    void skip() { ++pos_; }

    // Everything up to the next ':' (paths and tags may hold '.', '[' and blanks).
    bool ReadUntilColon(std::string& out, const char* what) {
        // Stops on the colon without consuming it, as `ReadRest` expects to find it. In
        // "@A/B.c[2]:Transform" the path is "A/B.c[2]"; likewise "@Ship.speed" is wholly a path,
        // with no member step.
        size_t end = text_.find(':', pos_);
        if (end == std::string_view::npos) end = text_.size();
        out = std::string(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (out.empty()) return Fail(std::string("empty ") + what);
        return true;
    }

    bool ReadName(std::string& out, const char* what) {
        if (atEnd() || !IsNameStart(peek()))
            return Fail(std::string("expected ") + what + " at column " + Column());
        size_t start = pos_;
        while (!atEnd() && IsNameChar(peek())) ++pos_;
        out = std::string(text_.substr(start, pos_ - start));
        return true;
    }

    // `[digits]`, with `pos_` on the '['.
    bool ReadIndex(size_t& out) {
        // Remembers the bracket's offset from 0 for the message, which counts columns from 1.
        size_t open = pos_++;
        size_t close = text_.find(']', pos_);
        if (close == std::string_view::npos)
            return Fail("'[' at column " + std::to_string(open + 1) + " is not closed");
        std::string_view digits = text_.substr(pos_, close - pos_);
        // Reading into an unsigned type refuses "-1", an index too large shows in `ec`, and the
        // end test catches "1a".
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return Fail("index \"" + std::string(digits) + "\" is not a whole number from 0");
        pos_ = close + 1;
        return true;
    }

    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }
    std::string Column() const { return std::to_string(pos_ + 1); }

  private:
    std::string_view text_;
    std::string& error_;
    size_t pos_ = 0;
};

// The index is optional and defaults to 0, so `Gate` and `Gate[0]` mean the same. Only one bracket
// is taken: in `Gate[1][2]` the second becomes an Index step in `ReadRest`.
bool ReadTypeStep(Reader& r, DesignatorStep::Kind kind, std::vector<DesignatorStep>& steps) {
    DesignatorStep s{kind, {}, 0};
    if (!r.ReadName(s.name, "a type name")) return false;
    if (!r.atEnd() && r.peek() == '[' && !r.ReadIndex(s.index)) return false;
    steps.push_back(std::move(s));
    return true;
}

bool ReadStart(Reader& r, std::vector<DesignatorStep>& steps) {
    DesignatorStep s;
    if (r.peek() == '@' || r.peek() == '#') {
        s.kind = r.peek() == '@' ? DesignatorStep::Kind::Path : DesignatorStep::Kind::Tag;
        r.skip();
        if (!r.ReadUntilColon(s.name, s.kind == DesignatorStep::Kind::Path ? "object path" : "tag"))
            return false;
        steps.push_back(std::move(s));
        return true;
    }
    return ReadTypeStep(r, DesignatorStep::Kind::Type, steps);
}

// Each turn consumes one whole step or fails, so the loop ends at the end of the text or at the
// first character that cannot begin a step.
bool ReadRest(Reader& r, std::vector<DesignatorStep>& steps) {
    while (!r.atEnd()) {
        char c = r.peek();
        if (c == ':') {
            r.skip();
            if (!ReadTypeStep(r, DesignatorStep::Kind::OnObject, steps)) return false;
        } else if (c == '.') {
            r.skip();
            DesignatorStep s{DesignatorStep::Kind::Member, {}, 0};
            if (!r.ReadName(s.name, "a field name after '.'")) return false;
            steps.push_back(std::move(s));
        } else if (c == '[') {
            DesignatorStep s{DesignatorStep::Kind::Index, {}, 0};
            if (!r.ReadIndex(s.index)) return false;
            steps.push_back(std::move(s));
        } else {
            return r.Fail(std::string("unexpected '") + c + "' at column " + r.Column());
        }
    }
    return true;
}

}  // namespace

std::optional<Designator> Designator::Parse(std::string_view text, std::string& error) {
    std::string why;
    Reader r(text, why);
    Designator d;
    // Copied because the designator may outlive the caller's view.
    d.text_ = std::string(text);
    if (text.empty()) {
        why = "empty designator";
    } else if (ReadStart(r, d.steps_) && ReadRest(r, d.steps_)) {
        return d;
    }
    error = "bad designator \"" + std::string(text) + "\": " + why;
    return std::nullopt;
}

std::optional<std::string> Designator::PopMember() {
    // The size test guarantees that a start step remains, which resolving depends on.
    if (steps_.size() < 2 || steps_.back().kind != DesignatorStep::Kind::Member)
        return std::nullopt;
    std::string name = std::move(steps_.back().name);
    steps_.pop_back();
    // The last step is also the end of the text, so cutting the name and its dot keeps both in
    // line: "Shop.Buy" loses 3 + 1 characters and becomes "Shop".
    text_.resize(text_.size() - name.size() - 1);
    return name;
}

}  // namespace app
