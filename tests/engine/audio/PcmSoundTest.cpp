/*
 * Decodes WAV bytes built in memory and checks the levels, frame counts and channels that come
 * out. The same two levels are written in several sample formats, so a wrong offset, sign or scale
 * in one of them shows up against the others. Input that cannot be decoded must yield no sound.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/PcmSound.h"

using namespace engine;

namespace {

/// WAV bytes with one fmt chunk (tag, channels, rate, bits) and the given sample bytes.
std::vector<unsigned char> Wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                               const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out;
    out.reserve(44 + data.size());
    // These writers put the lowest byte first, as WAV requires, whatever the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tagText = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(t[i]));
    };
    tagText("RIFF");
    // The RIFF size leaves out its own 8-byte header: 44 header bytes less 8 give 36, plus the
    // samples.
    u32(36 + static_cast<uint32_t>(data.size()));
    tagText("WAVE");
    tagText("fmt ");
    u32(16);
    u16(tag);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    tagText("data");
    u32(static_cast<uint32_t>(data.size()));
    for (unsigned char b : data) out.push_back(b);
    return out;
}

TEST(PcmSoundTest, DecodesEverySampleFormatToTheSameLevels) {
    float half = 0.5f;
    unsigned char f[4];
    std::memcpy(f, &half, 4);
    // 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 64 is -0.5. The
    // wider integers are signed with the low byte first: 0x4000 / 0x8000 = 0.5, and 0xC000 is
    // -0.5.
    struct Case {
        const char* what;
        std::vector<unsigned char> wav;
        float first, second;
    } cases[] = {
        {"8-bit", Wav(1, 1, 8000, 8, {192, 64}), 0.5f, -0.5f},
        {"16-bit", Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xC0}), 0.5f, -0.5f},
        {"24-bit", Wav(1, 1, 8000, 24, {0, 0, 0x40, 0, 0, 0xC0}), 0.5f, -0.5f},
        {"32-bit", Wav(1, 1, 8000, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}), 0.5f, -0.5f},
        {"float", Wav(3, 1, 8000, 32, {f[0], f[1], f[2], f[3], 0, 0, 0, 0}), 0.5f, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = PcmSound::FromWav(c.wav, error);
        ASSERT_TRUE(s) << c.what << ": " << error;
        ASSERT_EQ(s->frames(), 2) << c.what;
        EXPECT_NEAR(s->At(0, 0), c.first, 1e-6) << c.what;
        EXPECT_NEAR(s->At(1, 1), c.second, 1e-6) << c.what << " (mono feeds both sides)";
    }
    std::string error;
    // Four channels keep their first two.
    auto quad = PcmSound::FromWav(Wav(1, 4, 8000, 8, {255, 0, 128, 128, 0, 255, 128, 128}), error);
    ASSERT_TRUE(quad) << error;
    EXPECT_EQ(quad->channels, 2);
    EXPECT_EQ(quad->frames(), 2);
    // At takes the frame, then the side. Frame 1 starts with the bytes 0 and 255, which decode to
    // -1 and 127 / 128, about 0.992; hence the slightly looser bound on the right.
    EXPECT_LT(quad->At(1, 0), -0.99f);
    EXPECT_GT(quad->At(1, 1), 0.98f);

    // A well-formed header with a 4-bit format is refused with a reason; the four lone bytes after
    // it end before any chunk.
    EXPECT_FALSE(PcmSound::FromWav(Wav(2, 1, 8000, 4, {1, 2}), error));
    EXPECT_NE(error.find("unsupported"), std::string::npos) << error;
    EXPECT_FALSE(PcmSound::FromWav(std::vector<unsigned char>{'R', 'I', 'F', 'F'}, error));
}

}  // namespace
