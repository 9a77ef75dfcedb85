#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A clip's samples as floats in -1..1, one or two channels interleaved.
struct PcmSound {
    int channels = 1;
    int sampleRate = 22050;
    std::vector<float> samples;

    int64_t frames() const {
        return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0;
    }
    /// One channel's sample at a frame (the first two channels only; mono feeds both).
    float At(int64_t frame, int channel) const {
        return samples[static_cast<size_t>(frame) * channels + (channels > 1 ? channel : 0)];
    }

    /// Decodes a WAV file's bytes: 8, 16, 24 or 32-bit PCM or 32-bit float; past
    /// two channels only the first two are kept. Nullopt with the reason.
    static std::optional<PcmSound> FromWav(std::span<const unsigned char> bytes,
                                           std::string& error);
};

}  // namespace engine
