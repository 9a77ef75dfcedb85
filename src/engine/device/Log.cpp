#include "engine/device/Log.h"

#include <algorithm>
#include <cstddef>

namespace engine {

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::Write(Level level, std::string_view text) {
    if (lines_.size() >= 2 * kMaxKept) DropOldest();
    lines_.push_back({level, std::string(text)});
    const char* prefix =
        level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    if (Echoes(level))
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(file_);
    }
}

// The older half's plain lines go; its warnings and errors stay, since the soak and
// the scripts judge a run by them (an error early in a long race must still count).
void Log::DropOldest() {
    const size_t before = lines_.size();
    const auto half = lines_.begin() + static_cast<std::ptrdiff_t>(kMaxKept);
    lines_.erase(std::remove_if(lines_.begin(), half,
                                [](const Line& l) { return l.level == Level::Info; }),
                 half);
    // A flood of warnings or errors still must not grow memory without end.
    if (lines_.size() >= 2 * kMaxKept)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kMaxKept));
    dropped_ += before - lines_.size();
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
