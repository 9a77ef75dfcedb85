#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The seeded random generator; headless runs with one seed repeat exactly.
class Random {
  public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }
    /// An integer in [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(Next() % static_cast<uint32_t>(max - min));
    }
    /// A float in [min, max].
    float Range(float min, float max) { return min + (max - min) * value(); }
    /// A float in [0, 1].
    float value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }

  private:
    uint32_t Next() { return static_cast<uint32_t>(gen_()); }
    std::mt19937 gen_;
};

}  // namespace engine
