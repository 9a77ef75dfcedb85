#include "engine/render/RippleTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<uint8_t> MakeRippleTexture(int size, uint32_t seed) {
    constexpr int kCells = 6;
    // One feature point per cell, placed by a small integer hash.
    auto hash = [seed](int x, int y, int k) {
        uint32_t h = seed * 747796405u + static_cast<uint32_t>(x) * 2891336453u +
                     static_cast<uint32_t>(y) * 1181783497u + static_cast<uint32_t>(k) * 277803737u;
        h ^= h >> 16;
        h *= 2246822519u;
        h ^= h >> 13;
        return (h & 0xFFFF) / 65535.0f;
    };
    std::vector<float> crest(static_cast<size_t>(size) * size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float x = (px + 0.5f) / size * kCells, y = (py + 0.5f) / size * kCells;
            int cx = static_cast<int>(x), cy = static_cast<int>(y);
            float f1 = 9, f2 = 9;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Cells wrap around, so the picture tiles without seams.
                    int gx = cx + dx, gy = cy + dy;
                    int wx = (gx + kCells) % kCells, wy = (gy + kCells) % kCells;
                    float fx = gx + hash(wx, wy, 0) - x, fy = gy + hash(wx, wy, 1) - y;
                    float d = std::sqrt(fx * fx + fy * fy);
                    if (d < f1) {
                        f2 = f1;
                        f1 = d;
                    } else if (d < f2) {
                        f2 = d;
                    }
                }
            float c = 1 - std::clamp((f2 - f1) * 2.2f, 0.0f, 1.0f);
            crest[static_cast<size_t>(py) * size + px] = 0.35f + 0.65f * c * c * c;
        }
    auto at = [&](int x, int y) {
        return crest[static_cast<size_t>((y + size) % size) * size + (x + size) % size];
    };
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // Blue and alpha: the crest's slope along x and y, 0.5 for flat; scaled by the size,
    // so the relief per repeat of the picture is the same at any size.
    const int w = std::max(1, size / 64);
    const float k = 0.5f / w * size / 256.0f * 4.0f;
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            uint8_t* p = &out[(static_cast<size_t>(py) * size + px) * 4];
            p[0] = p[1] = byte(at(px, py));
            // Taken across a few texels: the crests' sharp ridges become rounded swells.
            p[2] = byte(0.5f + (at(px + w, py) - at(px - w, py)) * k);
            p[3] = byte(0.5f + (at(px, py + w) - at(px, py - w)) * k);
        }
    return out;
}

}  // namespace engine
