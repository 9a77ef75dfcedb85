/*
 * Runs an AudioSystem through whole engine frames and checks the volume, pitch and direction it
 * hands to its backend for each voice. A backend that merely records takes the place of a sound
 * device: tests place a source, move it and the listener, step the engine, then read the last
 * settings by voice id. Speed is never given to the system, just positions that change from frame
 * to frame, so the pitch cases run many frames before they look. The last test turns to the
 * bounded record of started clips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr float kC = SpatialAudio::kSpeedOfSound;

/// Keeps what the audio system last asked of each voice, and how often it spoke.
class LastSettingsBackend : public AudioBackend {
  public:
    void Play(VoiceId v, const AudioClip&, const VoiceSettings& s) override { Note(v, s); }
    void Update(VoiceId v, const VoiceSettings& s) override { Note(v, s); }
    void Stop(VoiceId) override {}
    void Pause(VoiceId, bool) override {}
    void SetListenerVolume(float) override {}
    void SetPaused(bool) override {}

    std::map<VoiceId, VoiceSettings> last;
    int calls = 0;

  private:
    // Play and Update both end here, so an entry holds the newest settings whichever call brought
    // them. Stop leaves the entry in place, so a voice that has ended can still be read.
    void Note(VoiceId v, const VoiceSettings& s) {
        last[v] = s;
        ++calls;
    }
};

/// An engine whose listener is an object of the test's; frames of 1/60 s.
class AudioSystemTest : public ::testing::Test {
  protected:
    AudioSystemTest() {
        RegisterAudioTypes();
        AddAudioServices(engine);
        audio = engine.service<AudioSystem>();
        auto b = std::make_unique<LastSettingsBackend>();
        // The raw pointer is taken before the move hands ownership to the audio system; it is good
        // for as long as that backend stays set.
        out = b.get();
        audio->SetBackend(std::move(b));
        listener = engine.scene().CreateObject("Ears");
        // The lambda reads the member afresh on each call, so a test can switch to another
        // listener, or to none, by assigning `listener`.
        audio->SetListenerFinder([this] { return listener ? &listener->transform() : nullptr; });
    }
    /// A looping 3-D source at `at`, playing.
    AudioSource* Placed(Vector3 at, float minDistance = 1) {
        GameObject* o = engine.scene().CreateObject("Speaker" + std::to_string(++made_));
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->spatialBlend = 1;
        s->minDistance = minDistance;
        s->Play();
        return s;
    }
    /// Frames in which `mover` (if any) goes at `velocity`, and the listener at `ears`.
    void Run(int frames, GameObject* mover = nullptr, Vector3 velocity = {}, Vector3 ears = {}) {
        for (int i = 0; i < frames; ++i) {
            // A velocity is in metres per second: 30 m/s becomes 0.5 m a frame. Both objects move
            // before the step, so the frame sees the two new positions together.
            if (mover) mover->transform().Translate(velocity / 60.0f, true);
            if (listener) listener->transform().Translate(ears / 60.0f, true);
            engine.Step();
        }
    }
    // at() throws for a voice the backend was never told of, so a missing voice fails the test
    // instead of passing as default settings.
    const VoiceSettings& Heard(VoiceId v) { return out->last.at(v); }

    Engine engine{[] {
        EngineOptions o;
        o.build = "";
        return o;
    }()};
    AudioSystem* audio = nullptr;
    LastSettingsBackend* out = nullptr;
    GameObject* listener = nullptr;
    std::shared_ptr<AudioClip> clip = [] {
        AudioClip::Format f;
        // 100000 frames at 1000 a second last 100 s. The longest case runs 96 frames, or 1.6 s,
        // and even at a pitch near 1.65 plays under 3 s of it.
        f.sampleRate = 1000;
        f.frames = 100000;  // long: the position never wraps in a case
        return std::make_shared<AudioClip>("audio/hum.wav", f);
    }();

  private:
    int made_ = 0;
};

TEST_F(AudioSystemTest, APlacedVoiceIsHeardFromItsObjectFallingOffWithDistance) {
    listener->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    AudioSource* s = Placed({0, 0, -20}, 5);                         // on its right
    s->volume = 0.8f;
    Run(1);
    // At 20 m with a minimum distance of 5 m the gain is 5 / 20 = 0.25, which scales the source's
    // own 0.8 down to 0.2.
    EXPECT_FLOAT_EQ(Heard(1).volume, 0.8f * 5 / 20);
    EXPECT_NEAR(Heard(1).direction.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(Heard(1).pitch, 1);
    EXPECT_EQ(audio->Heard(1), Heard(1)) << "the model says what the backend was told";

    // Now 2 m away, inside the 5 m minimum, so the full 0.8 is back. The unturned listener faces
    // +z and the source lies towards -z.
    listener->transform().SetPosition({0, 0, -18});
    listener->transform().SetRotation(Quaternion::identity());
    Run(1);
    EXPECT_FLOAT_EQ(Heard(1).volume, 0.8f) << "within its minimum distance";
    EXPECT_NEAR(Heard(1).direction.z, -1, 1e-5) << "behind";
}

TEST_F(AudioSystemTest, MotionBetweenFramesShiftsThePitchAndTheVoicesClockFollows) {
    // A moving source divides the speed of sound by itself less the closing speed; a moving
    // listener adds its closing speed on top. In the last case the two factors are (kC + 30) / kC
    // and kC / (kC + 30), which cancel to 1.
    struct Case {
        const char* what;
        Vector3 source, ears;  // velocities; the source starts 200 m ahead
        float shift;
    } cases[] = {
        {"an opponent coming up", {0, 0, -30}, {}, kC / (kC - 30)},
        {"an opponent pulling away", {0, 0, 30}, {}, kC / (kC + 30)},
        {"the listener racing towards it", {}, {0, 0, 30}, (kC + 30) / kC},
        {"the craft under its chase camera", {0, 0, 30}, {0, 0, 30}, 1},
    };
    for (const Case& c : cases) {
        listener->transform().SetPosition({});
        AudioSource* s = Placed({0, 0, 200});
        s->pitch = 1.5f;
        // 90 frames are 1.5 s, giving the pitch time to settle. At 30 m/s that is 45 m of the 200
        // m between them, so nobody passes the other and the shift keeps its sense.
        Run(90, &s->gameObject(), c.source, c.ears);
        // Voices of earlier cases stay in the map; the highest id is taken as the newest voice.
        const VoiceId v = out->last.rbegin()->first;
        EXPECT_NEAR(Heard(v).pitch, 1.5f * c.shift, 1.5f * 0.005f) << c.what;
        const double before = audio->Position(v);
        Run(6, &s->gameObject(), c.source, c.ears);
        // Six frames are 0.1 s of game time, so the playing position must advance by 0.1 s times
        // the shifted pitch, about 0.15 s when the shift is 1.
        EXPECT_NEAR(audio->Position(v) - before, 0.1 * Heard(v).pitch, 2e-3) << c.what;
        engine.Destroy(&s->gameObject());
        engine.Step();
    }
}

TEST_F(AudioSystemTest, ARespawnOrACameraCutIsNoSpeed) {
    AudioSource* s = Placed({0, 0, 50});
    Run(30);
    // Read as motion, 45 m within one frame would be 2700 m/s towards the listener; the pitch has
    // to stay exactly 1.
    s->transform().SetPosition({0, 0, 5});  // put back on the course
    Run(1);
    EXPECT_FLOAT_EQ(Heard(1).pitch, 1);
    GameObject* other = engine.scene().CreateObject("OtherCamera");
    other->transform().SetPosition({0, 0, 4});
    // The finder now yields another transform, 4 m further on. The change of object must not count
    // as the listener's speed.
    listener = other;
    Run(1);
    EXPECT_FLOAT_EQ(Heard(1).pitch, 1);
    listener = nullptr;  // no camera at all: heard from where the last one was
    Run(1);
    // The last listener stood at z = 4, 1 m from the speaker, hence full volume. Heard from the
    // origin, 5 m off, it would be 0.2.
    EXPECT_FLOAT_EQ(Heard(1).volume, 1);
    EXPECT_FLOAT_EQ(Heard(1).pitch, 1);
}

TEST_F(AudioSystemTest, APlainVoiceIsTheSameWhereverItAndTheListenerGo) {
    GameObject* o = engine.scene().CreateObject("Music");
    o->transform().SetPosition({300, 0, 0});
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->volume = 0.6f;
    s->Play();
    Run(30, o, {0, 0, 80}, {40, 0, 0});
    // The one call is Play itself: settings that come out the same are not sent again, though both
    // objects have moved for 30 frames.
    EXPECT_EQ(out->calls, 1) << "started, and nothing to say since";
    EXPECT_FLOAT_EQ(Heard(1).volume, 0.6f);
    EXPECT_FLOAT_EQ(Heard(1).pitch, 1);
    EXPECT_EQ(Heard(1).direction, Vector3::forward());
    s->spatialBlend = 1;  // a scene may place it later
    Run(1);
    const float distance =
        Vector3::Distance(o->transform().position(), listener->transform().position());
    // The two are about 283 m apart by now, so the expected volume is near 0.002. The tolerance is
    // therefore relative; a fixed one could swallow the whole value.
    EXPECT_NEAR(Heard(1).volume, 0.6f / distance, 1e-4f * 0.6f / distance);
}

}  // namespace

namespace {

// Hours of play start clips without end; the record of them (for scripts and tests)
// keeps the latest ones and stays bounded.
TEST_F(AudioSystemTest, TheRecordOfStartedClipsStaysBoundedAndKeepsTheLatest) {
    GameObject* o = engine.scene().CreateObject("Horn");
    auto* s = o->AddComponent<AudioSource>();
    AudioClip::Format blip;
    blip.sampleRate = 1000;
    blip.frames = 1;  // over within the frame: the voices end as they would in a session
    auto hum = std::make_shared<AudioClip>("audio/hum.wav", blip);
    auto beep = std::make_shared<AudioClip>("audio/beep.wav", blip);
    // More plays than the upper bound checked below, so the record is forced to drop old entries.
    // Only the final play is a beep, which shows that the newest end survives.
    const size_t plays = 2 * AudioSystem::kMaxRecorded + 7;
    for (size_t i = 0; i < plays; ++i) {
        s->PlayOneShot(i + 1 == plays ? beep : hum);
        // A blip lasts 1 ms, far less than a frame, so a step now and then lets the finished
        // voices go.
        if (i % 100 == 0) engine.Step();
    }
    const auto& started = audio->startedClips();
    EXPECT_GE(started.size(), AudioSystem::kMaxRecorded);
    // The size may lie anywhere from the limit to twice the limit, which leaves room for trimming
    // in batches instead of at each play.
    EXPECT_LE(started.size(), 2 * AudioSystem::kMaxRecorded);
    EXPECT_EQ(started.back(), "beep");
    EXPECT_EQ(started[started.size() - 2], "hum");
}

}  // namespace
