/*
 * Reads the header of a WAV file and makes a clip from it. ParseWav walks the chunks, takes the
 * format from `fmt `, and stops at `data`, noting where the samples begin and how many frames
 * there are. FromFile reads the bytes, runs the parser and puts the path before its error text;
 * Load offers the same to the asset system. Failures come back as an empty result with the reason
 * in `error`.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <vector>

#include "engine/audio/LittleEndian.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

// Compares exactly four bytes, so the caller must make sure that many are there.
bool Tag(const unsigned char* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// The "fmt " chunk: PCM or float samples, 1 to 8 channels, consistent sizes.
std::string ReadFmt(const unsigned char* p, uint32_t size, AudioClip::Format& f, int& blockAlign) {
    // The fields read below end at byte 16; the sub-format at byte 24 has its own size check.
    if (size < 16) return "fmt chunk too short (" + std::to_string(size) + " bytes)";
    uint16_t tag = Le16(p);
    if (tag != kPcm && tag != kFloat && tag != kExtensible)
        return "unsupported sample format " + std::to_string(tag) + " (PCM or float only)";
    // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format GUID.
    f.isFloat = tag == kFloat || (tag == kExtensible && size >= 26 && Le16(p + 24) == kFloat);
    f.channels = Le16(p + 2);
    f.sampleRate = static_cast<int>(Le32(p + 4));
    blockAlign = Le16(p + 12);
    f.bitsPerSample = Le16(p + 14);
    if (f.channels < 1 || f.channels > 8) return "bad channel count " + std::to_string(f.channels);
    // A rate too large for an int turns negative in the cast and is refused here too.
    if (f.sampleRate <= 0) return "bad sample rate " + std::to_string(f.sampleRate);
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 &&
        f.bitsPerSample != 32)
        return "bad sample size " + std::to_string(f.bitsPerSample) + " bits";
    // Stereo at 16 bits must give 2 * 16 / 8 = 4. The check also keeps the block size above zero,
    // which ParseWav relies on when it divides by it.
    if (blockAlign != f.channels * f.bitsPerSample / 8)
        return "block size " + std::to_string(blockAlign) +
               " does not match channels and sample size";
    return {};
}

}  // namespace

std::string AudioClip::name() const {
    return file_.stem().string();
}

double AudioClip::length() const {
    // A clip without a sample rate has length 0 instead of dividing by zero.
    return format_.sampleRate > 0 ? static_cast<double>(format_.frames) / format_.sampleRate : 0.0;
}

std::optional<AudioClip::Format> AudioClip::ParseWav(std::span<const unsigned char> bytes,
                                                     std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return std::nullopt;
    }
    Format f;
    int blockAlign = 0;
    bool haveFmt = false;
    // Goes on only while a whole chunk header, four bytes of tag and four of size, is left.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        uint32_t size = Le32(chunk + 4);
        // The declared size comes from the file, so it is held against the bytes really present
        // before a chunk's content is used.
        size_t available = bytes.size() - at - 8;
        if (Tag(chunk, "fmt ")) {
            if (size > available)
                error = "fmt chunk is cut short";
            else
                error = ReadFmt(chunk + 8, size, f, blockAlign);
            // ReadFmt's empty answer also clears any old text in `error`, so the same test in the
            // data branch sees only new errors.
            if (!error.empty()) return std::nullopt;
            haveFmt = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFmt)
                error = "data chunk before the fmt chunk";
            else if (size > available)
                error = "data chunk is cut short (" + std::to_string(size) + " bytes declared, " +
                        std::to_string(available) + " present)";
            if (!error.empty()) return std::nullopt;
            // Whole frames only: 1002 bytes at 4 per frame give 250, and the last 2 bytes are left
            // out.
            f.frames = size / blockAlign;
            f.blockAlign = blockAlign;
            // Counted from the start of the file, past the chunk header.
            f.dataOffset = at + 8;
            return f;
        }
        // Chunks are padded to an even size. In size_t: in 32 bits a size near 4 GiB
        // wraps the step to 0 and the walk never ends.
        at += 8 + size_t{size} + (size & 1);
    }
    // Reached when the chunks run out, or when a declared size leads past the end.
    error = haveFmt ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file,
                                               std::string& error) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    auto format = ParseWav(*bytes, error);
    if (!format) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    // The clip is given the path and the format, not the bytes, which are released on return.
    return std::make_shared<AudioClip>(file, *format);
}

std::shared_ptr<Asset> AudioClip::Load(Engine&, const std::filesystem::path& file,
                                       const std::string&, std::string& error) {
    return FromFile(file, error);
}

}  // namespace engine
