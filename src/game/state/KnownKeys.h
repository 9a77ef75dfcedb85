#pragma once
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

/// Every settings-store key of the game, with the kind it reads (or writes) it as: what
/// a damaged or foreign store can feed it.
namespace game::KnownKeys {

/// One key and the kind the game uses it with.
struct KnownKey {
    std::string key;
    engine::SettingsStore::Kind kind;
};

/// The fixed keys, then the composed ones: the unlock keys of every difficulty and
/// level, "car1" to "car9", and the best-time pair of each of `raceScenes`.
std::vector<KnownKey> All(const std::vector<std::string>& raceScenes);

}  // namespace game::KnownKeys
