/*
 * Checks an OpenAL audio backend by the samples it renders on a loopback device, so no sound
 * hardware is needed. The fixture writes float WAV clips to a temporary folder, loads them, starts
 * them under ids the case picks and pulls the mix out in short blocks. Playback advances only
 * through those pulls, so a case lets time pass, or skips a gliding change, by rendering and
 * ignoring the result. Expected values are plain arithmetic on the clips: level times volume for
 * loudness, and counts of non-silent frames for duration.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/device/Log.h"

using namespace engine;

namespace {

// At 8000 frames a second, a block of 200 frames is 25 ms.
constexpr int kRate = 8000, kBlock = 200;

/// Writes samples (interleaved when `channels` is 2) as a 32-bit float WAV file.
void WriteWav(const std::filesystem::path& file, int rate, int channels,
              const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    // Bytes go out in the host's own order, so the header relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The size counts samples over all channels: 400 mono frames give 1600 bytes here and 1636 in
    // the RIFF header.
    const auto bytes = static_cast<uint32_t>(samples.size() * 4);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format tag 3 means IEEE float; with tag 1 a reader would take the same bits for integers.
    u16(3);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 4));
    u16(static_cast<uint16_t>(channels * 4));
    u16(32);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Fields not set here, the spatial blend and direction among them, keep their VoiceSettings
// defaults, and the cases rely on those being 2-D.
VoiceSettings Voice(float volume, float pitch = 1, bool loop = false, bool ignoresPause = false) {
    VoiceSettings s;
    s.volume = volume;
    s.pitch = pitch;
    s.loop = loop;
    s.ignoresPause = ignoresPause;
    return s;
}

/// A voice placed in the listener's space, `direction` away.
VoiceSettings Placed(Vector3 direction, float volume = 1, bool loop = true) {
    // Loops unless told otherwise, the opposite of Voice, so a case that wants the clip to run out
    // must pass false.
    VoiceSettings s = Voice(volume, 1, loop);
    s.spatial.blend = 1;
    s.direction = direction;
    return s;
}

// Measures how long something sounded, in frames. This suits clips of constant level; a wave would
// lose the frames near its zero crossings.
int Sounding(const std::vector<float>& v) {
    return static_cast<int>(
        std::count_if(v.begin(), v.end(), [](float x) { return std::fabs(x) > 1e-4f; }));
}

// The sum is kept in double so that thousands of small squares don't lose precision, and an empty
// vector gives 0 instead of a division by zero.
float Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / v.size()));
}

/// OpenAL Soft on a loopback device at 8 kHz, with clips written for the case.
class OpenAlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_);
        std::string error;
        backend = OpenAlBackend::OpenLoopback(log, kRate, error);
        // A skip in SetUp keeps the test body from running, so the bodies use the backend without
        // a null check. TearDown still runs, and resetting a null pointer does nothing.
        if (!backend) GTEST_SKIP() << "no loopback device: " << error;
    }
    void TearDown() override {
        // The backend goes first, while the log and the clips it was given are still alive.
        backend.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// A clip of `frames` frames at `level` (mono, or the same on both channels).
    std::shared_ptr<AudioClip> Constant(int frames, float level, int rate = kRate,
                                        int channels = 1) {
        // The vector counts samples, not frames: 400 stereo frames need 800 floats.
        return Clip(std::vector<float>(static_cast<size_t>(frames) * channels, level), rate,
                    channels);
    }
    std::shared_ptr<AudioClip> Clip(const std::vector<float>& samples, int rate = kRate,
                                    int channels = 1) {
        // The counter gives each clip its own file, so a later clip never overwrites one that is
        // still playing.
        auto file = dir_ / ("clip" + std::to_string(++clips_) + ".wav");
        WriteWav(file, rate, channels, samples);
        std::string error;
        auto clip = AudioClip::FromFile(file, error);
        EXPECT_NE(clip, nullptr) << error;
        // Callers often pass the returned clip straight into Play, which hands the backend only a
        // reference; this copy keeps the clip alive until the fixture is destroyed.
        held_.push_back(clip);
        return clip;
    }
    void Play(VoiceId id, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& s) {
        backend->Play(id, *clip, s);
    }

    /// Mixes `frames` frames, both channels, in blocks of a device's size: changes
    /// glide in over one block.
    struct Block {
        std::vector<float> left, right;
    };
    Block Mix(int frames) {
        Block b;
        std::vector<float> out(2 * kBlock);
        for (int done = 0; done < frames; done += kBlock) {
            // Render counts frames while the buffer holds interleaved pairs. The last block may be
            // short: 500 frames come as 200, 200 and 100.
            const int n = std::min(kBlock, frames - done);
            backend->Render(out.data(), n);
            for (int i = 0; i < n; ++i) {
                b.left.push_back(out[2 * i]);
                b.right.push_back(out[2 * i + 1]);
            }
        }
        return b;
    }
    std::vector<float> Left(int frames) { return Mix(frames).left; }
    int Said(Log::Level level) const {
        int n = 0;
        for (const Log::Line& l : log.lines()) n += l.level == level;
        return n;
    }

    Log log;
    std::unique_ptr<OpenAlBackend> backend;

  private:
    // The process id keeps test programs that run side by side out of each other's folder.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("wr-openal-" + std::to_string(getpid()));
    int clips_ = 0;
    std::vector<std::shared_ptr<AudioClip>> held_;
};

TEST_F(OpenAlBackendTest, AOneShotPlaysOnceAtItsVolumeOnBothSidesAndEnds) {
    Play(1, Constant(400, 0.8f), Voice(0.5f));
    EXPECT_EQ(backend->voiceCount(), 1u);
    // Twice the clip's length, so the voice ends by itself and leaves the count without a Stop.
    // Frame 200 lies mid-clip, away from both edges, and reads 0.8 * 0.5 = 0.4.
    Block b = Mix(800);
    EXPECT_NEAR(b.left[200], 0.4f, 1e-4);
    EXPECT_NEAR(b.right[200], 0.4f, 1e-4) << "a 2-D voice is not panned";
    EXPECT_NEAR(Sounding(b.left), 400, 12);
    EXPECT_EQ(backend->voiceCount(), 0u);
}

TEST_F(OpenAlBackendTest, VoicesAddUpAndTheMasterScalesTheSum) {
    Play(1, Constant(8000, 0.3f), Voice(1));
    Play(2, Constant(8000, 0.3f), Voice(1));
    // Frame 300 is past the first block, so a volume change has settled by then: 0.3 + 0.3 = 0.6,
    // and a master of 0.25 makes it 0.15.
    EXPECT_NEAR(Left(400)[300], 0.6f, 1e-4);
    backend->SetListenerVolume(0.25f);
    EXPECT_NEAR(Left(400)[300], 0.15f, 1e-4);
    backend->SetListenerVolume(0);
    // Thrown away, because the glide down to silence would still be heard in it.
    Left(400);
    EXPECT_EQ(Sounding(Left(400)), 0) << "silent, yet playing on";
    EXPECT_EQ(backend->voiceCount(), 2u);
}

TEST_F(OpenAlBackendTest, LoopsWrapPitchAndRateChangeTheSpeed) {
    Play(1, Constant(240, 1), Voice(1, 1, true));
    Left(200);
    // Frames 200 to 2200 cross the end of the 240-frame clip nine times, so an exact count means
    // no wrap leaves a gap.
    EXPECT_EQ(Sounding(Left(2000)), 2000) << "a loop never ends";
    EXPECT_EQ(backend->voiceCount(), 1u);
    backend->Stop(1);
    EXPECT_EQ(backend->voiceCount(), 0u);
    // Flushes the tail of the stopped loop, which would otherwise be counted with the next voice.
    Left(100);

    Play(2, Constant(960, 1), Voice(1, 2));
    EXPECT_NEAR(Sounding(Left(2000)), 480, 12) << "twice the pitch, half the time";
    Play(3, Constant(960, 1), Voice(1, -2));
    EXPECT_NEAR(Sounding(Left(2000)), 480, 12) << "a negative pitch is as fast";
    // A clip at half the device's rate lasts twice its frames.
    Play(4, Constant(320, 1, kRate / 2), Voice(1));
    // 320 frames at 4000 Hz last 80 ms, which is 640 frames at the device's 8000 Hz.
    EXPECT_NEAR(Sounding(Left(2000)), 640, 12);
}

TEST_F(OpenAlBackendTest, PausesHoldTheirPlaceAndInterfaceSoundsGoOnThroughTheGlobalOne) {
    Play(1, Constant(800, 0.5f), Voice(1));
    Play(2, Constant(800, 0.5f), Voice(1, 1, false, true));
    // Both voices use up 200 of their 800 frames, which is where the two counts of 600 below come
    // from.
    Left(200);
    backend->SetPaused(true);
    std::vector<float> held = Left(1000);
    // Both voices together would read 1.0 here.
    EXPECT_NEAR(held[300], 0.5f, 1e-4) << "only the pause-ignoring voice sounds";
    EXPECT_NEAR(Sounding(held), 600, 12);
    EXPECT_EQ(backend->voiceCount(), 1u) << "the held voice stays";
    backend->SetPaused(false);
    EXPECT_NEAR(Sounding(Left(1000)), 600, 12) << "the held voice resumes where it stopped";

    Play(3, Constant(800, 1), Voice(1));
    // Paused before anything was rendered, so all 800 frames are still to come when the pause is
    // lifted.
    backend->Pause(3, true);
    EXPECT_EQ(Sounding(Left(1000)), 0);
    backend->SetPaused(true);
    backend->SetPaused(false);
    EXPECT_EQ(Sounding(Left(1000)), 0) << "its own pause holds through the global one";
    backend->Pause(3, false);
    EXPECT_NEAR(Sounding(Left(1000)), 800, 12);
    // OpenAL starts a stopped source from its beginning when told to play, so lifting the global
    // pause has to pass over voices that have ended.
    backend->SetPaused(true);
    backend->SetPaused(false);
    EXPECT_EQ(Sounding(Left(1000)), 0) << "a voice that has played out does not start again";
}

TEST_F(OpenAlBackendTest, VolumeChangesGlideAcrossOneBlock) {
    Play(1, Constant(8000, 1), Voice(1, 1, true));
    Left(400);
    backend->Update(1, Voice(0, 1, true));
    std::vector<float> out = Left(kBlock);
    // A straight glide reads about 1, 0.5 and 0 at these three points. The bounds are loose enough
    // for the limiter's delay of about 8 frames, yet a sudden step at either end of the block
    // would fail one of them.
    EXPECT_NEAR(out[0], 1, 0.02f);
    EXPECT_GT(out[kBlock / 2], 0.3f);
    EXPECT_LT(out[kBlock - 1], 0.2f);
    Left(kBlock);  // what the limiter held back for its look ahead (a millisecond)
    EXPECT_EQ(Sounding(Left(kBlock)), 0);
}

// A NaN that gets into the state of a mixer or limiter can spoil all later output. So each case
// checks the samples during the bad value and after it, with a healthy second voice playing
// alongside.
TEST_F(OpenAlBackendTest, ANonFiniteSettingOrSampleNeverReachesTheOutput) {
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* what;
        VoiceSettings bad;
        float badSample;  // written into the first voice's clip
    } cases[] = {
        {"NaN pitch", Voice(1, nan, true), 0.5f},  {"infinite pitch", Voice(1, inf, true), 0.5f},
        {"NaN volume", Voice(nan, 1, true), 0.5f}, {"infinite volume", Voice(-inf, 1, true), 0.5f},
        {"NaN sample", Voice(1, 1, true), nan},
    };
    VoiceId id = 1;
    for (const Case& c : cases) {
        std::vector<float> hum(400, 0.5f);
        // Only the last case changes anything here; the others write 0.5 over 0.5.
        hum[7] = c.badSample;
        const VoiceId first = id++, second = id++;
        Play(first, Clip(hum), Voice(1, 1, true));
        Play(second, Constant(400, 0.25f), Voice(1, 1, true));
        Left(100);
        backend->Update(first, c.bad);
        for (float x : Left(400)) ASSERT_TRUE(std::isfinite(x)) << c.what << ": while bad";
        backend->Update(first, Voice(1, 1, true));
        // Frame 1000 comes 1500 frames after the start, 300 into the looping clip and far from
        // sample 7, so 0.5 + 0.25 = 0.75 holds for the NaN sample as well.
        std::vector<float> out = Left(1200);
        for (float x : out) ASSERT_TRUE(std::isfinite(x)) << c.what << ": afterwards";
        EXPECT_NEAR(out[1000], 0.75f, 1e-4) << c.what << ": both voices sound again";
        backend->Stop(first);
        backend->Stop(second);
    }
    // Here the bad values arrive through Play instead of Update. Only finite output is asked for,
    // not a level.
    Play(id, Constant(400, 0.5f), Voice(nan, nan));
    for (float x : Left(500)) EXPECT_TRUE(std::isfinite(x)) << "started with bad settings";
}

TEST_F(OpenAlBackendTest, ManyLoudVoicesAreLimitedAndOneQuietVoiceIsUntouched) {
    // One second at a whole number of hertz, so the loop joins without a click.
    auto hum = [&](float hz, float level) {
        std::vector<float> s;
        for (int i = 0; i < kRate; ++i) s.push_back(level * std::sin(6.2831853f * hz * i / kRate));
        return Clip(s);
    };
    // The peak is 0.5 * 0.6 = 0.3, and a sine's RMS is its peak divided by the square root of 2,
    // about 0.212.
    const float level = 0.3f / std::sqrt(2.0f);  // the quiet voice's own
    Play(9, hum(250, 0.5f), Voice(0.6f, 1, true));
    EXPECT_NEAR(Rms(Left(8000)), level, 1e-3) << "alone, its own level";
    backend->Stop(9);

    // Five peaks of 0.6 could add up to 3.0, three times full scale.
    for (int i = 0; i < 5; ++i) Play(i + 1, hum(100.0f + 20 * i, 0.6f), Voice(1, 1, true));
    std::vector<float> all = Left(8000);
    float peak = 0;
    int flattened = 0;
    for (float x : all) {
        peak = std::max(peak, std::fabs(x));
        flattened += std::fabs(x) >= 0.999f;
    }
    EXPECT_LE(peak, 1.0f + 1e-6f) << "five engine hums at full volume";
    // Fewer than 80 of the 8000 samples may sit at full scale, so plain clipping would not pass as
    // limiting.
    EXPECT_LT(flattened, 0.01 * all.size());
    EXPECT_GT(peak, 0.5f) << "still loud";

    // After a loud moment the limiter lets go over a few seconds.
    for (int i = 0; i < 5; ++i) backend->Stop(i + 1);
    Play(10, hum(250, 0.5f), Voice(0.6f, 1, true));
    float last = 0;
    for (int second = 0; second < 6; ++second) {
        const float now = Rms(Left(8000));
        // Each pass renders one second, 250 whole cycles, so phase can't move the RMS. The level
        // may only rise, and the last second must be within 3% of the voice's own.
        EXPECT_GE(now, last) << "second " << second;
        last = now;
    }
    EXPECT_NEAR(last, level, 0.03f * level);
}

// Where a placed voice comes from decides which ear hears it; a 2-D voice is the same in both.
TEST_F(OpenAlBackendTest, APlacedVoiceIsLouderOnItsSide) {
    // Positive x is to the right and positive z ahead. The diagonals are normalized so that the
    // cases differ in angle, not in distance.
    struct Case {
        const char* where;
        Vector3 direction;
        int louder;  // 1: right, -1: left, 0: the same
    } cases[] = {
        {"right", {1, 0, 0}, 1},
        {"left", {-1, 0, 0}, -1},
        {"ahead and to the right", Vector3{1, 0, 1}.normalized(), 1},
        {"behind and to the left", Vector3{-1, 0, -1}.normalized(), -1},
        {"ahead", {0, 0, 1}, 0},
    };
    auto clip = Constant(8000, 0.5f);
    VoiceId id = 1;
    for (const Case& c : cases) {
        Play(id, clip, Placed(c.direction));
        Mix(400);
        Block b = Mix(800);
        const float left = Rms(b.left), right = Rms(b.right);
        // A side must have more than twice the RMS of the other, so a slight imbalance does not
        // pass as panning.
        if (c.louder == 0)
            EXPECT_NEAR(left, right, 1e-3) << c.where;
        else
            EXPECT_GT(c.louder > 0 ? right : left, 2 * (c.louder > 0 ? left : right)) << c.where;
        backend->Stop(id++);
    }
}

TEST_F(OpenAlBackendTest, AVoiceTurningPlacedKeepsItsPlaceInTheClip) {
    std::vector<float> ramp;
    // Each sample holds its own position in the clip, so the output level tells where the voice
    // is.
    for (int i = 0; i < 4000; ++i) ramp.push_back(i / 4000.0f);
    Play(1, Clip(ramp), Voice(1));
    Mix(1000);
    backend->Update(1, Placed({1, 0, 0}, 1, false));
    Block b = Mix(1000);
    // 1000 frames before the change and 800 after it give 1800 / 4000 = 0.45; a restarted clip
    // would read 0.2.
    EXPECT_NEAR(b.right[800], 1800 / 4000.0f, 0.01f) << "on from where it was";
    EXPECT_LT(Rms(b.left), 0.1f * Rms(b.right)) << "and on the right";
    // 4500 frames in all, past the clip's 4000, so the next Update meets a voice that has already
    // ended.
    Mix(2500);
    backend->Update(1, Voice(1));
    EXPECT_EQ(Sounding(Mix(1000).right), 0) << "a played-out voice stays quiet";
}

TEST_F(OpenAlBackendTest, WhatCannotPlayIsSaidOnceAndTheRestPlaysOn) {
    auto broken = Constant(100, 0.5f);
    // The clip has loaded by now, so the damage can only show when Play needs its samples.
    std::ofstream(broken->file(), std::ios::binary) << "RIFF....WAVEjunk";
    Play(1, broken, Voice(1));
    Play(2, broken, Voice(1));
    EXPECT_EQ(backend->voiceCount(), 0u);
    EXPECT_EQ(Said(Log::Level::Error), 1) << "one error for the clip, naming it";
    EXPECT_NE(log.lines().back().text.find(broken->file().filename().string()), std::string::npos);

    // More voices than OpenAL has sources: the ones past its limit are dropped, said once.
    auto hum = Constant(8000, 0.001f);
    for (VoiceId id = 10; id < 10 + 400; ++id) Play(id, hum, Voice(1, 1, true));
    const size_t playing = backend->voiceCount();
    // The number of sources depends on OpenAL, so the case asks only for a plausible range.
    EXPECT_GE(playing, 64u);
    EXPECT_LT(playing, 400u);
    EXPECT_EQ(Said(Log::Level::Warning), 1);
    for (VoiceId id = 10; id < 10 + 400; ++id) backend->Stop(id);
    Play(1000, Constant(400, 0.5f), Voice(1));
    EXPECT_NEAR(Left(200)[100], 0.5f, 1e-4) << "a source is free again";
}

}  // namespace
