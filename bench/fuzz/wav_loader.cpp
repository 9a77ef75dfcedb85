// The WAV reader and decoder on any bytes: a format and samples that lie inside
// the file, or a reason.
#include <cmath>

#include "FuzzGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmSound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes = fuzz::Bytes(data, size);
    std::string error;
    auto format = engine::AudioClip::ParseWav(bytes, error);
    if (format) {
        const uint64_t end = format->dataOffset + uint64_t(format->frames) * format->blockAlign;
        if (end > size || format->frames < 0) __builtin_trap();  // samples past the file
    } else if (error.empty()) {
        __builtin_trap();
    }
    error.clear();
    auto pcm = engine::PcmSound::FromWav(bytes, error);
    if (pcm && pcm->frames() > 0) {
        volatile float sum = 0;
        for (int64_t i = 0; i < pcm->frames(); i += 97) sum = sum + pcm->At(i, 1);
    }
    return 0;
}
