/*
 * Checks that files are read whole and unchanged as text or bytes, and that folders and missing
 * files give an empty result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/Files.h"

using engine::Files;

TEST(Files, ReadsWholeFilesAndRefusesFoldersAndMissingOnes) {
    auto dir = std::filesystem::temp_directory_path() / ("wr-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after "a".
    const std::string content("a\0b\r\n\xff", 6);
    std::ofstream(dir / "f.bin", std::ios::binary) << content;
    EXPECT_EQ(Files::ReadText(dir / "f.bin"), content) << "byte for byte, no newline translation";
    auto bytes = Files::ReadBytes(dir / "f.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ(bytes->back(), 0xff);
    EXPECT_FALSE(Files::ReadText(dir)) << "a folder opens as a stream but is not a file";
    EXPECT_FALSE(Files::ReadBytes(dir / "missing"));
    std::filesystem::remove_all(dir);
}
