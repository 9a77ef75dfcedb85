#include "engine/audio/openal/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PcmSound.h"
#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

/// The OpenAL device and its one context.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  // loopback devices only

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool CreateContext(std::vector<ALCint> attributes, std::string& error) {
        attributes.push_back(0);
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) {
            error = "OpenAL Soft cannot set up its output";
            return false;
        }
        return true;
    }
};

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA's library (which OpenAL tries) prints a dozen lines of its own on
// stderr, and OpenAL one more; the failure reaches the log anyway, so those lines go nowhere.
// ALSA's library stays loaded, since the handler must outlive every later call into it.
void QuietenSoundLibraries() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static const bool once = [] {
        // OpenAL reads it when it first starts; a level the user gave stays.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW);
        if (!alsa) return false;
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&IgnoreAlsaMessage);
        return true;
    }();
    (void)once;
}

// A sample that is not a number is silence, never noise on the device.
float Clean(float x) {
    return std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
}

/// The clip's frames as one channel (the first two mixed) or two (mono on both).
std::vector<float> Samples(const PcmSound& s, int channels) {
    std::vector<float> out;
    out.reserve(static_cast<size_t>(s.frames()) * channels);
    for (int64_t f = 0; f < s.frames(); ++f) {
        if (channels == 1) {
            out.push_back(Clean(s.channels > 1 ? (s.At(f, 0) + s.At(f, 1)) / 2 : s.At(f, 0)));
        } else {
            out.push_back(Clean(s.At(f, 0)));
            out.push_back(Clean(s.At(f, 1)));
        }
    }
    return out;
}

ALuint Buffer(const std::vector<float>& samples, int channels, int rate) {
    ALuint b = 0;
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(b, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), rate);
    if (alGetError() == AL_NO_ERROR) return b;
    alDeleteBuffers(1, &b);
    return 0;
}

ALint State(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

bool OpenAlBackend::Attach(Engine& engine, const std::string& device) {
    auto* audio = engine.service<AudioSystem>();
    if (!audio || engine.options().headless) return false;
    std::string why;
    auto backend = Open(engine.log(), device, why);
    if (!backend) {
        // No sound card (a server, a container): the game goes on without sound.
        engine.log().Warning("Audio: no sound device (" + why + "); the game plays silently");
        return false;
    }
    engine.log().Info("Audio: playing on the OpenAL output '" + backend->deviceName() + "'");
    audio->SetBackend(std::move(backend));
    return true;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(Log& log, const std::string& name,
                                                   std::string& error) {
    QuietenSoundLibraries();
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!d->device) {
        error = name.empty() ? "OpenAL Soft cannot open the default output"
                             : "OpenAL Soft cannot open the output '" + name + "'";
        return nullptr;
    }
    std::vector<ALCint> attributes;
    if (alcIsExtensionPresent(d->device, "ALC_SOFT_output_limiter"))
        attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (!d->CreateContext(attributes, error)) return nullptr;
    return Start(log, std::move(d));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(Log& log, int rate, std::string& error) {
    QuietenSoundLibraries();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto d = std::make_unique<Device>();
    d->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    d->device = open ? open(nullptr) : nullptr;
    if (!d->device || !d->render) {
        error = "OpenAL Soft cannot open a loopback device";
        return nullptr;
    }
    if (!d->CreateContext(
            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
             ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE},
            error))
        return nullptr;
    return Start(log, std::move(d));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Start(Log& log, std::unique_ptr<Device> device) {
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend(log, std::move(device)));
    // The audio system works out distance and motion itself (and tests them apart).
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    const ALCchar* name = alcGetString(b->device_->device, ALC_DEVICE_SPECIFIER);
    b->deviceName_ = name ? name : "";
    return b;
}

OpenAlBackend::OpenAlBackend(Log& log, std::unique_ptr<Device> device)
    : log_(log), device_(std::move(device)) {}

OpenAlBackend::~OpenAlBackend() {
    MakeCurrent();
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [file, s] : sounds_) {
        if (s.mono) alDeleteBuffers(1, &s.mono);
        if (s.stereo) alDeleteBuffers(1, &s.stereo);
    }
}

void OpenAlBackend::MakeCurrent() const {
    // Two backends may live side by side (a test's loopback device beside another).
    if (alcGetCurrentContext() != device_->context) alcMakeContextCurrent(device_->context);
}

const OpenAlBackend::Sound* OpenAlBackend::Decode(const AudioClip& clip) {
    auto it = sounds_.find(clip.file());
    if (it != sounds_.end()) return &it->second;
    auto bytes = Files::ReadBytes(clip.file());
    std::string why = "cannot be opened";
    Sound sound;
    if (auto pcm = bytes ? PcmSound::FromWav(*bytes, why) : std::nullopt) {
        if (pcm->frames() > 0) {
            sound.mono = Buffer(Samples(*pcm, 1), 1, pcm->sampleRate);
            sound.stereo = Buffer(Samples(*pcm, 2), 2, pcm->sampleRate);
        }
        if (pcm->frames() > 0 && (!sound.mono || !sound.stereo)) {
            if (sound.mono) alDeleteBuffers(1, &sound.mono);
            if (sound.stereo) alDeleteBuffers(1, &sound.stereo);
            sound = {};
            log_.Error("Audio: " + clip.file().string() + ": OpenAL refused its samples");
        }
    } else {
        log_.Error("Audio: " + clip.file().string() + ": " + why + " (not played)");
    }
    return &sounds_.emplace(clip.file(), sound).first->second;
}

void OpenAlBackend::Play(VoiceId id, const AudioClip& clip, const VoiceSettings& given) {
    MakeCurrent();
    const Sound* sound = Decode(clip);
    if (!sound->mono) return;  // unreadable or empty: nothing to hear
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!reportedNoSource_) {
            reportedNoSource_ = true;  // once: a busy moment would say it every frame
            log_.Warning("Audio: OpenAL has no source free; sounds past its limit are not heard");
        }
        return;
    }
    Voice& v = voices_[id];
    v.source = source;
    v.sound = *sound;
    // Positions come in the listener's own space, already worked out.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    const VoiceSettings s = FiniteSettings(given, kSilentVoice);
    UseBuffer(v, s.spatial.blend > 0);
    Apply(v, s, true);
    PlayOrHold(v);
}

void OpenAlBackend::Update(VoiceId id, const VoiceSettings& given) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    MakeCurrent();
    Voice& v = it->second;
    if (Apply(v, FiniteSettings(given, v.settings), false)) PlayOrHold(v);
}

void OpenAlBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    MakeCurrent();
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

void OpenAlBackend::Pause(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    MakeCurrent();
    it->second.paused = paused;
    PlayOrHold(it->second);
}

void OpenAlBackend::SetListenerVolume(float volume) {
    MakeCurrent();
    alListenerf(AL_GAIN, std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume));
}

void OpenAlBackend::SetPaused(bool paused) {
    MakeCurrent();
    paused_ = paused;
    for (auto& [id, v] : voices_) PlayOrHold(v);
}

void OpenAlBackend::Render(float* out, int frames) {
    if (device_->render)
        device_->render(device_->device, out, frames);
    else
        std::fill(out, out + 2 * frames, 0.0f);
}

size_t OpenAlBackend::voiceCount() const {
    MakeCurrent();
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const auto& e) {
        return State(e.second.source) != AL_STOPPED;
    }));
}

void OpenAlBackend::UseBuffer(Voice& v, bool placed) {
    v.placed = placed;
    const ALint state = State(v.source);
    if (state == AL_STOPPED) return;  // played out: nothing left to hear
    ALint offset = 0;
    alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
    // OpenAL changes the buffer of a source only while it is not playing; the place in
    // the clip carries over, and a voice that was sounding sounds again (PlayOrHold).
    alSourceRewind(v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(placed ? v.sound.mono : v.sound.stereo));
    alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, placed ? AL_FALSE : AL_TRUE);
    if (offset > 0) alSourcei(v.source, AL_SAMPLE_OFFSET, offset);
}

bool OpenAlBackend::Apply(Voice& v, const VoiceSettings& s, bool fresh) {
    // Placed voices change every frame, and each OpenAL call hands its mixer a new copy
    // of the source's properties: only what changed is sent.
    const bool placed = s.spatial.blend > 0;
    if (placed != v.placed) {
        UseBuffer(v, placed);
        fresh = true;
    }
    const VoiceSettings& was = v.settings;
    const float gain = Mathf::Clamp01(s.volume);
    if (fresh || gain != Mathf::Clamp01(was.volume)) alSourcef(v.source, AL_GAIN, gain);
    // OpenAL takes no negative pitch; the audio system times a backwards clip as a forward one.
    const float pitch = std::fabs(s.pitch);
    if (fresh || pitch != std::fabs(was.pitch)) alSourcef(v.source, AL_PITCH, pitch);
    if (fresh || s.loop != was.loop) alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    if (fresh || (placed && s.direction != was.direction)) {
        const Vector3 at = placed ? s.direction : Vector3::zero();
        alSource3f(v.source, AL_POSITION, at.x, at.y, -at.z);  // OpenAL looks down -z
    }
    const bool holdingChanged = fresh || s.ignoresPause != was.ignoresPause;
    v.settings = s;
    return holdingChanged;
}

bool OpenAlBackend::Held(const Voice& v) const {
    return v.paused || (paused_ && !v.settings.ignoresPause);
}

void OpenAlBackend::PlayOrHold(const Voice& v) const {
    const ALint state = State(v.source);
    if (Held(v)) {
        if (state == AL_PLAYING) alSourcePause(v.source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(v.source);  // never a stopped one: that would start it again
    }
}

}  // namespace engine
