#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The platform log: lines kept in memory (scripts check them), echoed to
/// stderr as far as asked and appended to a log file when one is set. Some
/// components write a line every frame, so memory keeps only the latest
/// kMaxKept lines at least (a long session drops the older half at a time);
/// the file keeps every line.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    /// Which lines also go to stderr.
    enum class Echo { None, WarningsAndErrors, All };
    struct Line {
        Level level;
        std::string text;
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text) { Write(Level::Info, text); }
    void Warning(std::string_view text) { Write(Level::Warning, text); }
    void Error(std::string_view text) { Write(Level::Error, text); }
    void Write(Level level, std::string_view text);

    /// Lines since the last Clear(), the oldest dropped past 2 * kMaxKept.
    const std::vector<Line>& lines() const { return lines_; }
    static constexpr size_t kMaxKept = 10000;
    /// Forgets every line and gives back their memory: a busy race's lines must
    /// not stay reserved for the rest of the session.
    void Clear() { std::vector<Line>().swap(lines_); }

    void SetEcho(Echo echo) { echo_ = echo; }
    /// Appends every later line to this file; false when it cannot be opened.
    bool SetFile(const std::string& path);

  private:
    std::vector<Line> lines_;
    bool Echoes(Level level) const;

    Echo echo_ = Echo::None;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
