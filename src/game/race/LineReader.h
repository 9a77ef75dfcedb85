#pragma once
#include <cstdint>
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace game {

/// Reads a text one line at a time; the position survives between calls.
struct LineReader {
    int32_t position = 0;

    /// The next line without its line break ("\n" or "\r\n"); false once the text is used up.
    bool ReadLine(const std::string& text, std::string& line);

    static void Describe(engine::TypeBuilder<LineReader>& c);
};

}  // namespace game
