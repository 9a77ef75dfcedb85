/*
 * Splits a text held by the caller into lines, keeping only a byte offset between calls, so the
 * same text must be passed each time.
 */
#include "game/race/LineReader.h"

namespace game {

bool LineReader::ReadLine(const std::string& text, std::string& line) {
    const size_t start = position < 0 ? 0 : static_cast<size_t>(position);
    if (start >= text.size()) return false;
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Steps over the break; after the last line this lies past the end, so the next call returns
    // false.
    position = static_cast<int32_t>(end + 1);
    return true;
}

void LineReader::Describe(engine::TypeBuilder<LineReader>& c) {
    c.FIELD(position);
}

}  // namespace game
