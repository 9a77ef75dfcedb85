#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads JSON (comments allowed) and remembers on which line each object and
/// each key stood, so that errors in scene files can name the line.
class JsonLines {
  public:
    using json = nlohmann::json;

    /// Parses `text`; on a syntax error returns nothing and sets `error` to "LINE: reason".
    static std::optional<json> Parse(std::string_view text, std::string& error, int& errorLine);
    /// The line of an object's opening brace (0 when unknown).
    static int LineOf(const json& object);
    /// The line of one key of an object (the object's line when unknown).
    static int KeyLine(const json& object, std::string_view key);
    /// Whether a key is bookkeeping added by the reader (skip it when iterating).
    static bool IsMeta(std::string_view key) { return !key.empty() && key.front() == '\x01'; }
};

}  // namespace engine
