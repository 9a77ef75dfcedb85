/*
 * Checks how stored race preferences are copied into the race manager: absent keys leave its
 * settings alone, valid ones replace them and are logged, and unknown texts are ignored. Most of
 * the work is a direct call to the loader against a manager published by hand. The last test
 * instead lets the manager trigger the loading as it wakes, and then runs on to the start of the
 * race.
 */
#include "RaceManagerFixture.h"
#include "game/race/DataLoader.h"
#include "game/state/StoreKeys.h"

namespace racemanagertest {
namespace {

namespace K = game::StoreKeys;

// The loader writes into the race manager's instance; the manager's own
// set-up does not run here (its object stays inactive).
class DataLoaderTest : public RaceManagerTest {
  protected:
    void SetUp() override {
        Build();
        // Set by hand because the inactive manager does not publish itself, and the loader writes
        // through this pointer.
        RaceManager::instance = manager;
        loader = engine->scene().CreateObject("Prefs")->AddComponent<DataLoader>();
        // Drops the lines logged during set-up, so the log checks see only what the loader writes.
        engine->log().Clear();
    }
    DataLoader* loader = nullptr;
};

TEST_F(DataLoaderTest, NoKeysChangeNothingAndLogNothing) {
    loader->LoadRacePreferences();
    EXPECT_TRUE(engine->log().lines().empty());
    EXPECT_EQ(manager->playerCar, playerTemplate);
    EXPECT_EQ(manager->playerName, "You");
    EXPECT_EQ(manager->totalLaps, 3);
    EXPECT_EQ(manager->totalRacers, 4);
    EXPECT_EQ(manager->aiDifficulty, AiDifficulty::Easy);
    EXPECT_EQ(manager->_raceType, RaceType::Circuit);
}

TEST_F(DataLoaderTest, StoredPreferencesReachTheRaceManager) {
    store().SetString(K::PlayerVehicle, "Speeder");
    store().SetString(K::PlayerName, "Rilo");
    store().SetInt(K::Laps, 6);
    // Opponents leave out the player, so 3 stored gives 4 racers. That equals the default, so the
    // log line "Loading Racers : 4" is what shows the key was read.
    store().SetInt(K::Opponents, 3);
    store().SetString(K::AiDifficulty, "Medium");
    store().SetString(K::RaceType, "Elimination");
    loader->LoadRacePreferences();
    ASSERT_NE(manager->playerCar, nullptr);
    EXPECT_EQ(manager->playerCar->prototype().name(), "Speeder");
    EXPECT_EQ(manager->playerName, "Rilo");
    EXPECT_EQ(manager->totalLaps, 6);
    EXPECT_EQ(manager->totalRacers, 4);
    // The stored text is "Medium", but the enum value and the logged name are spelled Meduim. The
    // two spellings have to stay mapped to each other.
    EXPECT_EQ(manager->aiDifficulty, AiDifficulty::Meduim);
    EXPECT_EQ(manager->_raceType, RaceType::Elimination);
    for (const char* line :
         {"Loading Player Vehicle : Speeder", "Loading Laps : 6", "Loading Racers : 4",
          "Loading AI Difficulty : Meduim", "Loading Race Type : Elimination"})
        EXPECT_EQ(LogCount(line), 1) << line;
}

TEST_F(DataLoaderTest, UnknownOrEmptyTextsAreIgnored) {
    store().SetString(K::PlayerName, "");
    // Differs from the accepted "Medium" only in case, and so must leave the difficulty at Easy.
    store().SetString(K::AiDifficulty, "medium");
    store().SetString(K::RaceType, "");
    loader->LoadRacePreferences();
    EXPECT_EQ(manager->playerName, "You");
    EXPECT_EQ(manager->aiDifficulty, AiDifficulty::Easy);
    EXPECT_EQ(LogCount("Race type was not loaded"), 1);
    EXPECT_FALSE(LogHas("Loading AI Difficulty"));

    store().SetString(K::RaceType, "lapKnockout");  // names are compared exactly
    loader->LoadRacePreferences();
    EXPECT_EQ(manager->_raceType, RaceType::Circuit);
    EXPECT_FALSE(LogHas("Loading Race Type"));
}

TEST_F(DataLoaderTest, AVehicleNameWithoutATemplateKeepsTheScenesCraftAndTheRaceStarts) {
    store().SetString(K::PlayerVehicle, "NoSuchBoat");
    // Makes the manager request the loading itself during start-up, in place of the direct call
    // used above.
    manager->loadRacePreferences = true;
    RaceManager::instance = nullptr;  // the manager publishes itself when it wakes
    // The loader sits before the manager in the scene, as a scene file would have it.
    Begin();
    // The requested name is logged even though no template matches it, so this line does not prove
    // that the craft changed.
    EXPECT_EQ(LogCount("Loading Player Vehicle : NoSuchBoat"), 1);
    EXPECT_EQ(manager->playerCar, playerTemplate);
    EXPECT_FALSE(LogHas("Please add a player vehicle!"));
    EXPECT_NE(Player(), nullptr);
    EXPECT_TRUE(RunUntilStarted());
}

}  // namespace
}  // namespace racemanagertest
