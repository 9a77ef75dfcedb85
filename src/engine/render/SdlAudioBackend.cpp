/*
 * Plays voices across two threads: callers change the mixer's voices, while SDL's audio thread
 * pulls mixed samples through Callback. Open creates the mixer while the device is still paused,
 * so Callback never runs without one. From then on the methods that touch voices hold the device
 * lock for the length of the call. The cache of decoded clips stays outside that lock, because
 * Callback does not use it.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

// Holds SDL's audio lock while the main thread changes the voices.
class Locked {
  public:
    explicit Locked(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
    ~Locked() { SDL_UnlockAudioDevice(d_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    SDL_AudioDeviceID d_;
};

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA's library prints a dozen lines of its own on stderr while SDL
// tries it; SDL reports the failure anyway, so those lines go nowhere. The library stays
// loaded, since the handler must outlive every later call into it.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // A static initialiser runs once per process, so opening a second backend neither loads the
    // library nor sets the handler again.
    static const bool once = [] {
        void* alsa = SDL_LoadObject("libasound.so.2");
        if (!alsa) return false;
        auto set =
            reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
        if (set) set(&IgnoreAlsaMessage);
        return true;
    }();
    (void)once;
}

SDL_AudioDeviceID OpenDevice(SDL_AudioCallback callback, void* self, SDL_AudioSpec& got,
                             std::string& error) {
    // SDL counts subsystem starts, so each success here needs one SDL_QuitSubSystem: below when
    // the device fails to open, otherwise in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough for clicks and beeps
    want.callback = callback;
    want.userdata = self;
    // Only the frequency may differ from the request. SDL converts format and channels itself, so
    // Callback can rely on interleaved stereo floats.
    SDL_AudioDeviceID d =
        SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d == 0) {
        // The message is copied before the shutdown, which could replace it. Shutting down also
        // lets a later attempt start with another driver.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return d;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(Log& log, std::string& error) {
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend(log));
    SDL_AudioSpec got{};
    std::string why;
    SilenceAlsa();
    b->device_ = OpenDevice(&SdlAudioBackend::Callback, b.get(), got, why);
    if (b->device_ == 0) {
        // No sound card (a server, a container): the game goes on without sound.
        log.Warning("Audio: no sound device (" + why + "); playing on SDL's silent dummy driver");
        // SDL reads this variable when the audio subsystem starts, so it must be set before the
        // second OpenDevice.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        b->device_ = OpenDevice(&SdlAudioBackend::Callback, b.get(), got, why);
    }
    if (b->device_ == 0) {
        error = "cannot open an audio device: " + why;
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    b->driver_ = driver ? driver : "";
    // The mixer takes the rate the device really got, which may not be the 44100 asked for. It
    // must exist before the unpause below starts the callbacks.
    b->mixer_ = std::make_unique<SoundMixer>(got.freq);
    SDL_PauseAudioDevice(b->device_, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Closing stops the callback before the members, mixer_ among them, are destroyed. With
    // device_ at 0 the subsystem start was already undone or never succeeded.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    // A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    b->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

std::shared_ptr<const PcmSound> SdlAudioBackend::Decode(const AudioClip& clip) {
    auto it = sounds_.find(clip.file());
    if (it != sounds_.end()) return it->second;
    auto bytes = Files::ReadBytes(clip.file());
    std::string why = "cannot be opened";
    std::shared_ptr<const PcmSound> sound;
    if (auto pcm = bytes ? PcmSound::FromWav(*bytes, why) : std::nullopt)
        sound = std::make_shared<const PcmSound>(std::move(*pcm));
    else
        log_.Error("Audio: " + clip.file().string() + ": " + why + " (not played)");
    // A failure is stored too, as null, so a broken file is read and reported once and later plays
    // return quietly.
    sounds_.emplace(clip.file(), sound);
    return sound;
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    // Reading and decoding happen before the lock is taken, so a slow file does not hold up the
    // audio thread. A clip without sound leaves the voice untouched.
    std::shared_ptr<const PcmSound> sound = Decode(clip);
    if (!sound) return;
    Locked lock(device_);
    mixer_->Play(voice, std::move(sound), settings);
}

void SdlAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    Locked lock(device_);
    mixer_->Update(voice, settings);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    Locked lock(device_);
    mixer_->Stop(voice);
}

void SdlAudioBackend::Pause(VoiceId voice, bool paused) {
    Locked lock(device_);
    mixer_->Pause(voice, paused);
}

void SdlAudioBackend::SetListenerVolume(float volume) {
    Locked lock(device_);
    mixer_->SetMasterVolume(volume);
}

void SdlAudioBackend::SetPaused(bool paused) {
    Locked lock(device_);
    mixer_->SetPaused(paused);
}

size_t SdlAudioBackend::voiceCount() const {
    Locked lock(device_);
    return mixer_->voiceCount();
}

}  // namespace engine
