/*
 * Builds the list afresh on each call: a fixed table first, then keys composed by the StoreKeys
 * helpers from the level range, the craft numbers and the caller's scene names. The kind beside
 * each key has to match how the game uses that key, so a change of type elsewhere must be repeated
 * here.
 */
#include "game/state/KnownKeys.h"

#include "game/state/LevelUnlocks.h"
#include "game/state/StoreKeys.h"

namespace game::KnownKeys {

namespace {
using Kind = engine::SettingsStore::Kind;
namespace K = StoreKeys;
// Inclusive upper end of the craft loop, which starts at 1.
constexpr int kHighestCraftKey = 9;
}  // namespace

std::vector<KnownKey> All(const std::vector<std::string>& raceScenes) {
    // The kinds are not uniform: SoundStatus and Vibration are strings while Music is an integer,
    // so a kind cannot be inferred from a similar entry.
    std::vector<KnownKey> keys = {
        {K::LanguageSet, Kind::Int},
        {K::exit, Kind::Int},
        {K::PrivacyShow, Kind::Int},
        {K::PlayerName, Kind::String},
        {K::SetPlayerName, Kind::Int},
        {K::SoundStatus, Kind::String},
        {K::Vibration, Kind::String},
        {K::Steering, Kind::String},
        {K::CashDB, Kind::Int},
        {K::BoatTwoPurcahsed, Kind::Int},
        {K::BoatThreePurcahsed, Kind::Int},
        {K::PlayerVehicle, Kind::String},
        {K::PlyerMatSelDB, Kind::Int},
        {K::RaceTypeDb, Kind::Int},
        {K::LapNoDb, Kind::Int},
        {K::AiRacerNoDb, Kind::Int},
        {K::DifficultyDb, Kind::Int},
        {K::NosOff, Kind::Int},
        {K::Next, Kind::Int},
        {K::RemoteConfigCheck, Kind::Int},
        {K::TermsShown, Kind::Int},
        {K::userConsent, Kind::Int},
        {K::Currency, Kind::Int},
        {K::Score, Kind::Int},
        {K::levelslockAA, Kind::Int},
        {K::levelslockBB, Kind::Int},
        {K::selectcar, Kind::Int},
        {K::Music, Kind::Int},
        {K::Laps, Kind::Int},
        {K::Opponents, Kind::Int},
        {K::AiDifficulty, Kind::String},
        {K::RaceType, Kind::String},
        {K::AutoAcceleration, Kind::String},
        {K::MasterVolume, Kind::Float},
        {K::MobileControlType, Kind::String},
        // Markers the game only writes; a store may still hold anything under them.
        {K::RewardAdCallDB, Kind::Int},
        {K::LvlCompleteAdCallDB, Kind::Int},
        {K::LvlFailedAdCallDB, Kind::Int},
        {K::PauseAdCallDB, Kind::Int},
    };
    // Starts one above the first level, which therefore gets no unlock key: a range of 1 to 3
    // would give two keys per letter, for levels 2 and 3.
    for (char letter : LevelUnlocks::kLetters)
        for (int level = LevelUnlocks::kFirstLevel + 1; level <= LevelUnlocks::kLastLevel; ++level)
            keys.push_back({K::UnlockKey(letter, level), Kind::Int});
    for (int craft = 1; craft <= kHighestCraftKey; ++craft)
        keys.push_back({K::CarKey(craft), Kind::Int});
    // Each scene adds two keys, the best time as a string and as a float. An empty list adds none,
    // and a scene named twice is listed twice.
    for (const std::string& scene : raceScenes) {
        keys.push_back({K::BestTimeKey(scene), Kind::String});
        keys.push_back({K::BestTimeFloatKey(scene), Kind::Float});
    }
    return keys;
}

}  // namespace game::KnownKeys
