/*
 * Turns UTF-8 bytes into code points in one pass. Malformed input never fails: it yields U+FFFD
 * and moves on by a single byte, so decoding picks up again at the next valid lead byte.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // True when the last continuation byte would lie past the end: three bytes left are enough
        // for extra = 2, two are not.
        bool cutShort = extra > 0 && i + extra >= text.size();
        if (extra < 0 || cutShort) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: 0xC3 & 0x1F is 3, and a following 0xA9 makes it
        // 0xE9.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms and surrogates are as malformed as a broken sequence.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace engine
