#pragma once
#include <span>
#include <string>
#include <string_view>

#include "app/ScriptLexer.h"

namespace app {

/// The words of a command after its own name, with the usage line for error messages.
class ScriptArgs {
  public:
    ScriptArgs(std::span<const ScriptWord> words, std::string_view usage)
        : words_(words), usage_(usage) {}

    size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    const ScriptWord& operator[](size_t i) const { return words_[i]; }
    const std::string& text(size_t i) const { return words_[i].text; }
    std::span<const ScriptWord> words() const { return words_; }
    std::string_view usage() const { return usage_; }
    /// The words from `from` on, under the same usage.
    ScriptArgs From(size_t from) const { return {words_.subspan(from), usage_}; }
    /// The first `n` words.
    ScriptArgs First(size_t n) const { return {words_.first(n), usage_}; }

    /// Throws a usage error unless there are exactly / at least `n` words.
    void RequireCount(size_t n) const;
    void RequireAtLeast(size_t n) const;
    /// Throws a ScriptError naming the usage.
    [[noreturn]] void Fail(const std::string& why) const;

  private:
    std::span<const ScriptWord> words_;
    std::string_view usage_;
};

}  // namespace app
