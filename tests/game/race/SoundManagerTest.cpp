/*
 * Checks when music and short sounds play, how stored settings affect them, and how the engine hum
 * follows a craft. The sound manager is woken with its start mode already set, and a disabled race
 * manager supplies the countdown and pause that drive it. Tests with several cases call Fresh
 * before each one and write settings before the sound manager is created, because it can start
 * music as soon as it wakes. Results are read from the audio sources, the listener volume and the
 * list of started clips.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "ExtrasFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/race/EngineSound.h"
#include "game/race/RaceManager.h"
#include "game/race/SoundManager.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

namespace extrastest {
namespace {

using game::MusicStart;
using game::SoundManager;

class SoundTest : public ExtrasTest {
  protected:
    SoundManager& Sound(MusicStart start) {
        GameObject* o = Object("SoundManager");
        // Set before it wakes, as a scene file would.
        o->SetActive(false);
        auto* s = o->AddComponent<SoundManager>();
        s->musicStart = start;
        o->SetActive(true);
        return *s;
    }
    /// A race manager that sets nothing up; the test runs its countdown.
    game::RaceManager& Manager() {
        GameObject* o = Object("RaceManager");
        o->SetActive(false);
        auto* m = o->AddComponent<game::RaceManager>();
        // Disabled before the object is activated, so the race does not set itself up and only the
        // test starts the countdown.
        m->SetEnabled(false);
        o->SetActive(true);
        return *m;
    }
};

// Each row gives the music state expected at three moments: after the first frame, while the
// countdown shows 3, and after the start.
TEST_F(SoundTest, MusicStartsAtTheMomentItsModeNames) {
    struct Case {
        MusicStart start;
        bool atCreation, duringCountdown, afterGo;
    };
    for (Case c : {Case{MusicStart::Immediate, true, true, true},
                   Case{MusicStart::BeforeCountdown, false, true, true},
                   Case{MusicStart::AfterCountdown, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.start));
        // The beep and horn counts below are exact totals, so each case must begin with nothing
        // counted from the one before.
        Fresh();
        SoundManager& sound = Sound(c.start);
        game::RaceManager& race = Manager();
        Frames(1);
        EXPECT_EQ(sound.MusicPlaying(), c.atCreation);
        // Started by hand because the disabled manager does not begin a countdown itself.
        race.StartRoutine(race.Countdown(0));
        Run(1.5f);  // the countdown shows 3
        EXPECT_FALSE(race.raceStarted);
        EXPECT_EQ(sound.MusicPlaying(), c.duringCountdown);
        // Makes 5.5 s in all, long enough for the countdown to finish and set raceStarted.
        Run(4);
        EXPECT_TRUE(race.raceStarted);
        EXPECT_EQ(sound.MusicPlaying(), c.afterGo);
        EXPECT_TRUE(sound.musicSource->loop);
        // The countdown beeps for 3, 2 and 1, the horn sounds at "GO!".
        EXPECT_EQ(Started("countdown_beep"), 3);
        EXPECT_EQ(Started("start_horn"), 1);
    }
}

TEST_F(SoundTest, ShortSoundsPlayOnceEachOverTheMusic) {
    SoundManager& sound = Sound(MusicStart::BeforeCountdown);
    Frames(1);
    sound.StartMusic();
    sound.StartMusic();  // a second start keeps the one loop going
    EXPECT_TRUE(sound.MusicPlaying());
    sound.PlayDefaultSound(sound.countdownSound);
    sound.PlayDefaultSound(sound.startSound);
    sound.PlayCheckpointSound();
    sound.PlayDefaultSound(nullptr);  // no clip: nothing, no crash
    // Only the three short sounds are listed, in playing order. The music loop is missing although
    // it is playing, so it can be checked only through MusicPlaying.
    EXPECT_EQ(audio->startedClips(),
              (std::vector<std::string>{"countdown_beep", "start_horn", "checkpoint"}));
    EXPECT_TRUE(sound.MusicPlaying());
    sound.StopMusic();
    EXPECT_FALSE(sound.MusicPlaying());
}

TEST_F(SoundTest, StoredSoundStatusSilencesMusicAndSounds) {
    struct Case {
        std::optional<std::string> status;
        bool heard;
    };
    // Only the exact text "False" silences the sound. The comparison is case-sensitive, so "false"
    // counts as on, as do "True" and an absent value.
    for (const Case& c : {Case{std::nullopt, true}, Case{"True", true}, Case{"false", true},
                          Case{"False", false}}) {
        SCOPED_TRACE(c.status.value_or("(absent)"));
        Fresh();
        // Stored before the sound manager exists, since Immediate music decides at creation
        // whether to play.
        if (c.status) engine->store().SetString(game::StoreKeys::SoundStatus, *c.status);
        SoundManager& sound = Sound(MusicStart::Immediate);
        sound.PlayStartSound();
        EXPECT_EQ(sound.MusicPlaying(), c.heard);
        EXPECT_EQ(Started("start_horn"), c.heard ? 1 : 0);
    }
}

TEST_F(SoundTest, SetVolumeRestoresTheStoredMasterVolumeOrFull) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*store)(SettingsStore&);
        float expected;
    };
    // A stored 0 is a valid choice and is kept, while 2.5 is limited to 1. A missing value, NaN,
    // or a value stored as an int counts as not set and gives full volume, so the int 0 does not
    // mute.
    for (const Case& c : {
             Case{"absent", [](SettingsStore&) {}, 1},
             Case{"0.4", [](SettingsStore& s) { s.SetFloat("MasterVolume", 0.4f); }, 0.4f},
             Case{"0 (muted on purpose)", [](SettingsStore& s) { s.SetFloat("MasterVolume", 0); },
                  0},
             Case{"above 1", [](SettingsStore& s) { s.SetFloat("MasterVolume", 2.5f); }, 1},
             Case{"an int", [](SettingsStore& s) { s.SetInt("MasterVolume", 0); }, 1},
             Case{"not a number",
                  [](SettingsStore& s) {
                      s.SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN());
                  },
                  1},
         }) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.store(engine->store());
        SoundManager& sound = Sound(MusicStart::AfterCountdown);
        // Starting from 0 makes a SetVolume that does nothing fail in every case that expects
        // sound.
        audio->SetListenerVolume(0);  // what a pause leaves
        sound.SetVolume();
        EXPECT_FLOAT_EQ(audio->listenerVolume(), c.expected);
    }
}

TEST_F(SoundTest, PauseAndResumeOfTheRaceBringTheVolumeBack) {
    engine->store().SetFloat(game::StoreKeys::MasterVolume, 0.7f);
    Sound(MusicStart::Immediate);
    game::RaceManager& race = Manager();
    // The disabled manager never enters this state by itself, so it is set by hand before pausing.
    race._raceState = game::RaceState::Racing;
    race.PauseRace();
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 0);
    // The same call pauses and resumes. Resuming must read the stored 0.7, because the pause has
    // overwritten the listener volume with 0.
    race.PauseRace();
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.7f);
}

// Pitch grows linearly with the share of top speed: 60 of 120 in 0.5..2 is 0.5 + 0.5 * 1.5 = 1.25.
// Reversing counts by its magnitude, and speeds above the maximum stay at the upper limit. A speed
// that is not finite, or a top speed that is not a positive number, gives the minimum, and a range
// of NaN gives a neutral 1.
TEST(EngineSoundPitch, StaysWithinItsRangeWhateverTheSpeed) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float speed, maxSpeed, min, max, expected;
    };
    for (Case c :
         {Case{0, 120, 0.5f, 2, 0.5f}, Case{120, 120, 0.5f, 2, 2}, Case{60, 120, 0.5f, 2, 1.25f},
          Case{-60, 120, 0.5f, 2, 1.25f}, Case{500, 120, 0.5f, 2, 2}, Case{nan, 120, 0.5f, 2, 0.5f},
          Case{inf, 120, 0.5f, 2, 0.5f}, Case{50, 0, 0.5f, 2, 0.5f}, Case{50, -10, 0.5f, 2, 0.5f},
          Case{50, nan, 0.5f, 2, 0.5f}, Case{120, 120, 2, 0.5f, 2}, Case{0, 120, nan, nan, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << c.speed << " of " << c.maxSpeed << " in " << c.min << ".." << c.max);
        const float p = game::EngineSound::PitchFor(c.speed, c.maxSpeed, c.min, c.max);
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_FLOAT_EQ(p, c.expected);
    }
}

TEST_F(ExtrasTest, EngineHumFollowsTheCraftsSpeedAndTheSoundSetting) {
    GameObject* craft = Object("Craft");
    craft->SetTag("Player");
    auto* vehicle = craft->AddComponent<kit::VehicleController>();
    vehicle->SetEnabled(false);  // the test writes the speed itself
    vehicle->maxSpeed = 100;
    auto* hum = craft->AddComponent<game::EngineSound>();
    hum->minPitch = 1;
    hum->maxPitch = 2;
    vehicle->currentSpeed = 50;
    Frames(2);
    ASSERT_NE(hum->source, nullptr);
    EXPECT_TRUE(hum->source->isPlaying());
    EXPECT_TRUE(hum->source->loop);
    EXPECT_EQ(hum->source->clip->name(), "engine_hum");
    // Half of the top speed lies half-way between pitch 1 and 2.
    EXPECT_FLOAT_EQ(hum->source->pitch, 1.5f);
    vehicle->currentSpeed = 100;
    Frames(1);
    EXPECT_FLOAT_EQ(hum->source->pitch, 2);
    // Changed while the hum is playing: the setting has to be read again as the game runs, not
    // just when the hum starts.
    engine->store().SetString(game::StoreKeys::SoundStatus, "False");
    Frames(1);
    EXPECT_FALSE(hum->source->isPlaying());
}

TEST_F(ExtrasTest, OnlyThePlayersCraftHums) {
    GameObject* opponent = Object("Opponent");
    // The hum sits on a child while the tag is set on the root, so the check for the player has to
    // look up the hierarchy.
    GameObject* body = engine->scene().CreateObject("Body", opponent);
    auto* hum = body->AddComponent<game::EngineSound>();
    Frames(2);
    ASSERT_NE(hum->source, nullptr);
    // The source exists even for a silent craft, so a later change of tag only has to start it.
    EXPECT_FALSE(hum->source->isPlaying());
    opponent->SetTag("Player");  // a hum below the player's root counts as the player's
    Frames(1);
    EXPECT_TRUE(hum->source->isPlaying());
}

// In the race every craft hums from its own place, so an opponent is heard coming up and
// going by, and quieter far off.
TEST_F(ExtrasTest, EveryRaceCraftHumsFromItsOwnPlace) {
    for (const char* craft : {"resources/PlayerVehicles/Speeder", "resources/PlayerVehicles/Rocket",
                              "resources/PlayerVehicles/Racer", "resources/Opponents/Marlin",
                              "resources/Opponents/Barracuda"}) {
        SCOPED_TRACE(craft);
        // Uses the game's real craft templates, so a template that loses its hum or its distance
        // settings fails here.
        auto t = engine->resources().Get<Template>(craft);
        ASSERT_NE(t, nullptr);
        GameObject* o = engine->Instantiate(*t, {0, 5, 0}, Quaternion::identity());
        auto* hum = o->GetComponent<game::EngineSound>();
        ASSERT_NE(hum, nullptr);
        Frames(2);
        ASSERT_NE(hum->source, nullptr);
        // The test tags none of these craft, yet opponents must be heard too, unlike the bare
        // component in the test before.
        EXPECT_TRUE(hum->source->isPlaying());
        EXPECT_NE(&hum->source->gameObject(), o) << "its own source, apart from the air sounds";
        // A blend of 1 makes the sound fully positional, so its loudness depends on the distance
        // to the listener.
        EXPECT_FLOAT_EQ(hum->source->spatialBlend, 1);
        EXPECT_GE(hum->source->minDistance, 8) << "full volume out to the chase camera";
        // The craft is removed and a frame run, so that it is gone before the next one appears at
        // the same place.
        engine->Destroy(o);
        Frames(1);
    }
}

}  // namespace
}  // namespace extrastest
