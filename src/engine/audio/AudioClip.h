#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/Asset.h"

namespace engine {

class Engine;

/// A sound clip from a WAV file: its format and length. The samples stay in
/// the file for the audio device to read; the headless model needs none.
class AudioClip : public Asset {
  public:
    /// What the RIFF header says.
    struct Format {
        int channels = 1;
        int sampleRate = 44100;
        int bitsPerSample = 16;
        int64_t frames = 0;  // samples per channel
        bool isFloat = false;
        int blockAlign = 2;     // bytes per frame
        size_t dataOffset = 0;  // where the samples start in the file
    };

    AudioClip(std::filesystem::path file, Format format)
        : file_(std::move(file)), format_(format) {}

    const std::filesystem::path& file() const { return file_; }
    const Format& format() const { return format_; }
    /// The file name without folder and extension ("btn_click"): how records name it.
    std::string name() const;
    /// Length in seconds at normal pitch.
    double length() const;

    /// Reads a WAV file's format; nullopt with the reason in `error` when it is malformed.
    static std::optional<Format> ParseWav(std::span<const unsigned char> bytes, std::string& error);
    /// A clip from a WAV file, or null with the reason (naming the file) in `error`.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file,
                                               std::string& error);
    /// The WAV loader for Resources.
    static std::shared_ptr<Asset> Load(Engine& engine, const std::filesystem::path& file,
                                       const std::string& name, std::string& error);

  private:
    std::filesystem::path file_;
    Format format_;
};

}  // namespace engine
