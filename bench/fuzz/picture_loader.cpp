// The picture decoder on any bytes: RGBA pixels of the size it reports, or a reason.
#include "FuzzGame.h"
#include "engine/render/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto picture = engine::Picture::Decode(fuzz::Bytes(data, size), error);
    if (picture) {
        if (picture->width <= 0 || picture->height <= 0 ||
            picture->rgba.size() != size_t(picture->width) * picture->height * 4)
            __builtin_trap();
        volatile uint8_t last = picture->rgba.back();
        (void)last;
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
