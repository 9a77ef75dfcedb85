/*
 * Assembles small PNG files byte by byte and hands them to engine::Picture::Decode, checking the
 * order of the decoded rows, the handling of empty data chunks and the error text of refusals. Png
 * builds a whole file out of Chunk and Put32. The tests decode that file as it is, or cut and
 * splice it at fixed byte offsets, so they depend on the exact layout Png writes. Literal byte
 * strings supply further inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the highest byte first, the order PNG uses for its integers: 2 becomes 00 00 00 02.
void Put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length field counts the body alone, without length, type or checksum, so a chunk takes 12
// bytes more than its body and an empty one exactly 12. The type must have at least four
// characters, as four are copied whatever its length.
void Chunk(Bytes& out, const char* type, const Bytes& body) {
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, 0);  // the decoder does not check chunk CRCs
}

// An 8-bit RGB PNG of the given scanlines (filter byte included), stored uncompressed.
Bytes Png(uint32_t width, uint32_t height, const Bytes& scanlines) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32(ihdr, width);
    Put32(ihdr, height);
    // Bit depth 8 and colour type 2 (RGB), then compression, filter and interlace method, each 0.
    // With width and height this makes the 13 bytes of an IHDR body.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    // A stored block gives its length in 16 bits, so the scanlines must stay under 65536 bytes; a
    // 2 x 2 picture needs 2 * (1 + 2 * 3) = 14.
    const auto n = static_cast<uint16_t>(scanlines.size());
    // Two bytes of zlib header, then 01 for a final, stored block. The length and its complement
    // follow low byte first, unlike the integers of PNG itself: 14 gives 0E 00 F1 FF.
    Bytes z = {0x78,
               0x01,
               0x01,
               static_cast<unsigned char>(n),
               static_cast<unsigned char>(n >> 8),
               static_cast<unsigned char>(~n),
               static_cast<unsigned char>(~n >> 8)};
    z.insert(z.end(), scanlines.begin(), scanlines.end());
    // Adler-32 over the uncompressed bytes, which closes a zlib stream high byte first. Four zero
    // bytes leave a at 1 and bring b to 4, giving 00 04 00 01.
    uint32_t a = 1, b = 0;
    for (unsigned char c : scanlines) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

TEST(PictureTest, DecodesToRgbaRowsBottomUp) {
    // Top row red, green; bottom row blue, white.
    const Bytes rows = {0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    std::string error;
    auto p = engine::Picture::Decode(Png(2, 2, rows), error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    // Blue and white lead because the bottom row comes first. The file has three channels, so the
    // alpha of 255 is filled in by the decoding.
    const std::vector<uint8_t> expected = {0,   0, 255, 255, 255, 255, 255, 255,
                                           255, 0, 0,   255, 0,   255, 0,   255};
    EXPECT_EQ(p->rgba, expected);
}

// Empty data chunks carry no pixels (the decoder underneath once did undefined pointer
// arithmetic on them, found by fuzzing): the picture is the same with or without them.
TEST(PictureTest, EmptyDataChunksChangeNothing) {
    const Bytes rows = {0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    const Bytes plain = Png(2, 2, rows);
    // The signature takes 8 bytes and the IHDR chunk 12 + 13 = 25, hence 33.
    Bytes withEmpty(plain.begin(), plain.begin() + 33);  // signature and header
    Chunk(withEmpty, "IDAT", {});
    // The last 12 bytes are the IEND chunk. They are left out here and written again below, so
    // that the second empty IDAT directly follows the real one; PNG wants its IDAT chunks
    // consecutive.
    withEmpty.insert(withEmpty.end(), plain.begin() + 33, plain.end() - 12);
    Chunk(withEmpty, "IDAT", {});
    Chunk(withEmpty, "IEND", {});
    std::string error;
    auto a = engine::Picture::Decode(plain, error);
    auto b = engine::Picture::Decode(withEmpty, error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(a->rgba, b->rgba);

    const char found[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
        "\x00\x03\x08\x06\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x49\x44\x41\x54\x78\x9c\x2d"
        "\x33\x00\x00\x00\x00\x2a\x00\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04"
        "\x00\x00\x00\x03\x08\x04\x00\x00\x00\x1e\xfd\x66\x4d\x04\x00\x00\x00\x24\x49\x44\x41\x54"
        "\x78\x9c\x63\x04\x30\x4a\x99\x76\xe2\x97\xc5\x4e\x1c\x5b\x88\x83\xaa\x3b\x7c\x0e\x45\x0c"
        "\x1a\x51\x3d\xfb\xf7\xf4\x45\x4e\x44";
    // The same, as the last chunk of the file with its checksum cut off.
    const char foundAtTheEnd[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
        "\x00\x03\x08\x06\x00\x00\x00\xb4\xf4\xae\xc6\x00\x00\x00\x3e\x33\x44\x41\x54\x78\x9c\x2d"
        "\x31\xc0\x00\x00\x00\x00\x00\x00\x00\xc8\xfa\x56\x5e\x90\xc2\xf4\x26\x58\x8a\xbc\xee\x00"
        "\x14\x46\x78\xaa\xdc\x0e\x40\x72\xa4\xd6\x08\x3a\x6c\x9e\xd0\x02\x00\x28\x5a\x8c\xbe\xf0"
        "\x22\x54\x86\xb8\xea\x1c\x4e\x80\xb2\xe4\x16\x49\x31\x17\x11\xa1\x82\xd0\x54\x00\x00\x00"
        "\x00\x49\x44\x41\x54\x82";
    // The arrays hold zero bytes, so their length must come from sizeof, less one for the
    // terminator the compiler adds.
    const Bytes inputs[] = {Bytes(found, found + sizeof found - 1),
                            Bytes(foundAtTheEnd, foundAtTheEnd + sizeof foundAtTheEnd - 1)};
    // The sizes guard against a byte lost or added when the literals are edited.
    ASSERT_EQ(inputs[0].size(), 119u);
    ASSERT_EQ(inputs[1].size(), 116u);
    for (const Bytes& input : inputs) {
        auto p = engine::Picture::Decode(input, error);
        // Decoding or refusing are both accepted for these inputs. If a picture does come back,
        // its buffer must match its own dimensions at four bytes a pixel.
        if (p) {
            EXPECT_EQ(p->rgba.size(), size_t(p->width) * p->height * 4);
        }
    }
}

// Every refusal says why: a picture that cannot be drawn is logged with its reason.
TEST(PictureTest, RefusesWhatItCannotDecodeWithAReason) {
    const Bytes good = Png(2, 2, {0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255});
    // Found by fuzzing: a scanline stream the decoder gives up on without a reason of its own.
    const char silent[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
        "\x00\x03\x08\x02\x00\x00\x00\x3b\x96\x39\x91\x00\x00\x00\x30\x49\x44\x41\x54\x78\x9c\x63"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x60\x30\x4a\x99\x76\xe2\x97\x4e\xdc"
        "\x84\x43\x5f\xd6\x18\x44\xdc\x2a\x56\xdd\xe1\x73\x28\x5a\x72\x8d\xc3\x8a\x41\x23\xaa\x67"
        "\xdf\xdc\xa5\x90\xb6\x1d\xaf\x64\xfc\x00\x3d\xfe\x10\x7d\x12\x28\xa1\x2c\x00\x00\x00\x00"
        "\x49\x45\x4e\x44\xae\x42\x60\x82";
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;  // part of the error, or "" for any
    };
    // The oversized headers come with four bytes of scanlines, so the test needs no large data.
    // The 1 x 9000 case has few pixels in total and shows that the limit applies to a single side,
    // not just to the area.
    const Case cases[] = {
        {"nothing", {}, ""},
        {"a text file", Bytes{'h', 'e', 'l', 'l', 'o'}, ""},
        {"cut after the header", Bytes(good.begin(), good.begin() + 33), ""},
        {"cut inside the pixels", Bytes(good.begin(), good.end() - 20), ""},
        {"a header claiming 100000 x 100000", Png(100000, 100000, {0, 0, 0, 0}), ""},
        {"a header claiming 10000 x 10000", Png(10000, 10000, {0, 0, 0, 0}), "at most 8192"},
        {"a header claiming 1 x 9000", Png(1, 9000, {0, 0, 0, 0}), "at most 8192"},
        {"a stream the decoder drops silently", Bytes(silent, silent + sizeof silent - 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(engine::Picture::Decode(c.bytes, error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
