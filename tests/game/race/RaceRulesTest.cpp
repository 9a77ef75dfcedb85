/*
 * Checks the race rules as plain functions, with no scene or engine, mostly through tables of
 * inputs and expected results. Some rules change the values passed to them, such as the race setup
 * or the racer, slot and lap counts; others return a value, or nothing when the input has no
 * match. The bookings of wins, losses and currency run against an in-memory store, where the tests
 * look at exactly which keys were written. The player's currency is static and shared, so the test
 * that uses it resets it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/race/PlayerData.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceRules.h"
#include "game/state/StoreKeys.h"

namespace {

using namespace game;
using namespace game::RaceRules;

// One row of the table below: the stored value and the scene's own setup first, then what must
// come out. An empty checkpoints value means that the rule leaves the checkpoint objects as they
// are.
struct RaceTypeCase {
    const char* name;
    int32_t stored;
    RaceType sceneType;
    int32_t racers, laps;
    bool timeLimit;
    RaceType type;
    TimerType timer;
    int32_t wantRacers, wantLaps;
    std::optional<bool> checkpoints;
};

// Stored values 0, 1 and 2 replace the scene's race type. Others keep it, but the rules of the
// kept type still apply: a scene set to knockout with 0 racers is raised to 2 and gets 2 - 1 = 1
// lap.
TEST(RaceRules, StoredRaceTypeSetsTypeTimerRacersLapsAndCheckpoints) {
    using RT = RaceType;
    using TT = TimerType;
    const RaceTypeCase cases[] = {
        {"circuit", 0, RT::Drift, 3, 2, false, RT::Circuit, TT::CountUp, 3, 2, false},
        {"checkpoints", 1, RT::Circuit, 3, 2, false, RT::Checkpoints, TT::CountDown, 3, 2, true},
        {"knockout of one racer", 2, RT::Circuit, 1, 9, false, RT::LapKnockout, TT::CountUp, 2, 1,
         false},
        {"knockout of five", 2, RT::Circuit, 5, 9, false, RT::LapKnockout, TT::CountUp, 5, 4,
         false},
        {"other value keeps circuit", 7, RT::Circuit, 3, 2, false, RT::Circuit, TT::CountUp, 3, 2,
         false},
        {"other value keeps knockout", -1, RT::LapKnockout, 0, 7, false, RT::LapKnockout,
         TT::CountUp, 2, 1, false},
        {"other value keeps checkpoints", 3, RT::Checkpoints, 3, 2, false, RT::Checkpoints,
         TT::CountDown, 3, 2, true},
        {"speed trap untouched", 3, RT::SpeedTrap, 3, 2, false, RT::SpeedTrap, TT::CountUp, 3, 2,
         std::nullopt},
        {"time trial", 3, RT::TimeTrial, 4, 2, false, RT::TimeTrial, TT::CountUp, 1, 2,
         std::nullopt},
        {"elimination", 3, RT::Elimination, 1, 2, false, RT::Elimination, TT::CountDown, 2, 2,
         false},
        {"drift untimed", 3, RT::Drift, 4, 2, false, RT::Drift, TT::CountUp, 1, 2, false},
        {"drift timed", 3, RT::Drift, 4, 2, true, RT::Drift, TT::CountDown, 1, 2, false},
    };
    for (const RaceTypeCase& c : cases) {
        RaceSetup s;
        s.raceType = c.sceneType;
        s.totalRacers = c.racers;
        s.totalLaps = c.laps;
        s.timeLimit = c.timeLimit;
        // The grid starts switched on and the elimination time at 12, so that switching the grid
        // off or copying the time into the counter shows up in the result.
        s.showStartingGrid = true;
        s.eliminationTime = 12;
        const RaceSetupEffects fx = ApplyStoredRaceType(c.stored, s);
        EXPECT_EQ(s.raceType, c.type) << c.name;
        EXPECT_EQ(s.timerType, c.timer) << c.name;
        EXPECT_EQ(s.totalRacers, c.wantRacers) << c.name;
        EXPECT_EQ(s.totalLaps, c.wantLaps) << c.name;
        EXPECT_EQ(fx.checkpointsShown, c.checkpoints) << c.name;
        // Time trial and drift are run alone: both are cut to one racer and lose the starting
        // grid. Only time trial also turns replay off and holds the music until after the
        // countdown.
        const bool special = c.type == RT::TimeTrial || c.type == RT::Drift;
        EXPECT_EQ(s.showStartingGrid, !special) << c.name;
        EXPECT_EQ(s.enableReplay, c.type != RT::TimeTrial) << c.name;
        EXPECT_EQ(fx.musicAfterCountdown, c.type == RT::TimeTrial) << c.name;
        EXPECT_EQ(s.eliminationCounter, c.type == RT::Elimination ? 12.0f : 0.0f) << c.name;
    }
}

// Values outside 0 to 2 return nothing instead of a default, which leaves the caller free to keep
// the difficulty it already has.
TEST(RaceRules, StoredDifficultyMapsZeroToTwoAndKeepsTheSceneOtherwise) {
    EXPECT_EQ(StoredDifficulty(0), AiDifficulty::Easy);
    EXPECT_EQ(StoredDifficulty(1), AiDifficulty::Meduim);
    EXPECT_EQ(StoredDifficulty(2), AiDifficulty::Hard);
    EXPECT_EQ(StoredDifficulty(3), std::nullopt);
    EXPECT_EQ(StoredDifficulty(-1), std::nullopt);
}

// The order counts, because the slot is limited by the racer count after that has been clamped. In
// the first row 0 racers become 1, and only then does slot 4 drop to 1.
TEST(RaceRules, ClampsRacersThenPlayerSlotThenLaps) {
    struct Case {
        int32_t spawns, racers, rank, laps, wantRacers, wantRank, wantLaps;
    };
    const Case cases[] = {
        {4, 0, 4, 0, 1, 1, 1},        // a fresh install: the player alone, one lap
        {4, 5, 4, 4, 4, 4, 4},        // more racers than slots; knockout laps stay 4
        {4, 3, 9, 1001, 3, 3, 1000},  // slot beyond the racers, laps beyond the cap
        {4, -2, -5, -7, 1, 1, 1},     // negatives
        {6, 6, 0, 1000, 6, 1, 1000},  // at the limits
    };
    for (const Case& c : cases) {
        int32_t racers = c.racers, rank = c.rank, laps = c.laps;
        // The three counts are passed by reference and changed in place, so local copies are used
        // and the table stays constant.
        ClampSettings(c.spawns, racers, rank, laps);
        EXPECT_EQ(racers, c.wantRacers) << c.racers;
        EXPECT_EQ(rank, c.wantRank) << c.rank;
        EXPECT_EQ(laps, c.wantLaps) << c.laps;
    }
}

// Four racers give slots 1 to 3, and 300 draws are plenty to meet all of them. With two racers
// only slot 1 is left, and counts of one or less give 1 as well instead of an empty range.
TEST(RaceRules, RandomPlayerSlotNeverTheLastOfSeveralAndOneForOne) {
    engine::Random random(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) seen.insert(RandomPlayerSlot(random, 4));
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
    for (int32_t racers : {-3, 0, 1, 2}) EXPECT_EQ(RandomPlayerSlot(random, racers), 1) << racers;
}

// Position 1 maps to index 0. The result points into the caller's list, as the address comparison
// shows, so it is valid only while that list lives and is not resized.
TEST(RaceRules, RewardRecordOnlyForPositionsOneToTheListSize) {
    const std::vector<RaceRewards> rewards{{100, "", ""}, {50, "", ""}};
    EXPECT_EQ(RewardFor(rewards, 1), &rewards[0]);
    EXPECT_EQ(RewardFor(rewards, 2), &rewards[1]);
    for (int32_t pos : {0, -1, 3, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(RewardFor(rewards, pos), nullptr) << pos;
    EXPECT_EQ(RewardFor({}, 1), nullptr);
}

// Sums past either end stop at the limit instead of overflowing, which is undefined for signed
// ints. Numbers of opposite sign cannot overflow, so the largest plus the smallest gives a plain
// -1.
TEST(RaceRules, AddSaturatedHoldsAtTheIntLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(AddSaturated(1000, 2000), 3000);
    EXPECT_EQ(AddSaturated(kMax - 10, 3000), kMax);
    EXPECT_EQ(AddSaturated(kMin + 1, -5), kMin);
    EXPECT_EQ(AddSaturated(kMax, kMin), -1);
}

// Gives each test its own store held in memory, so nothing is left on disk and no keys pass from
// one test to the next.
class RaceStoreTest : public ::testing::Test {
  protected:
    RaceStoreTest() { store.OpenInMemory(); }
    /// Every key in the store.
    std::set<std::string> Keys() const {
        std::set<std::string> out;
        for (const auto& e : store.Entries()) out.insert(e.key);
        return out;
    }
    // Declared before the store, which takes it in its constructor: members are built in this
    // order and destroyed in reverse.
    engine::Log log;
    engine::SettingsStore store{log};
};

// Difficulty chooses both the payout and the letter of the unlock key. Difficulty 5 pays like 2
// but has no letter, so it opens nothing. Level 7 leads to 9, while levels 8, 12 and -1 have no
// next level in the table.
TEST_F(RaceStoreTest, WinPaysByDifficultyAndOpensTheNextLevelOfTheTable) {
    struct Case {
        int32_t difficulty;
        int buildIndex;
        int32_t cash;
        const char* label;
        const char* unlockKey;  // null: none written
    };
    const Case cases[] = {
        {0, 1, 1000, "1000+", "EUnlockedLevel2"},
        {1, 3, 2000, "2000+", "MUnlockedLevel4"},
        {2, 3, 3000, "3000+", "HUnlockedLevel4"},
        {1, 7, 2000, "2000+", "MUnlockedLevel9"},
        {0, 8, 1000, "1000+", nullptr},
        {2, 9, 3000, "3000+", "HUnlockedLevel10"},
        {2, 11, 3000, "3000+", "HUnlockedLevel12"},
        {2, 12, 3000, "3000+", nullptr},
        {5, 4, 3000, "3000+", nullptr},
        {0, -1, 1000, "1000+", nullptr},
    };
    for (const Case& c : cases) {
        // The keys are compared as a whole set below, so leftovers from the previous row would
        // count as unexpected writes.
        store.DeleteAll();
        store.SetInt(StoreKeys::DifficultyDb, c.difficulty);
        store.SetInt(StoreKeys::CashDB, 500);
        EXPECT_EQ(BookWin(store, c.buildIndex), c.label);
        EXPECT_EQ(store.GetInt(StoreKeys::CashDB), 500 + c.cash);
        std::set<std::string> want{StoreKeys::DifficultyDb, StoreKeys::CashDB,
                                   StoreKeys::LvlCompleteAdCallDB, StoreKeys::Next};
        if (c.unlockKey) want.insert(c.unlockKey);
        // Comparing all keys also catches an unlock written for the wrong level or letter, which
        // checking only the expected key would miss.
        EXPECT_EQ(Keys(), want) << "difficulty " << c.difficulty << " level " << c.buildIndex;
        if (c.unlockKey) {
            EXPECT_EQ(store.GetInt(c.unlockKey), 1);
        }
        EXPECT_EQ(store.GetInt(StoreKeys::Next), 1);
        EXPECT_EQ(store.GetInt(StoreKeys::LvlCompleteAdCallDB), 1);
    }
}

// A missing cash key counts as 0. Near the top of the range, 1000 added to a balance only 10 below
// the maximum stops at the maximum and does not turn negative.
TEST_F(RaceStoreTest, WinWithoutStoredCashStartsFromZeroAndSaturates) {
    BookWin(store, 1);
    EXPECT_EQ(store.GetInt(StoreKeys::CashDB), 1000);
    store.SetInt(StoreKeys::CashDB, std::numeric_limits<int32_t>::max() - 10);
    BookWin(store, 1);
    EXPECT_EQ(store.GetInt(StoreKeys::CashDB), std::numeric_limits<int32_t>::max());
}

// Ten levels times three letters make the thirty keys. Level 8 is left out of the list, so its
// keys must be neither required nor created.
TEST_F(RaceStoreTest, NosOffOnlyWhenAllThirtyCountedUnlockKeysHoldOne) {
    const int levels[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    auto setAll = [&](int32_t value) {
        for (char letter : {'E', 'M', 'H'})
            for (int level : levels) store.SetInt(StoreKeys::UnlockKey(letter, level), value);
    };
    setAll(1);
    // One key out of thirty is spoiled. The win is booked on level 12, which opens no further
    // level, so the booking cannot complete the set by itself.
    store.SetInt(StoreKeys::UnlockKey('H', 12), 0);
    BookWin(store, 12);
    EXPECT_FALSE(store.HasKey(StoreKeys::NosOff));

    setAll(1);  // the level-8 keys stay absent: they take no part
    store.SetInt(StoreKeys::DifficultyDb, 2);
    BookWin(store, 12);
    EXPECT_EQ(store.GetInt(StoreKeys::NosOff), 1);
    EXPECT_FALSE(store.HasKey("EUnlockedLevel8"));

    // The previous win stored this key, and it has to go before the next check can show that a
    // value of 2 does not count as unlocked.
    store.DeleteKey(StoreKeys::NosOff);
    store.SetInt(StoreKeys::UnlockKey('E', 5), 2);  // only exactly 1 counts
    BookWin(store, 12);
    EXPECT_FALSE(store.HasKey(StoreKeys::NosOff));
}

// Next is set beforehand so that clearing it can be seen. A loss must not create a cash key, not
// even one holding 0.
TEST_F(RaceStoreTest, LossBooksTheFailFlagAndClearsNext) {
    store.SetInt(StoreKeys::Next, 1);
    BookLoss(store);
    EXPECT_EQ(store.GetInt(StoreKeys::LvlFailedAdCallDB), 1);
    EXPECT_EQ(store.GetInt(StoreKeys::Next), 0);
    EXPECT_FALSE(store.HasKey(StoreKeys::CashDB));
}

// A stored amount takes priority over the held one: 500 is held, but the store says 40, so adding
// 2 gives 42. With the key deleted the held 42 is used, and adding 8 stores 50.
TEST_F(RaceStoreTest, PlayerCurrencyAddsToTheStoredAmountOrTheHeldOne) {
    PlayerData::currency = 0;
    PlayerData::AddCurrency(store, 500);
    EXPECT_EQ(store.GetInt(StoreKeys::Currency), 500);
    store.SetInt(StoreKeys::Currency, 40);
    PlayerData::AddCurrency(store, 2);
    EXPECT_EQ(PlayerData::currency, 42);
    store.DeleteKey(StoreKeys::Currency);
    PlayerData::AddCurrency(store, 8);  // no key: builds on the held 42
    EXPECT_EQ(store.GetInt(StoreKeys::Currency), 50);
    // Adding the largest int to the 50 already there would overflow, so the total is held at the
    // limit.
    PlayerData::AddCurrency(store, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt(StoreKeys::Currency), std::numeric_limits<int32_t>::max());
    PlayerData::Unlock(store, "BoatGold");
    EXPECT_EQ(store.GetInt("BoatGold"), 1);
    EXPECT_EQ(PlayerData::StartingCurrency(), 100000);
    PlayerData::currency = 0;
}

// Elimination and lap knockout have their own wording. Checkpoints and circuit both get the
// time-out texts, which serve as the fallback for types without their own.
TEST(RaceRules, KnockoutTextsByRaceTypeAndLanguage) {
    struct Case {
        RaceType type;
        bool chinese;
        KnockoutTexts want;
    };
    const Case cases[] = {
        {RaceType::Elimination,
         false,
         {"ELIMINATED", "You were eliminated from the race.", " eliminated."}},
        {RaceType::Elimination, true, {"消除", "你从比赛中被淘汰.", " 消除."}},
        {RaceType::LapKnockout,
         false,
         {"KNOCKED OUT", "You were knocked out of the race.", " knocked out."}},
        {RaceType::LapKnockout, true, {"撞 了", "你被淘汰出局.", " 淘汰."}},
        {RaceType::Checkpoints, false, {"TIMED OUT", "You ran out of time.", " timed out."}},
        {RaceType::Circuit, true, {"超时 了", "你用尽了时间.", " 超时."}},
    };
    for (const Case& c : cases) {
        const KnockoutTexts t = KnockoutTextsFor(c.type, c.chinese);
        EXPECT_EQ(t.title, c.want.title);
        EXPECT_EQ(t.reason, c.want.reason);
        EXPECT_EQ(t.suffix, c.want.suffix);
    }
    EXPECT_EQ(GoText(false), "GO!");
    EXPECT_EQ(GoText(true), "去!");
    EXPECT_EQ(FinishedText(false), "RACE COMPLETED");
    EXPECT_EQ(FinishedText(true), "种族 完成");
}

// Turns a count of active racers into a zero-based index: 3 of 4 gives 2. A count of 0 has no last
// place, and 5 with only 4 entries would index past the end, so both return nothing.
TEST(RaceRules, LastPlaceIsTheLastActiveRankOrNone) {
    EXPECT_EQ(LastPlaceIndex(3, 4), 2u);
    EXPECT_EQ(LastPlaceIndex(1, 1), 0u);
    EXPECT_EQ(LastPlaceIndex(0, 4), std::nullopt);
    EXPECT_EQ(LastPlaceIndex(5, 4), std::nullopt);
}

TEST(RaceRules, NameLinesFillInFileOrderFromTheListsOwnLength) {
    std::vector<std::string> names;
    // The carriage return is dropped, the blank line is kept as an empty name, and the last line
    // counts even without a line break after it.
    AppendNameLines("Ann\r\n\nBo\nCy", names);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "", "Bo", "Cy"}));
    // Line k is added only while the list holds fewer than k names.
    std::vector<std::string> some{"X", "Y"};
    AppendNameLines("Ann\nBo\nCy\n", some);
    EXPECT_EQ(some, (std::vector<std::string>{"X", "Y", "Cy"}));
    std::vector<std::string> none;
    AppendNameLines("", none);
    EXPECT_TRUE(none.empty());
}

// Marks are removed at the start, in the middle and when two stand together, not just one at the
// end.
TEST(RaceRules, CloneMarksAreRemovedEverywhere) {
    EXPECT_EQ(StripClone("Boat(Clone)"), "Boat");
    EXPECT_EQ(StripClone("(Clone)Bo(Clone)at(Clone)(Clone)"), "Boat");
    EXPECT_EQ(StripClone("Boat"), "Boat");
}

TEST(RaceRules, FormatTimeIsMinutesSecondsHundredths) {
    EXPECT_EQ(RaceManager::FormatTime(0), "00:00:00");
    EXPECT_EQ(RaceManager::FormatTime(59.999f), "00:59:99");
    EXPECT_EQ(RaceManager::FormatTime(83.456f), "01:23:45");
    EXPECT_EQ(RaceManager::FormatTime(3600), "60:00:00");
}

}  // namespace
