/*
 * Runs the game's engine with OpenAL and judges the sound by its mixed samples, not by the
 * settings sent to a backend. The loopback fixture steps the engine and mixes one block per frame,
 * and the tests compare the levels of the two ears; without a loopback device they are skipped.
 * The remaining tests check that the game's clips can be read, and that the engine keeps its
 * silent backend, with at most one warning, when no device is opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

const std::filesystem::path kAudio = std::filesystem::path(WR_SOURCE_DIR) / "assets/audio";

/// The game's engine; `headless` false as a windowed run has it (without a window).
std::unique_ptr<Engine> GameEngine(bool headless) {
    EngineOptions o;
    o.build = "";
    o.headless = headless;
    return app::CreateGameEngine(o);
}

int Warnings(Engine& e) {
    int n = 0;
    // Each comparison adds 0 or 1, so this counts the warnings in the log.
    for (const Log::Line& line : e.log().lines()) n += line.level == Log::Level::Warning;
    return n;
}

bool Silent(Engine& e) {
    // The silent backend is known by its type, so a class derived from it would count as silent
    // too.
    return dynamic_cast<NullAudioBackend*>(&e.service<AudioSystem>()->backend()) != nullptr;
}

/// Left and right levels (root mean square) of interleaved stereo frames.
std::pair<double, double> Levels(const std::vector<float>& frames) {
    double l = 0, r = 0;
    // Steps over whole left and right pairs; a lone last sample is left out.
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        l += frames[i] * frames[i];
        r += frames[i + 1] * frames[i + 1];
    }
    // At least 1, so that an empty recording gives levels of 0 and not a division by zero.
    const double n = std::max<size_t>(1, frames.size() / 2);
    return {std::sqrt(l / n), std::sqrt(r / n)};
}

TEST(AudioDeviceTest, TheGamesClipsAreReadableWavs) {
    for (const char* name : {"btn_click", "countdown_beep", "start_horn", "engine_hum", "splash",
                             "checkpoint", "air_whoosh", "music_loop"}) {
        std::string error;
        auto clip = AudioClip::FromFile(kAudio / (std::string(name) + ".wav"), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->format().sampleRate, 22050) << name;
        // The lower bound catches clips that parse but hold next to nothing; the upper one keeps
        // the files small.
        EXPECT_GT(clip->length(), 0.03) << name;
        EXPECT_LT(std::filesystem::file_size(clip->file()), 400u * 1024) << name;
    }
}

/// The game's engine with its sound on an OpenAL loopback device, mixed a frame at a time.
class HeardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine = GameEngine(true);
        std::string error;
        auto backend = OpenAlBackend::OpenLoopback(engine->log(), kRate, error);
        // The skip leaves SetUp at once, and the test body does not run, so `device` is not used
        // while null.
        if (!backend) GTEST_SKIP() << "no loopback device: " << error;
        // The audio system becomes the owner on the next line; this pointer stays to drive the
        // mixing.
        device = backend.get();
        engine->service<AudioSystem>()->SetBackend(std::move(backend));
    }
    /// Steps `frames` frames and returns what they sounded like.
    std::vector<float> Frames(int frames) {
        // One frame is 44100 / 60 = 735 stereo frames, or 1470 floats. The rate divides evenly by
        // 60, so sound and game time do not drift apart.
        std::vector<float> out, block(2 * kRate / 60);
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so the block is mixed with the settings of that same frame.
            engine->Step();
            device->Render(block.data(), kRate / 60);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    static constexpr int kRate = 44100;
    std::unique_ptr<Engine> engine;
    OpenAlBackend* device = nullptr;
};

TEST_F(HeardTest, AClipPlayedByASourceIsHeard) {
    GameObject* o = engine->scene().CreateObject("Speaker");
    auto* source = o->AddComponent<AudioSource>();
    source->PlayOneShot(engine->resources().Get<AudioClip>("audio/start_horn"));
    // No frame has run yet: the voice reaches the device within PlayOneShot itself.
    EXPECT_EQ(device->voiceCount(), 1u);
    auto [left, right] = Levels(Frames(18));
    EXPECT_GT(left, 0.05) << "the horn is loud";
    EXPECT_NEAR(left, right, 1e-6) << "and plain 2-D";
}

// The listener is the active camera: turning it turns the sound round.
TEST_F(HeardTest, ACraftOnTheCamerasRightIsLouderInTheRightEar) {
    GameObject* camera = engine->scene().CreateObject("Camera");
    camera->AddComponent<Camera>();
    GameObject* craft = engine->scene().CreateObject("Craft");
    // About 8.2 m from the camera, within the 10 m minimum set below, so distance takes nothing
    // away and the ears differ by direction alone.
    craft->transform().SetPosition({8, 0, 2});
    auto* hum = craft->AddComponent<AudioSource>();
    hum->clip = engine->resources().Get<AudioClip>("audio/engine_hum");
    hum->loop = true;
    hum->spatialBlend = 1;
    hum->minDistance = 10;
    hum->Play();
    // These 0.1 s are thrown away, so the start of the sound does not enter the measured levels;
    // the same is done after the turn.
    Frames(6);
    auto [left, right] = Levels(Frames(12));
    EXPECT_GT(right, 0.05);
    EXPECT_GT(right, 3 * left);

    // Half a turn puts the craft on the camera's left without moving either of them, so the louder
    // ear must swap.
    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Frames(6);
    std::tie(left, right) = Levels(Frames(12));
    EXPECT_GT(left, 3 * right) << "facing the other way";
}

TEST(AudioDeviceTest, WithoutADeviceTheGameKeepsItsSilentBackendAndSaysSoOnce) {
    // Not headless, so Attach really tries to open the named device and fails at that.
    auto engine = GameEngine(false);
    EXPECT_FALSE(OpenAlBackend::Attach(*engine, "no-such-device"));
    EXPECT_TRUE(Silent(*engine));
    // An assertion, not an expectation: the next check reads the last log line, which must exist.
    ASSERT_EQ(Warnings(*engine), 1);
    EXPECT_NE(engine->log().lines().back().text.find("no sound device"), std::string::npos)
        << engine->log().lines().back().text;
    // The model plays on.
    auto* source = engine->scene().CreateObject("Menu")->AddComponent<AudioSource>();
    source->PlayOneShot(engine->resources().Get<AudioClip>("audio/btn_click"));
    EXPECT_EQ(engine->service<AudioSystem>()->startedClips().size(), 1u);
    // No frame has been stepped since the start, so the clip cannot have run out.
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioDeviceTest, AHeadlessEngineOpensNoDevice) {
    auto engine = GameEngine(true);
    EXPECT_FALSE(OpenAlBackend::Attach(*engine));
    EXPECT_TRUE(Silent(*engine));
    // Silence is what a headless run asks for, so unlike a failed open it leaves no warning.
    EXPECT_EQ(Warnings(*engine), 0);
}

// On a machine without a sound card the sound libraries have nothing to tell a player; the
// log says once that the game plays silently.
TEST(AudioDeviceTest, TheDefaultDeviceOpensWithoutPrintingAnything) {
    auto engine = GameEngine(false);
    // Captures just the attempt to open the device, so output from building the engine is not held
    // against it.
    testing::internal::CaptureStderr();
    const bool attached = OpenAlBackend::Attach(*engine);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    // Either outcome passes, since the machine may or may not have a sound card; what is fixed is
    // that the warning and the silent backend go together with a failed attach.
    EXPECT_EQ(Warnings(*engine), attached ? 0 : 1);
    EXPECT_EQ(Silent(*engine), !attached);
}

}  // namespace
