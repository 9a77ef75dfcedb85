/*
 * Checks the audio path from WAV asset to sound device: clips load in the expected format, a
 * played clip comes out as audible samples, and the backend still opens when no driver can be
 * used. The playback test hands a backend to the engine's AudioSystem, plays through an
 * AudioSource, then measures the raw file the disk driver wrote. The tests steer SDL through
 * environment variables, which belong to the whole process, so they must be set before
 * SdlAudioBackend::Open and the driver choice cleared again for the tests that follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "RenderTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SdlAudioBackend.h"

using namespace engine;
using namespace rendertest;

namespace {

const std::filesystem::path kAudio = std::filesystem::path(WR_SOURCE_DIR) / "assets/audio";

/// Root-mean-square level of float samples in a raw file, from a byte offset on.
double Level(const std::filesystem::path& file) {
    // A file that cannot be opened makes the first read fail, so it measures as level 0 and the
    // loudness check fails instead of the helper crashing.
    std::ifstream in(file, std::ios::binary);
    std::vector<float> s;
    // Reads from the first byte; a trailing piece shorter than one float fails the read and is
    // dropped.
    for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);) s.push_back(f);
    double sum = 0;
    for (float f : s) sum += f * f;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

TEST(AudioDeviceTest, TheGamesClipsAreReadableWavs) {
    for (const char* name : {"btn_click", "countdown_beep", "start_horn", "engine_hum", "splash",
                             "checkpoint", "air_whoosh", "music_loop"}) {
        std::string error;
        auto clip = AudioClip::FromFile(kAudio / (std::string(name) + ".wav"), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->format().sampleRate, 22050) << name;
        EXPECT_GT(clip->length(), 0.03) << name;
        EXPECT_LT(std::filesystem::file_size(clip->file()), 400u * 1024) << name;
    }
}

// SDL's disk driver writes the mixed stream to a file in real time.
TEST(AudioDeviceTest, PlayingAClipReachesTheDevice) {
    auto out =
        std::filesystem::temp_directory_path() / ("wr-audio-" + std::to_string(getpid()) + ".raw");
    // SDL picks its driver when the backend opens, so this has to come before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    {
        // The engine lives in this inner block so that it and the backend it owns are gone before
        // the file is measured.
        auto engine = MakeEngine();
        std::string error;
        auto backend = SdlAudioBackend::Open(engine->log(), error);
        ASSERT_NE(backend, nullptr) << error;
        EXPECT_EQ(backend->driver(), "disk");
        // Ownership moves to the AudioSystem on the next line; this plain pointer keeps the voice
        // count readable while the engine lives.
        SdlAudioBackend* device = backend.get();
        engine->service<AudioSystem>()->SetBackend(std::move(backend));
        GameObject* o = engine->scene().CreateObject("Speaker");
        auto* source = o->AddComponent<AudioSource>();
        source->PlayOneShot(engine->resources().Get<AudioClip>("audio/start_horn"));
        EXPECT_EQ(device->voiceCount(), 1u);
        // The driver works in real time, so without this wait hardly any of the horn would be in
        // the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_GT(Level(out), 0.05) << "the horn is loud";
    std::filesystem::remove(out);
}

TEST(AudioDeviceTest, WithoutAUsableDriverItFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    std::string error;
    auto backend = SdlAudioBackend::Open(log, error);
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and would
    // pass the bad driver name on to later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->driver(), "dummy");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().text.find("no sound device"), std::string::npos);
}

// On a machine without a sound card the sound library has nothing to tell a player; the log
// says once that the game plays silently.
TEST(AudioDeviceTest, TheDefaultDeviceOpensWithoutPrintingAnything) {
    unsetenv("SDL_AUDIODRIVER");
    Log log;
    std::string error;
    testing::internal::CaptureStderr();
    auto backend = SdlAudioBackend::Open(log, error);
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(printed, "");
    size_t warnings = 0;
    for (const Log::Line& line : log.lines()) warnings += line.level == Log::Level::Warning;
    // The expected count follows the machine: one warning if the silent driver was taken, none if
    // a real device opened.
    EXPECT_EQ(warnings, backend->driver() == "dummy" ? 1u : 0u);
}

}  // namespace
