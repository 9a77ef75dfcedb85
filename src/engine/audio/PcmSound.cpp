/*
 * Decodes WAV bytes in memory into interleaved floats, taking the layout from AudioClip's parser
 * and scaling integer samples by their width's full range.
 */
#include "engine/audio/PcmSound.h"

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LittleEndian.h"

namespace engine {
namespace {

float Sample(const unsigned char* p, int bits, bool isFloat) {
    switch (bits) {
        case 8:
            // Eight-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            return (p[0] - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(Le16(p)) / 32768.0f;
        case 24: {
            // Shifted up and back down, so that bit 23 gives the sign.
            uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
            // Bytes FF FF FF become 0xFFFFFF00 and shift back to -1, not 16777215.
            int32_t v = static_cast<int32_t>(u << 8) >> 8;
            return v / 8388608.0f;
        }
        default: {
            uint32_t u = Le32(p);
            if (isFloat) {
                float f;
                std::memcpy(&f, &u, sizeof f);
                return f;
            }
            return static_cast<int32_t>(u) / 2147483648.0f;
        }
    }
}

}  // namespace

std::optional<PcmSound> PcmSound::FromWav(std::span<const unsigned char> bytes,
                                          std::string& error) {
    auto f = AudioClip::ParseWav(bytes, error);
    if (!f) return std::nullopt;
    // Sample looks at isFloat only for 32 bits, so another float width would be decoded as
    // integers.
    if (f->isFloat && f->bitsPerSample != 32) {
        error = "unsupported sample format (" + std::to_string(f->bitsPerSample) + "-bit float)";
        return std::nullopt;
    }
    PcmSound s;
    s.channels = f->channels > 1 ? 2 : 1;
    s.sampleRate = f->sampleRate;
    s.samples.reserve(static_cast<size_t>(f->frames) * s.channels);
    const int bytesPer = f->bitsPerSample / 8;
    const unsigned char* data = bytes.data() + f->dataOffset;
    // Stepping by blockAlign skips the dropped channels: in 6-channel 16-bit data, frame 2,
    // channel 1 starts at byte 2 * 12 + 2 = 26.
    for (int64_t i = 0; i < f->frames; ++i)
        for (int c = 0; c < s.channels; ++c)
            s.samples.push_back(Sample(data + i * f->blockAlign + c * bytesPer, f->bitsPerSample,
                                       f->isFloat));
    return s;
}

}  // namespace engine
