#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/StoreKeys.h"

namespace {

using namespace game::LevelUnlocks;
using game::StoreKeys::UnlockKey;

struct WinCase {
    int difficulty;
    int buildIndex;
    std::optional<std::string> key;
};

// The whole unlock rule in one table: letter by difficulty, level by
// build index, and every index that writes nothing.
const WinCase kWinCases[] = {
    {0, 1, "EUnlockedLevel2"},
    {0, 2, "EUnlockedLevel3"},
    {0, 3, "EUnlockedLevel4"},
    {0, 4, "EUnlockedLevel5"},
    {0, 5, "EUnlockedLevel6"},
    {0, 6, "EUnlockedLevel7"},
    {0, 7, "EUnlockedLevel9"},
    {0, 8, std::nullopt},
    {0, 9, "EUnlockedLevel10"},
    {0, 10, "EUnlockedLevel11"},
    {0, 11, "EUnlockedLevel12"},
    {0, 12, std::nullopt},
    {1, 1, "MUnlockedLevel2"},
    {1, 3, "MUnlockedLevel4"},
    {1, 7, "MUnlockedLevel9"},
    {1, 8, std::nullopt},
    {1, 11, "MUnlockedLevel12"},
    {1, 12, std::nullopt},
    {2, 1, "HUnlockedLevel2"},
    {2, 6, "HUnlockedLevel7"},
    {2, 7, "HUnlockedLevel9"},
    {2, 9, "HUnlockedLevel10"},
    {2, 8, std::nullopt},
    {2, 12, std::nullopt},
    // Indices outside the race scenes: the menu (0), unknown scenes, -1 for
    // a scene outside the builds.
    {0, 0, std::nullopt},
    {1, 13, std::nullopt},
    {2, -1, std::nullopt},
    {0, 100, std::nullopt},
    // Difficulties outside 0..2 write no key at all.
    {3, 1, std::nullopt},
    {-1, 3, std::nullopt},
    {7, 7, std::nullopt},
};

TEST(LevelUnlocks, WinTable) {
    for (const WinCase& c : kWinCases) {
        EXPECT_EQ(UnlockKeyForWin(c.difficulty, c.buildIndex), c.key)
            << "difficulty " << c.difficulty << ", build index " << c.buildIndex;
    }
}

TEST(LevelUnlocks, LettersAndLevels) {
    EXPECT_EQ(DifficultyLetter(0), 'E');
    EXPECT_EQ(DifficultyLetter(1), 'M');
    EXPECT_EQ(DifficultyLetter(2), 'H');
    EXPECT_EQ(DifficultyLetter(3), std::nullopt);
    EXPECT_EQ(DifficultyLetter(-1), std::nullopt);
    EXPECT_EQ(LevelOpenedByWin(7), 9);
    EXPECT_EQ(LevelOpenedByWin(8), std::nullopt);
    // No win ever opens level 8.
    for (int index = -5; index <= 20; ++index) EXPECT_NE(LevelOpenedByWin(index), 8) << index;
}

class LevelUnlocksStore : public ::testing::Test {
  protected:
    LevelUnlocksStore() : store_(log_) { store_.OpenInMemory(); }
    void UnlockCounted(char letter) {
        for (int level : kCountedLevels) store_.SetInt(UnlockKey(letter, level), 1);
    }
    engine::Log log_;
    engine::SettingsStore store_;
};

TEST_F(LevelUnlocksStore, FreshStoreHasOnlyLevelOne) {
    for (char letter : kLetters) {
        EXPECT_TRUE(IsLevelUnlocked(store_, letter, 1));
        for (int level = 2; level <= 12; ++level)
            EXPECT_FALSE(IsLevelUnlocked(store_, letter, level)) << letter << level;
        EXPECT_FALSE(AllLevelsUnlocked(store_, letter));
    }
    EXPECT_FALSE(AllLevelsUnlocked(store_));
}

TEST_F(LevelUnlocksStore, OnlyExactlyOneUnlocks) {
    store_.SetInt("EUnlockedLevel2", 1);
    store_.SetInt("EUnlockedLevel3", 2);
    store_.SetInt("EUnlockedLevel4", -1);
    store_.SetString("EUnlockedLevel5", "1");  // another kind reads as 0
    store_.SetFloat("EUnlockedLevel6", 1.0f);
    EXPECT_TRUE(IsLevelUnlocked(store_, 'E', 2));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'E', 3));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'E', 4));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'E', 5));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'E', 6));
    // Each difficulty has its own keys.
    EXPECT_FALSE(IsLevelUnlocked(store_, 'M', 2));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'H', 2));
}

TEST_F(LevelUnlocksStore, LockTestOnValues) {
    EXPECT_TRUE(IsUnlockedValue(1, 0));
    EXPECT_TRUE(IsUnlockedValue(1, 2));
    EXPECT_TRUE(IsUnlockedValue(12, 1));
    EXPECT_FALSE(IsUnlockedValue(12, 2));
    EXPECT_FALSE(IsUnlockedValue(2, 0));
    EXPECT_FALSE(IsUnlockedValue(0, 1));   // no such level
    EXPECT_FALSE(IsUnlockedValue(13, 1));  // no such level
}

TEST_F(LevelUnlocksStore, WinningLevelSevenOpensNineAndEightStaysLocked) {
    std::optional<std::string> key = UnlockKeyForWin(0, 7);
    ASSERT_TRUE(key);
    store_.SetInt(*key, 1);
    EXPECT_TRUE(IsLevelUnlocked(store_, 'E', 9));
    EXPECT_FALSE(IsLevelUnlocked(store_, 'E', 8));
}

TEST_F(LevelUnlocksStore, EverythingUnlockedPerDifficultyIgnoresLevelEight) {
    UnlockCounted('E');
    EXPECT_FALSE(store_.HasKey("EUnlockedLevel8"));
    EXPECT_TRUE(AllLevelsUnlocked(store_, 'E'));
    EXPECT_FALSE(AllLevelsUnlocked(store_, 'M'));
    EXPECT_FALSE(AllLevelsUnlocked(store_, 'H'));
    EXPECT_FALSE(AllLevelsUnlocked(store_));

    store_.SetInt("EUnlockedLevel8", 1);  // counts neither way
    EXPECT_TRUE(AllLevelsUnlocked(store_, 'E'));
    store_.SetInt("EUnlockedLevel8", 0);
    EXPECT_TRUE(AllLevelsUnlocked(store_, 'E'));
}

TEST_F(LevelUnlocksStore, EachOfTheTenKeysIsNeeded) {
    for (int missing : kCountedLevels) {
        store_.DeleteAll();
        UnlockCounted('M');
        store_.SetInt(UnlockKey('M', missing), 2);
        EXPECT_FALSE(AllLevelsUnlocked(store_, 'M')) << "level " << missing << " holding 2";
    }
}

TEST_F(LevelUnlocksStore, EverythingUnlockedNeedsAllThirty) {
    UnlockCounted('E');
    UnlockCounted('M');
    EXPECT_FALSE(AllLevelsUnlocked(store_));
    UnlockCounted('H');
    EXPECT_TRUE(AllLevelsUnlocked(store_));
    EXPECT_EQ(store_.Entries().size(), 30u);  // no level-8 key involved

    store_.SetInt("HUnlockedLevel12", 0);  // the last one tested
    EXPECT_FALSE(AllLevelsUnlocked(store_));
    store_.SetInt("HUnlockedLevel12", 1);
    store_.SetInt("EUnlockedLevel2", 2);  // the first one tested
    EXPECT_FALSE(AllLevelsUnlocked(store_));
}

// The first place that writes the last missing key does not count it for
// "NosOff": the test runs on the store as it was before that race's write.
TEST_F(LevelUnlocksStore, LastMissingKeyIsWrittenAfterTheTest) {
    UnlockCounted('E');
    UnlockCounted('M');
    UnlockCounted('H');
    store_.DeleteKey("HUnlockedLevel12");
    std::optional<std::string> key = UnlockKeyForWin(2, 11);
    ASSERT_EQ(key, "HUnlockedLevel12");
    EXPECT_FALSE(AllLevelsUnlocked(store_));  // this race: no NosOff yet
    store_.SetInt(*key, 1);
    EXPECT_TRUE(AllLevelsUnlocked(store_));  // the next first place sets it
}

}  // namespace
