/*
 * Checks when sounds start, advance, pause and end, and what the audio system tells its output.
 * The fixture adds the audio services to an engine, and the tests play made-up clips through
 * AudioSource components while stepping frames. Playback position and voice counts come from the
 * audio system's own clock, so most timing tests set no backend. Where the output matters, a
 * RecordingBackend turns each call into a line of text and the whole list is compared, so order
 * and repeats count too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

/// Writes down what the audio system asks of its output.
class RecordingBackend : public AudioBackend {
  public:
    // Keeps a reference, so the vector must last for as long as the audio system may still call
    // this backend.
    explicit RecordingBackend(Strings& out) : out_(out) {}
    void Play(VoiceId v, const AudioClip& c, const VoiceSettings& s) override {
        Note("play " + std::to_string(v) + " " + c.name() + " " + Settings(s));
    }
    void Update(VoiceId v, const VoiceSettings& s) override {
        Note("update " + std::to_string(v) + " " + Settings(s));
    }
    void Stop(VoiceId v) override { Note("stop " + std::to_string(v)); }
    void Pause(VoiceId v, bool p) override { Note((p ? "pause " : "resume ") + std::to_string(v)); }
    void SetListenerVolume(float v) override { Note("listener " + Num(v)); }
    void SetPaused(bool p) override { Note(p ? "paused" : "unpaused"); }

  private:
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000", which keeps the
    // expected lines short.
    static std::string Num(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    // A loop is mentioned only when set, so a one-shot's line ends with its pitch.
    static std::string Settings(const VoiceSettings& s) {
        return "vol " + Num(s.volume) + " pitch " + Num(s.pitch) + (s.loop ? " loop" : "");
    }
    void Note(std::string s) { out_.push_back(std::move(s)); }
    Strings& out_;
};

// At 1000 frames a second the frame count equals milliseconds: 0.5 s gives 500 frames. Only a
// format is supplied, no samples. The clip is expected to report the bare name, "beep" for
// "audio/beep.wav".
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    AudioClip::Format f;
    f.sampleRate = 1000;
    f.frames = static_cast<int64_t>(std::lround(seconds * 1000));
    return std::make_shared<AudioClip>("audio/" + name + ".wav", f);
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // The engine member is already built when this body runs, so the services can be added to it
    // and the system fetched right after.
    AudioSourceTest() {
        RegisterAudioTypes();
        AddAudioServices(engine);
        audio = engine.service<AudioSystem>();
    }
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr,
                        bool loop = false) {
        GameObject* o = engine.scene().CreateObject(name);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    /// Runs whole frames of 1/60 s for about that long.
    void Run(double seconds) {
        // Rounds to the nearest whole frame, so 0.35 s is 21 frames even if the product falls
        // slightly short of that.
        for (long i = std::lround(seconds * 60); i > 0; --i) engine.Step();
    }
    // Joins the names in the order the clips were started, keeping duplicates.
    std::string Started() const {
        std::string out;
        for (const std::string& c : audio->startedClips()) out += (out.empty() ? "" : " ") + c;
        return out;
    }

    // The options are filled in by a lambda called on the spot, because the engine needs them at
    // construction.
    Engine engine{[] {
        EngineOptions o;
        o.build = "";
        return o;
    }()};
    AudioSystem* audio = nullptr;
    std::shared_ptr<AudioClip> beep = Clip("beep", 0.5), horn = Clip("horn", 1),
                               engineLoop = Clip("engine", 1);
};

TEST_F(AudioSourceTest, ClipsStartedWithoutLoopingAreRecordedByName) {
    AudioSource* menu = Source("Menu");
    // The source has no clip of its own; a one-shot brings its own.
    menu->PlayOneShot(beep);
    menu->PlayOneShot(beep, 0.5f);
    Source("Horn", horn)->Play();
    Source("Engine", engineLoop, true)->Play();
    EXPECT_EQ(Started(), "beep beep horn") << "looping sources are not listed";

    audio->ClearStartedClips();
    GameObject* later = engine.scene().CreateObject("Later");
    // Switched off first so that the clip is in place by the time the source is first enabled.
    later->SetActive(false);
    later->AddComponent<AudioSource>()->clip = horn;
    later->SetActive(true);
    EXPECT_EQ(Started(), "horn") << "play on awake starts when the source is enabled";
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInUnscaledTime) {
    AudioSource* s = Source("Horn", beep);
    s->Play();
    engine.time().SetTimeScale(0);  // a paused race does not hold sounds
    // The clip lasts 0.5 s: it is still running at 0.4 s and over by 0.6 s.
    Run(0.4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4f, 1e-3);
    Run(0.2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0u) << "a finished voice is let go";

    AudioSource* fast = Source("Fast", beep);
    fast->pitch = 2;
    fast->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, which falls between the checks at 0.2 s and 0.3 s.
    Run(0.2);
    EXPECT_TRUE(fast->isPlaying());
    Run(0.1);
    EXPECT_FALSE(fast->isPlaying()) << "double pitch plays in half the time";
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsTimeUnlessASourceIgnoresIt) {
    AudioSource* s = Source("Horn", beep);
    AudioSource* ui = Source("Ui", beep);
    ui->ignoreListenerPause = true;
    s->Play();
    ui->Play();
    Run(0.2);
    audio->SetPaused(true);
    // Long enough for the 0.5 s clip to end on the source that ignores the pause, while the other
    // stays at 0.2 s.
    Run(1.0);
    EXPECT_TRUE(s->isPlaying()) << "paused sounds stay unfinished";
    EXPECT_FALSE(ui->isPlaying());
    audio->SetPaused(false);
    // The held source has now played 0.4 s; the next 0.15 s takes it past its end at 0.5 s.
    Run(0.2);
    EXPECT_TRUE(s->isPlaying());
    Run(0.15);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopNeverEndsUntilLoopingStops) {
    AudioSource* s = Source("Engine", engineLoop, true);
    s->Play();
    // Ten full rounds of the 1 s clip and a quarter more, so the reported time is the position
    // within the round, 0.25.
    Run(10.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    s->loop = false;  // the current round plays out
    // The round reaches 0.75 here and would reach 1.05 after the next run, so it ends there
    // instead of wrapping.
    Run(0.5);
    EXPECT_TRUE(s->isPlaying());
    Run(0.3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PausingASourceHoldsItsClipAndOneShots) {
    AudioSource* s = Source("Horn", horn);
    s->Play();
    s->PlayOneShot(beep);
    Run(0.25);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Longer than either clip, so anything that kept running through the pause would have ended.
    Run(2);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    // The horn stands at 0.75 s and the 0.5 s beep is done, so only the horn can keep the source
    // playing.
    Run(0.5);
    EXPECT_TRUE(s->isPlaying()) << "the clip has a quarter second left";
    s->Pause();
    // A resumed clip isn't listed as started again. It ends after the remaining 0.25 s, whereas a
    // restarted horn would still be playing after 0.35 s.
    s->Play();  // resumes rather than restarts
    EXPECT_EQ(Started(), "horn beep");
    Run(0.35);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheBackendHearsVoicesSettingsAndTheListener) {
    Strings calls;
    audio->SetBackend(std::make_unique<RecordingBackend>(calls));
    // Drops whatever was said while the backend was being attached, so the list starts with the
    // first voice.
    calls.clear();
    AudioSource* s = Source("Horn", horn, true);
    s->volume = 0.5f;
    s->Play();
    // Nothing changed since Play, so this step adds no line; muting then sends volume 0 as an
    // update and leaves the voice running.
    engine.Step();
    s->mute = true;
    engine.Step();
    engine.Step();  // unchanged: nothing to say
    audio->SetListenerVolume(1.5f);
    audio->SetPaused(true);
    s->gameObject().SetActive(false);
    // The listener volume of 1.5 arrives as 1, the upper limit. The parentheses around the
    // expected list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(calls, (Strings{"play 1 horn vol 0.5 pitch 1 loop", "update 1 vol 0 pitch 1 loop",
                              "listener 1", "paused", "stop 1"}));
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 1);
}

TEST_F(AudioSourceTest, ANonFinitePitchOrVolumeIsRefusedAndTheLastFiniteOneStays) {
    Strings calls;
    audio->SetBackend(std::make_unique<RecordingBackend>(calls));
    AudioSource* s = Source("Engine", engineLoop, true);
    s->pitch = 1.5f;
    s->volume = 0.5f;
    s->Play();
    engine.Step();
    calls.clear();
    s->pitch = std::nanf("");  // a speed divided by a zero top speed
    s->volume = INFINITY;
    // The step puts the last finite values back into the fields themselves, not only into what the
    // backend hears.
    engine.Step();
    EXPECT_FLOAT_EQ(s->pitch, 1.5f);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    s->pitch = -INFINITY;
    // The one-shot starts while the pitch is infinite and its own volume is not a number. It still
    // goes out at pitch 1.5 and the source's volume of 0.5, as if no scale had been given.
    s->PlayOneShot(beep, std::nanf(""));
    s->pitch = 1;
    engine.Step();
    EXPECT_EQ(calls, (Strings{"play 2 beep vol 0.5 pitch 1.5", "update 1 vol 0.5 pitch 1 loop",
                              "update 2 vol 0.5 pitch 1"}));
    int warnings = 0;
    for (const auto& l : engine.log().lines()) warnings += l.level == Log::Level::Warning;
    EXPECT_EQ(warnings, 1) << "said once per source, not every frame";
    Run(0.5);
    // Three frames at pitch 1.5 cover 0.075 s of the clip and the run at pitch 1 adds 0.5 s. The
    // tolerance allows for the frame in which the pitch changes.
    EXPECT_NEAR(s->time(), 0.575f, 0.02f) << "the clock kept going";
    audio->SetBackend(nullptr);  // `calls` goes before the engine
}

TEST_F(AudioSourceTest, DestroyingASourceStopsItsVoices) {
    AudioSource* s = Source("Engine", engineLoop, true);
    s->Play();
    s->PlayOneShot(beep);
    // The loop and the one-shot each hold a voice, and destroying the object must release both.
    EXPECT_EQ(audio->voiceCount(), 2u);
    engine.Destroy(&s->gameObject());
    engine.Step();
    EXPECT_EQ(audio->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsAWarningNotACrash) {
    AudioSource* s = Source("Empty");
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    int warnings = 0;
    for (const auto& l : engine.log().lines()) warnings += l.level == Log::Level::Warning;
    // One warning for Play without a clip and one for the null one-shot; neither counts as a
    // started clip.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Started(), "");
}

}  // namespace
