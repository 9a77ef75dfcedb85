/*
 * Decodes a WAV file held in memory into interleaved float samples with one or two channels.
 * FromWav walks the chunks, takes the layout from the format chunk and returns at the first data
 * chunk, so the format has to come first. Sample converts each stored value on the way.
 */
#include "engine/render/PcmSound.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Eight-bit samples are unsigned around 128, so 0 gives -1 and 128 gives 0; the wider integers are
// signed, and 16-bit -32768 gives -1. Float samples pass through unscaled and unclamped.
float Sample(const unsigned char* p, int bits, bool isFloat) {
    switch (bits) {
        case 8:
            return (p[0] - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(Le16(p)) / 32768.0f;
        case 24: {
            // Shifted up and back down, so that bit 23 gives the sign.
            uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
            int32_t v = static_cast<int32_t>(u << 8) >> 8;
            return v / 8388608.0f;
        }
        default: {
            uint32_t u = Le32(p);
            if (isFloat) {
                float f;
                // Copying the bytes reads them as a float without breaking the aliasing rules.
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
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return std::nullopt;
    }
    int channels = 0, rate = 0, bits = 0, block = 0;
    bool isFloat = false;
    // The loop condition guarantees a whole eight-byte chunk header, which also keeps the
    // subtraction for the available bytes from going below zero.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        uint32_t size = Le32(chunk + 4);
        size_t available = bytes.size() - at - 8;
        // A format chunk that is too short or cut off is passed over like an unknown chunk,
        // leaving channels at 0 for the checks further down.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) {
            uint16_t tag = Le16(chunk + 8);
            channels = Le16(chunk + 10);
            rate = static_cast<int>(Le32(chunk + 12));
            block = Le16(chunk + 20);
            bits = Le16(chunk + 22);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format GUID.
            if (tag == 0xFFFE && size >= 26) tag = Le16(chunk + 32);
            isFloat = tag == 3;
            bool known = (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (isFloat && bits == 32);
            // The block test ties the frame size to the other fields: 16-bit stereo must give 2 *
            // 16 / 8 = 4. It also rules out a zero block, by which the frame count is divided. A
            // rate too large for int turns negative and is refused here.
            if (!known || channels < 1 || rate <= 0 || block != channels * bits / 8) {
                error = "unsupported sample format (" + std::to_string(bits) + "-bit, tag " +
                        std::to_string(tag) + ")";
                return std::nullopt;
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (channels == 0) {
                error = "data chunk before the fmt chunk";
                return std::nullopt;
            }
            PcmSound s;
            // Of more than two channels the first two are kept; the rest are stepped over, since
            // each frame starts a full block after the last.
            s.channels = channels > 1 ? 2 : 1;
            s.sampleRate = rate;
            // A stated size beyond the end of the file is cut to the bytes present, and a partial
            // last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
            size_t frames = std::min<size_t>(size, available) / block;
            s.samples.reserve(frames * s.channels);
            const int bytesPer = bits / 8;
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < s.channels; ++c)
                    s.samples.push_back(
                        Sample(chunk + 8 + f * block + c * bytesPer, bits, isFloat));
            return s;
        }
        at += 8 + size + (size & 1);
    }
    error = channels ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

}  // namespace engine
