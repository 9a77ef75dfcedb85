#pragma once
#include <cstdint>
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace game {

/// What one finishing position pays: reward currency and store keys to unlock.
struct RaceRewards {
    int32_t currency = 0;
    std::string vehicleUnlock;
    std::string trackUnlock;

    static void Describe(engine::TypeBuilder<RaceRewards>& c);
};

}  // namespace game
