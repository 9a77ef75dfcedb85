/*
 * Reads just the first bytes of a PNG, to check its signature or find its pixel size, and never
 * decodes the picture. Load looks at the signature alone; the size is read when fileSize first
 * needs it and then kept, and uvRect uses it to turn an atlas rectangle into texture fractions.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const unsigned char* p) {
    // Each byte is widened to unsigned before shifting, since a high byte of 128 or more shifted
    // by 24 would not fit a signed int.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads up to `n` leading bytes; the count read tells a short file apart.
size_t ReadHead(const std::filesystem::path& file, unsigned char* out, size_t n, bool& opened) {
    std::ifstream in(file, std::ios::binary);
    opened = static_cast<bool>(in);
    if (!opened) return 0;
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount());
}

}  // namespace

Vector2 Sprite::fileSize() const {
    // A failed read is stored as a zero size, so the file is not tried again by this sprite.
    if (!size_) {
        std::string ignored;
        size_ = ReadPngSize(file_, ignored).value_or(Vector2{});
    }
    return *size_;
}

Vector2 Sprite::size() const {
    // An atlas sprite knows its size from its rectangle, without touching the file.
    return pixels_ ? pixels_->size() : fileSize();
}

Rect Sprite::uvRect() const {
    const Vector2 whole = fileSize();
    // An unreadable header gives a zero size; returning the full texture here avoids dividing by
    // it.
    if (!pixels_ || whole.x <= 0 || whole.y <= 0) return {0, 0, 1, 1};
    const Rect& p = *pixels_;
    // Rows count down from the top in the file and up from the bottom in the texture.
    return {p.x / whole.x, 1 - (p.y + p.height) / whole.y, p.width / whole.x, p.height / whole.y};
}

std::optional<Vector2> Sprite::ReadPngSize(const std::filesystem::path& file, std::string& error) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    unsigned char head[24] = {};
    bool opened = false;
    size_t n = ReadHead(file, head, sizeof head, opened);
    if (!opened) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    if (n < kPngSignature.size() ||
        std::memcmp(head, kPngSignature.data(), kPngSignature.size()) != 0) {
        error = file.string() + ": not a PNG file (bad signature)";
        return std::nullopt;
    }
    // Eight signature bytes and a four-byte length put the chunk name at offset 12, the width at
    // 16 and the height at 20, hence the 24 bytes needed.
    if (n < sizeof head || std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = file.string() + ": PNG file without an IHDR header";
        return std::nullopt;
    }
    return Vector2{static_cast<float>(BigEndian32(head + 16)),
                   static_cast<float>(BigEndian32(head + 20))};
}

std::shared_ptr<Asset> Sprite::Load(Engine&, const std::filesystem::path& file, const std::string&,
                                    std::string& error) {
    unsigned char head[8] = {};
    bool opened = false;
    size_t n = ReadHead(file, head, sizeof head, opened);
    if (!opened) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    if (n < sizeof head || std::memcmp(head, kPngSignature.data(), sizeof head) != 0) {
        error = file.string() + ": not a PNG file (bad signature)";
        return nullptr;
    }
    return std::make_shared<Sprite>(file);
}

}  // namespace engine
