/*
 * Checks how WAV bytes become float samples and how the mixer turns playing clips into interleaved
 * stereo. The WAV test builds its files in memory; the mixer tests make clips directly and mostly
 * run at 100 frames a second, so that lengths can be counted frame by frame. Voice positions,
 * gains and the limiter's state carry over from one Mix to the next, which makes the order and
 * size of the mixed blocks part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PcmSound.h"
#include "engine/render/SoundMixer.h"

using namespace engine;

namespace {

/// WAV bytes with one fmt chunk (tag, channels, rate, bits) and the given sample bytes.
std::vector<unsigned char> Wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                               const std::vector<unsigned char>& data) {
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's name and size.
    std::vector<unsigned char> out;
    out.reserve(44 + data.size());
    auto u32 = [&](uint32_t v) {
        // Shifting writes the lowest byte first, as WAV requires, whatever the host's byte order.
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
    // The RIFF size leaves out its own 8 bytes of name and size, hence 36 rather than 44 plus the
    // data.
    u32(36 + static_cast<uint32_t>(data.size()));
    tagText("WAVE");
    tagText("fmt ");
    u32(16);
    u16(tag);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame. For 24-bit mono at 8000 Hz these are 24000 and 3.
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    tagText("data");
    u32(static_cast<uint32_t>(data.size()));
    for (unsigned char b : data) out.push_back(b);
    return out;
}

// Each format encodes +0.5 and then -0.5, except float, whose second sample is 0. 8-bit samples
// are unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5. The wider integers are signed and
// little-endian: 0x4000 / 32768 = 0.5. The second sample is read from channel 1 to show that mono
// answers for both sides.
TEST(PcmSoundTest, DecodesEverySampleFormatToTheSameLevels) {
    float half = 0.5f;
    unsigned char f[4];
    std::memcpy(f, &half, 4);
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
    // The second frame begins at byte 4, so its left is 0, or -1, and its right is 255, or 127 /
    // 128 = 0.992. Reading with a stride of two channels would hit the 128s, which are silence.
    EXPECT_LT(quad->At(1, 0), -0.99f);
    EXPECT_GT(quad->At(1, 1), 0.98f);

    // A refused format gives null and a reason. A file that ends after its first four bytes must
    // also give null, not be read past its end.
    EXPECT_FALSE(PcmSound::FromWav(Wav(2, 1, 8000, 4, {1, 2}), error));
    EXPECT_NE(error.find("unsupported"), std::string::npos) << error;
    EXPECT_FALSE(PcmSound::FromWav(std::vector<unsigned char>{'R', 'I', 'F', 'F'}, error));
}

/// A mono clip of `n` frames, all at `level`, at the mixer's rate.
std::shared_ptr<const PcmSound> Constant(int n, float level, int rate = 100) {
    // The channel count is left at its default. With the default rate of 100, one clip frame lasts
    // one frame of the fixture's mixer.
    auto s = std::make_shared<PcmSound>();
    s->sampleRate = rate;
    s->samples.assign(n, level);
    return s;
}

class SoundMixerTest : public ::testing::Test {
  protected:
    /// Mixes `frames` and returns the left channel.
    std::vector<float> Run(int frames) {
        // Mix writes left and right alternately, so the buffer holds two floats per frame and the
        // left side sits at the even indices.
        std::vector<float> out(frames * 2);
        mixer.Mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) left.push_back(out[i * 2]);
        return left;
    }
    // Counts frames that are not silent, which measures how long a voice lasted. Voices of
    // opposite sign could cancel out, so the tests that count use positive levels.
    static int Sounding(const std::vector<float>& v) {
        int n = 0;
        for (float x : v) n += std::fabs(x) > 1e-6f;
        return n;
    }
    SoundMixer mixer{100};
};

TEST_F(SoundMixerTest, AOneShotPlaysOnceAtItsVolumeAndEnds) {
    // The settings are, in order, volume, pitch, looping and whether the voice ignores the global
    // pause. Here 0.8 * 0.5 gives 0.4, for 50 of the 80 frames.
    mixer.Play(1, Constant(50, 0.8f), {0.5f, 1, false, false});
    std::vector<float> out = Run(80);
    EXPECT_NEAR(out[10], 0.4f, 1e-5);
    EXPECT_EQ(Sounding(out), 50);
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST_F(SoundMixerTest, VoicesAddUpAndTheMasterScalesTheSumBeforeTheLimiter) {
    mixer.Play(1, Constant(100, 0.6f), {});
    mixer.Play(2, Constant(100, 0.6f), {});
    EXPECT_NEAR(Run(1)[0], 1.0f, 1e-6) << "1.2 limited to full scale";
    // The sum becomes 1.2 * 0.25 = 0.3, which needs no limiting, but the gain of about 1 / 1.2
    // left from the loud block still holds it near 0.25 at first. If the master came after the
    // limiter, the level would stay at 0.25 and never reach 0.3.
    mixer.SetMasterVolume(0.25f);
    std::vector<float> out = Run(20);
    EXPECT_LT(out[0], 0.3f) << "the limiter lets go gradually";
    EXPECT_NEAR(out[19], 0.3f, 1e-6);
}

TEST_F(SoundMixerTest, LoopsWrapPitchAndRateChangeTheSpeed) {
    mixer.Play(1, Constant(30, 1), {1, 1, true, false});
    EXPECT_EQ(Sounding(Run(100)), 100) << "a loop never ends";
    EXPECT_TRUE(mixer.IsPlaying(1));
    // The loop would otherwise sound through the whole next run and spoil its count.
    mixer.Stop(1);

    // A voice advances by pitch * clip rate / mixer rate per frame. Pitch 2 crosses 60 frames in
    // 30, and a clip at rate 50 moves by half a frame, so 20 frames last 40.
    mixer.Play(2, Constant(60, 1), {1, 2, false, false});
    EXPECT_EQ(Sounding(Run(100)), 30) << "twice the pitch, half the time";
    // A clip at half the device's rate lasts twice its frames.
    mixer.Play(3, Constant(20, 1, 50), {});
    EXPECT_EQ(Sounding(Run(100)), 40);
}

TEST_F(SoundMixerTest, PausesHoldTheirPlaceAndInterfaceSoundsGoOnThroughTheGlobalOne) {
    mixer.Play(1, Constant(40, 0.5f), {});
    mixer.Play(2, Constant(40, 0.5f), {1, 1, false, true});
    // Both voices use up 10 of their 40 frames before the pause. During the 30 paused frames voice
    // 2 finishes, while voice 1 keeps its remaining 30 and still counts as playing.
    Run(10);
    mixer.SetPaused(true);
    EXPECT_NEAR(Run(30)[5], 0.5f, 1e-6) << "only the pause-ignoring voice sounds";
    EXPECT_FALSE(mixer.IsPlaying(2)) << "it has played all its 40 frames";
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.SetPaused(false);
    EXPECT_EQ(Sounding(Run(50)), 30) << "the held voice resumes where it stopped";

    mixer.Play(3, Constant(40, 1), {});
    // Pausing a single voice before its first block must hold it at the start, so all 40 frames
    // remain once it is let go.
    mixer.Pause(3, true);
    EXPECT_EQ(Sounding(Run(50)), 0);
    mixer.Pause(3, false);
    EXPECT_EQ(Sounding(Run(50)), 40);
}

// The first block settles the volume at 1. The change to 0 is then spread over the next block,
// which avoids a click: a straight line over 10 frames gives about 0.5 at frame 5 and 0.1 at frame
// 9. The block after that is silent.
TEST_F(SoundMixerTest, VolumeChangesGlideAcrossOneBlock) {
    mixer.Play(1, Constant(1000, 1), {1, 1, true, false});
    Run(10);
    mixer.Update(1, {0, 1, true, false});
    std::vector<float> out = Run(10);
    EXPECT_NEAR(out[0], 1, 1e-6);
    EXPECT_GT(out[5], 0.3f);
    EXPECT_LT(out[9], 0.2f);
    EXPECT_EQ(Sounding(Run(10)), 0);
}

// A NaN that got into a voice's position, its gain or the limiter would stay there, since later
// values are computed from it. Each case therefore checks the block mixed with the bad value and
// also the blocks after good settings return.
TEST_F(SoundMixerTest, ANonFiniteSettingOrSampleNeverReachesTheOutput) {
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* what;
        VoiceSettings bad;
        float badSample;  // written into the first voice's clip
    } cases[] = {
        {"NaN pitch", {1, nan, true, false}, 0.5f},
        {"infinite pitch", {1, inf, true, false}, 0.5f},
        {"NaN volume", {nan, 1, true, false}, 0.5f},
        {"infinite volume", {-inf, 1, true, false}, 0.5f},
        {"NaN sample", {1, 1, true, false}, nan},
    };
    for (const Case& c : cases) {
        SoundMixer m{100};
        // The clip is copied because Constant returns it as const, and one sample has to be
        // replaced.
        auto engineHum = std::make_shared<PcmSound>(*Constant(40, 0.5f));
        engineHum->samples[7] = c.badSample;
        m.Play(1, engineHum, {1, 1, true, false});
        m.Play(2, Constant(40, 0.25f), {1, 1, true, false});
        std::vector<float> out(2 * 50);
        m.Mix(out.data(), 50);
        m.Update(1, c.bad);  // one frame's worth of a bad value
        m.Mix(out.data(), 50);
        for (float x : out) ASSERT_TRUE(std::isfinite(x)) << c.what << ": while bad";
        m.Update(1, {1, 1, true, false});
        for (int block = 0; block < 4; ++block) {
            m.Mix(out.data(), 50);
            for (float x : out) ASSERT_TRUE(std::isfinite(x)) << c.what << ": afterwards";
        }
        // Both clips are constant, so the sum is 0.5 + 0.25 wherever the voices stand. In the
        // bad-sample case this frame is the 271st mixed, at clip position 270 % 40 = 30, well away
        // from the bad sample at 7.
        EXPECT_NEAR(out[2 * 20], 0.75f, 1e-6) << c.what << ": both voices sound again";
    }
    SoundMixer m{100};
    m.Play(3, Constant(40, 0.5f), {nan, nan, false, false});
    std::vector<float> out(2 * 50);
    m.Mix(out.data(), 50);
    for (float x : out) EXPECT_TRUE(std::isfinite(x)) << "started with bad settings";
}

TEST(SoundMixerHeadroomTest, ManyLoudVoicesAreLimitedNotClippedAndOneQuietVoiceIsUntouched) {
    constexpr int kRate = 8000, kBlock = 512;
    // One second of a sine at a whole number of hertz, so the end meets the start and the loop has
    // no jump.
    auto hum = [](float hz, float level) {
        auto s = std::make_shared<PcmSound>();
        s->sampleRate = kRate;
        for (int i = 0; i < kRate; ++i)
            s->samples.push_back(level * std::sin(6.2831853f * hz * i / kRate));
        return s;
    };
    // The share of samples at full scale. Plain clipping would cut the tops of the waves flat and
    // raise it, while a limiter that turns the gain down leaves just the peaks there.
    auto flattened = [](const std::vector<float>& v) {
        int n = 0;
        for (float x : v) n += std::fabs(x) >= 0.999f;
        return static_cast<double>(n) / v.size();
    };
    SoundMixer race{kRate};
    // Five voices at 0.6 can add up to 3.0, three times full scale.
    for (int i = 0; i < 5; ++i) race.Play(i + 1, hum(100.0f + 20 * i, 0.6f), {1, 1, true, false});
    std::vector<float> out(2 * kBlock), all;
    for (int b = 0; b < 16; ++b) {
        race.Mix(out.data(), kBlock);
        all.insert(all.end(), out.begin(), out.end());
    }
    float peak = 0;
    for (float x : all) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(flattened(all), 0.01) << "five engine hums at full volume";
    EXPECT_GT(peak, 0.5f) << "still loud";

    // A quiet voice alone plays at exactly its level, also after the loud ones end.
    for (int i = 0; i < 5; ++i) race.Stop(i + 1);
    auto quiet = hum(300, 0.5f);
    race.Play(9, quiet, {0.6f, 1, true, false});
    for (int b = 0; b < 16; ++b) race.Mix(out.data(), kBlock);  // the limiter lets go
    race.Mix(out.data(), kBlock);
    // 16 blocks of 512 frames are 8192, and the clip loops after 8000, so the measured block
    // starts at sample 192. Clip and mixer share one rate, so each frame moves by one sample and
    // can be compared directly.
    const int64_t at = 16 * kBlock % kRate;  // where the voice is now
    for (int f = 0; f < kBlock; f += 37)
        EXPECT_NEAR(out[2 * f], 0.6f * quiet->At((at + f) % kRate, 0), 1e-5) << "frame " << f;
}

}  // namespace
