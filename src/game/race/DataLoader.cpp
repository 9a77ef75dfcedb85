/*
 * Copies the stored race choices into the scene's RaceManager. Each setting is handled on its own:
 * a missing key leaves the manager's value as the scene has it, and a failed craft lookup does not
 * stop the later settings. Difficulty and race type are stored as texts and translated through the
 * two tables. The call has to come before the race reads these values.
 */
#include "game/race/DataLoader.h"

#include <array>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/Template.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceRules.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

// The texts are compared exactly, including case, so they must match what is stored under the race
// type key.
constexpr std::array<std::pair<const char*, RaceType>, 7> kRaceTypes{{
    {"Circuit", RaceType::Circuit},
    {"LapKnockout", RaceType::LapKnockout},
    {"TimeTrial", RaceType::TimeTrial},
    {"SpeedTrap", RaceType::SpeedTrap},
    {"Checkpoints", RaceType::Checkpoints},
    {"Elimination", RaceType::Elimination},
    {"Drift", RaceType::Drift},
}};

// The stored difficulty texts and the names the log shows for them.
constexpr std::array<std::tuple<const char*, AiDifficulty, const char*>, 3> kDifficulties{{
    {"Easy", AiDifficulty::Easy, "Easy"},
    {"Medium", AiDifficulty::Meduim, "Meduim"},
    {"Hard", AiDifficulty::Hard, "Hard"},
}};

}  // namespace

void DataLoader::LoadRacePreferences() {
    RaceManager* race = RaceManager::instance;
    // Without a manager there is nowhere to put the values, so nothing is read or logged.
    if (!race) return;
    engine::SettingsStore& s = store();
    if (s.HasKey(StoreKeys::PlayerVehicle)) {
        const std::string name = s.GetString(StoreKeys::PlayerVehicle);
        log().Info("Loading Player Vehicle : " + name);
        std::string error;
        // The cast gives null for an asset that is not a template, which then counts as not found.
        // No separator is added between ResourceFolder and the name, so the folder text has to end
        // with its own '/'.
        auto craft = std::dynamic_pointer_cast<engine::Template>(engine().resources().LoadAsset(
            typeid(engine::Template), "resources/" + ResourceFolder + name, error));
        // A name without a template keeps the scene's own craft, so the race still starts.
        if (craft)
            race->playerCar = craft;
        else
            log().Warning("Player vehicle '" + name + "' not found in " + ResourceFolder +
                          ": racing the scene's player vehicle.");
    }
    if (s.HasKey(StoreKeys::PlayerName)) {
        std::string name = s.GetString(StoreKeys::PlayerName);
        // An empty stored name counts as none and keeps the manager's name.
        if (!name.empty()) race->playerName = std::move(name);
    }
    if (s.HasKey(StoreKeys::Laps)) {
        const int32_t laps = s.GetInt(StoreKeys::Laps);
        log().Info("Loading Laps : " + std::to_string(laps));
        race->totalLaps = laps;
    }
    if (s.HasKey(StoreKeys::Opponents)) {
        // The store counts opponents and the manager counts all racers: 3 stored opponents make 4.
        // The saturating add keeps the largest stored number from overflowing.
        const int32_t racers = RaceRules::AddSaturated(s.GetInt(StoreKeys::Opponents), 1);
        log().Info("Loading Racers : " + std::to_string(racers));
        race->totalRacers = racers;
    }
    if (s.HasKey(StoreKeys::AiDifficulty)) {
        const std::string stored = s.GetString(StoreKeys::AiDifficulty);
        // The texts differ from each other, so at most one entry matches; an unknown text changes
        // nothing and logs nothing.
        for (const auto& [text, difficulty, shown] : kDifficulties)
            if (stored == text) {
                race->aiDifficulty = difficulty;
                log().Info(std::string("Loading AI Difficulty : ") + shown);
            }
    }
    if (s.HasKey(StoreKeys::RaceType)) {
        const std::string stored = s.GetString(StoreKeys::RaceType);
        // An empty text matches no entry, so the race type stays as it was; a non-empty unknown
        // text does the same without a log line.
        if (stored.empty()) log().Info("Race type was not loaded");
        for (const auto& [text, type] : kRaceTypes)
            if (stored == text) {
                race->_raceType = type;
                log().Info("Loading Race Type : " + stored);
            }
    }
}

void DataLoader::Describe(engine::TypeBuilder<DataLoader>& c) {
    c.FIELD(player).FIELD(ResourceFolder).METHOD(LoadRacePreferences);
}

}  // namespace game
