/*
 * Stores each line in memory, then echoes it to stderr if its level qualifies and appends it to
 * the file if one is open.
 */
#include "engine/device/Log.h"

#include <cstddef>

namespace engine {

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::Write(Level level, std::string_view text) {
    // At 20000 lines the oldest 10000 go in one move, instead of shifting the vector on each
    // write.
    if (lines_.size() >= 2 * kMaxKept)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kMaxKept));
    lines_.push_back({level, std::string(text)});
    const char* prefix =
        level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    if (Echoes(level))
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        // Flushed per line, so lines already written survive a crash of the game.
        std::fflush(file_);
    }
}

bool Log::Echoes(Level level) const {
    return echo_ == Echo::All || (echo_ == Echo::WarningsAndErrors && level != Level::Info);
}

bool Log::SetFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

}  // namespace engine
