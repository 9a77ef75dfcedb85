#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The water's own ripple picture: a seamless network of bright crests
/// (cellular noise), RGBA, `size` × `size`, the same for the same seed.
std::vector<uint8_t> MakeRippleTexture(int size, uint32_t seed = 7);

}  // namespace engine
