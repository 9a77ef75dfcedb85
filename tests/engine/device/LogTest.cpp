#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/Log.h"

namespace {

using engine::Log;

struct EchoCase {
    Log::Echo echo;
    const char* printed;
};

// Every line is kept and written to the file; stderr gets as much as asked.
TEST(LogTest, EchoesAsMuchAsAskedAndKeepsEverything) {
    const auto file =
        std::filesystem::temp_directory_path() / ("wr-log-" + std::to_string(getpid()) + ".log");
    const EchoCase cases[] = {
        {Log::Echo::None, ""},
        {Log::Echo::WarningsAndErrors, "warning: low fuel\nerror: no engine\n"},
        {Log::Echo::All, "LangInt:0\nwarning: low fuel\nerror: no engine\n"},
    };
    for (const EchoCase& c : cases) {
        std::filesystem::remove(file);
        Log log;
        ASSERT_TRUE(log.SetFile(file.string()));
        log.SetEcho(c.echo);
        testing::internal::CaptureStderr();
        log.Info("LangInt:0");
        log.Warning("low fuel");
        log.Error("no engine");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
        EXPECT_EQ(log.lines().size(), 3u);
        std::ifstream in(file);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}),
                  "LangInt:0\nwarning: low fuel\nerror: no engine\n");
    }
    std::filesystem::remove(file);
}

// A component that logs every frame must not grow memory for the whole session: the
// latest lines stay, in order, and the oldest go.
TEST(LogTest, ALongSessionKeepsTheLatestLinesInOrder) {
    Log log;
    const size_t written = 5 * Log::kMaxKept + 7;
    for (size_t n = 0; n < written; ++n) log.Info("line " + std::to_string(n));
    const auto& lines = log.lines();
    ASSERT_GE(lines.size(), Log::kMaxKept);
    ASSERT_LE(lines.size(), 2 * Log::kMaxKept);
    const size_t first = written - lines.size();
    for (size_t k = 0; k < lines.size(); ++k)
        ASSERT_EQ(lines[k].text, "line " + std::to_string(first + k)) << k;
    log.Clear();
    EXPECT_TRUE(log.lines().empty());
    log.Error("after");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
}

}  // namespace
