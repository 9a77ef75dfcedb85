#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/render/PcmSound.h"
#include "engine/render/SoundMixer.h"

namespace engine {

class Log;

/// Sound on the audio device through SDL: the audio system's voices mixed
/// by a SoundMixer in SDL's audio thread. Clips are decoded on first play and
/// kept. Without a usable sound card it plays on SDL's dummy driver, silently.
class SdlAudioBackend : public AudioBackend {
  public:
    /// Opens the default device, else the dummy one (saying why in the log);
    /// null with the reason when not even that opens.
    static std::unique_ptr<SdlAudioBackend> Open(Log& log, std::string& error);
    ~SdlAudioBackend() override;

    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice, bool paused) override;
    void SetListenerVolume(float volume) override;
    void SetPaused(bool paused) override;

    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }
    int outputRate() const { return mixer_->outputRate(); }
    /// Voices the device is still mixing.
    size_t voiceCount() const;

  private:
    explicit SdlAudioBackend(Log& log) : log_(log) {}
    std::shared_ptr<const PcmSound> Decode(const AudioClip& clip);
    static void Callback(void* self, uint8_t* stream, int bytes);

    Log& log_;
    uint32_t device_ = 0;
    std::string driver_;
    std::unique_ptr<SoundMixer> mixer_;
    std::map<std::filesystem::path, std::shared_ptr<const PcmSound>> sounds_;
};

}  // namespace engine
