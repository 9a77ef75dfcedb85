/*
 * Checks how WAV headers become clip formats, and how clips load from disk. A builder produces a
 * valid file unless a case alters one of its parts, and the parser must then return the right
 * format or the exact error text. The fixture at the end writes such files to a temporary assets
 * folder and loads them through an engine, which covers asset names and the file name in error
 * messages.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Lowest byte first, as WAV stores its numbers, independent of the machine's byte order.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

/// The parts of a WAV file, each of which a case can spoil.
struct Wav {
    // The defaults make a valid mono 16-bit file: 11025 frames at 22050 a second are 0.5 s and
    // 22050 bytes. Cases name the fields they change, and such initialisers must follow the order
    // of declaration, so reordering the fields can break them.
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = 22050, frames = 11025;
    int blockAlign = -1;  // -1: consistent
    uint32_t fmtSize = 16;
    bool fmt = true, data = true, dataFirst = false;
    int64_t declaredData = -1;  // -1: the real size
    uint32_t oddChunk = 0;      // an unknown chunk of this odd size before the data

    Bytes Build() const {
        Bytes body;
        PutTag(body, "WAVE");
        Bytes fmtChunk;
        PutTag(fmtChunk, "fmt ");
        Put32(fmtChunk, fmtSize);
        Put16(fmtChunk, format);
        Put16(fmtChunk, channels);
        Put32(fmtChunk, rate);
        uint16_t align = blockAlign >= 0 ? uint16_t(blockAlign) : uint16_t(channels * bits / 8);
        Put32(fmtChunk, rate * align);
        Put16(fmtChunk, align);
        Put16(fmtChunk, bits);
        // Cuts or pads the chunk to the size it declares, so the size and the bytes agree. With 10
        // the block size and sample size are lost; with 18 two zero bytes follow the usual fields.
        fmtChunk.resize(8 + fmtSize, 0);
        Bytes dataChunk;
        uint32_t size = frames * uint32_t(channels * bits / 8);
        PutTag(dataChunk, "data");
        Put32(dataChunk, declaredData >= 0 ? uint32_t(declaredData) : size);
        dataChunk.resize(8 + size, 0);
        if (dataFirst && data) body.insert(body.end(), dataChunk.begin(), dataChunk.end());
        if (fmt) body.insert(body.end(), fmtChunk.begin(), fmtChunk.end());
        if (oddChunk) {
            PutTag(body, "LIST");
            Put32(body, oddChunk);
            // The size field says 7 while 8 bytes follow, since chunks start on even offsets. A
            // reader that skipped just 7 would look for the next tag one byte too early.
            body.resize(body.size() + oddChunk + 1, 'x');  // padded to even
        }
        if (!dataFirst && data) body.insert(body.end(), dataChunk.begin(), dataChunk.end());
        Bytes out;
        PutTag(out, "RIFF");
        // Counts what follows this field, the WAVE tag included.
        Put32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

TEST(WavTest, TheHeaderGivesChannelsRateAndLength) {
    // The length is frames over rate, whatever the channels and sample size: 2000 / 8000 = 0.25 s
    // for the stereo case.
    struct Case {
        const char* what;
        Wav wav;
        int channels, rate;
        double length;
    } cases[] = {
        {"mono 16-bit", {}, 1, 22050, 0.5},
        {"stereo 8-bit", {.channels = 2, .bits = 8, .rate = 8000, .frames = 2000}, 2, 8000, 0.25},
        {"float samples", {.format = 3, .bits = 32, .rate = 48000, .frames = 48000}, 1, 48000, 1.0},
        {"padded unknown chunk before the data", {.oddChunk = 7}, 1, 22050, 0.5},
        {"longer fmt chunk", {.fmtSize = 18}, 1, 22050, 0.5},
    };
    for (const Case& c : cases) {
        std::string error;
        Bytes bytes = c.wav.Build();
        auto f = AudioClip::ParseWav(bytes, error);
        ASSERT_TRUE(f.has_value()) << c.what << ": " << error;
        EXPECT_EQ(f->channels, c.channels) << c.what;
        EXPECT_EQ(f->sampleRate, c.rate) << c.what;
        EXPECT_DOUBLE_EQ(AudioClip("x.wav", *f).length(), c.length) << c.what;
    }
}

TEST(WavTest, AMalformedFileSaysWhatIsWrong) {
    Bytes truncated = Wav{}.Build();
    // The headers take 12 + 24 + 8 = 44 bytes, so 56 of the 22050 sample bytes remain, the numbers
    // quoted in the expected error.
    truncated.resize(100);
    // Found by fuzzing: a chunk claiming 0xFFFFFFF7 bytes once wrapped the 32-bit step to
    // the next chunk to zero, and reading the file never ended.
    Bytes hugeChunk = Wav{.data = false}.Build();
    PutTag(hugeChunk, "LIST");
    // The step to the next chunk is the size plus 8 for its header plus 1 for the odd-size
    // padding: 0xFFFFFFF7 + 9 is exactly 2^32, which is 0 in 32 bits.
    Put32(hugeChunk, 0xFFFFFFF7u);
    // This tag lies inside the range the chunk before it claims, so it must not be taken for a
    // data chunk.
    PutTag(hugeChunk, "data");
    // The whole text is compared, so rewording an error in the parser means changing it here. A
    // missing fmt chunk and a late one read alike, because the parser objects as soon as it meets
    // the data.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "not a WAV file (no RIFF/WAVE header)"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         "not a WAV file (no RIFF/WAVE header)"},
        {"no fmt", Wav{.fmt = false}.Build(), "data chunk before the fmt chunk"},
        {"data first", Wav{.dataFirst = true}.Build(), "data chunk before the fmt chunk"},
        {"no data", Wav{.data = false}.Build(), "no data chunk"},
        {"cut short", truncated, "data chunk is cut short (22050 bytes declared, 56 present)"},
        {"zero channels", Wav{.channels = 0}.Build(), "bad channel count 0"},
        {"zero rate", Wav{.rate = 0}.Build(), "bad sample rate 0"},
        {"12-bit", Wav{.bits = 12}.Build(), "bad sample size 12 bits"},
        {"compressed", Wav{.format = 2}.Build(), "unsupported sample format 2 (PCM or float only)"},
        {"block size", Wav{.blockAlign = 3}.Build(),
         "block size 3 does not match channels and sample size"},
        {"short fmt", Wav{.fmtSize = 10}.Build(), "fmt chunk too short (10 bytes)"},
        {"a chunk of almost 4 GiB", hugeChunk, "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::ParseWav(c.bytes, error).has_value()) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

class WavFileTest : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    // The files are written before the engine is given the folder as its assets directory.
    WavFileTest() : root(fs::temp_directory_path() / ("wr-wav-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "audio");
        Write("audio/btn_click.wav", Wav{.frames = 2205}.Build());
        Write("audio/broken.wav", Wav{.channels = 0}.Build());
        RegisterAudioTypes();
        EngineOptions o;
        o.build = "";
        o.assetsDir = root;
        engine = std::make_unique<Engine>(o);
        AddAudioServices(*engine);
    }
    ~WavFileTest() override {
        // The engine goes first, so nothing of it is left using the folder when that is deleted.
        engine.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const Bytes& b) {
        // The stream is a temporary: it closes at the end of the statement, so the bytes are
        // written out before anyone reads the file.
        std::ofstream(root / rel, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(WavFileTest, AClipLoadsByAssetNameAndIsNamedAfterItsFile) {
    // The asset name is the path under the assets folder without its extension, while the clip's
    // own name drops the folder too. 2205 frames at 22050 a second last 0.1 s.
    auto clip = engine->resources().Get<AudioClip>("audio/btn_click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "btn_click");
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
}

TEST_F(WavFileTest, AMalformedFileIsAnErrorNamingTheFile) {
    std::string error;
    EXPECT_EQ(engine->resources().LoadAsset(typeid(AudioClip), "audio/broken", error), nullptr);
    EXPECT_NE(error.find("broken.wav: bad channel count 0"), std::string::npos) << error;
    // FromFile takes a real path, extension included. A file that is not there gets its own
    // message, distinct from one that opens but does not parse.
    EXPECT_EQ(AudioClip::FromFile(root / "audio/none.wav", error), nullptr);
    EXPECT_NE(error.find("none.wav: cannot be opened"), std::string::npos) << error;
}

}  // namespace
