#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The water's own ripple picture: a seamless network of bright crests
/// (cellular noise), RGBA, `size` × `size`, the same for the same seed. Red
/// and green hold the crests' height, blue and alpha their slope along x and
/// y (0.5 where flat), which the water lights as the surface's relief.
std::vector<uint8_t> MakeRippleTexture(int size, uint32_t seed = 7);

}  // namespace engine
