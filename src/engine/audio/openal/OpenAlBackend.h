#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;
class Log;

/// Sound on the sound device through OpenAL Soft: one OpenAL source per
/// voice, its gain, speed, looping and holding as the audio system says.
/// A 2-D voice plays its clip's channels straight to the left and right
/// outputs (a mono clip on both, at full level); a placed voice plays a mono
/// copy of the clip, panned by OpenAL from the direction the audio system
/// gives. OpenAL's own distance model and Doppler are off: the audio system
/// has folded both into the gain and the speed. Clips are decoded on first
/// play and kept. OpenAL's output limiter turns the mix down rather than let
/// voices that add up past full scale clip.
class OpenAlBackend : public AudioBackend {
  public:
    /// Puts a windowed engine's sound on the sound device named `device` (an
    /// OpenAL output name; empty: the default one). A headless engine opens
    /// none; when none opens, the engine keeps its silent backend and the log
    /// says so once. True when sound goes to a device.
    static bool Attach(Engine& engine, const std::string& device = {});
    /// Opens an output device; null with the reason.
    static std::unique_ptr<OpenAlBackend> Open(Log& log, const std::string& device,
                                               std::string& error);
    /// A device that mixes only when asked (Render): stereo float frames at
    /// `rate`, without head-related filtering, for checking what is heard.
    static std::unique_ptr<OpenAlBackend> OpenLoopback(Log& log, int rate, std::string& error);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice, bool paused) override;
    void SetListenerVolume(float volume) override;
    void SetPaused(bool paused) override;

    /// Mixes the next `frames` frames of a loopback device into `out`
    /// (left, right interleaved); silence for a real device, which mixes by itself.
    void Render(float* out, int frames);
    /// The output's name as OpenAL gives it.
    const std::string& deviceName() const { return deviceName_; }
    /// Voices still sounding or held (not finished, not stopped).
    size_t voiceCount() const;

  private:
    struct Device;
    struct Sound {
        unsigned mono = 0, stereo = 0;  // OpenAL buffers; both 0 when the clip is unreadable
    };
    struct Voice {
        unsigned source = 0;
        Sound sound;
        VoiceSettings settings;
        bool placed = false;  // playing the mono copy, panned
        bool paused = false;
    };

    OpenAlBackend(Log& log, std::unique_ptr<Device> device);
    static std::unique_ptr<OpenAlBackend> Start(Log& log, std::unique_ptr<Device> device);
    void MakeCurrent() const;
    const Sound* Decode(const AudioClip& clip);
    /// Gives the source the clip's mono or stereo copy, keeping its place in the clip.
    void UseBuffer(Voice& v, bool placed);
    /// Sends the settings (all of them when `fresh`, else what changed); true when the
    /// voice may have to start or hold anew.
    bool Apply(Voice& v, const VoiceSettings& s, bool fresh);
    /// Plays or holds the source as the voice's pause and the global one say.
    void PlayOrHold(const Voice& v) const;
    bool Held(const Voice& v) const;

    Log& log_;
    std::unique_ptr<Device> device_;
    std::string deviceName_;
    std::map<VoiceId, Voice> voices_;
    std::map<std::filesystem::path, Sound> sounds_;
    bool paused_ = false;
    bool reportedNoSource_ = false;
};

}  // namespace engine
