#pragma once
#include <cstddef>
#include <cstdint>

namespace app {

/// FNV-1a over a race's outcome, so two runs can be told apart by one number
/// (the same seed gives the same race, in process or not).
class ResultHash {
  public:
    void Add(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void Add(float v) { Add(&v, sizeof v); }
    void Add(int32_t v) { Add(&v, sizeof v); }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace app
