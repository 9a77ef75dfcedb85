/*
 * Checks a key-value store that keeps integers, floats and strings in an SQLite file and falls
 * back to memory when the file cannot be used. Many tests write through one store and open a
 * second on the same path, which shows what reached the file and not just what the first
 * remembers. Others prepare a damaged, foreign or unreachable file and check what Open returns,
 * what is kept beside it and what the log says. Two tests fork a child and kill it to see which
 * writes survive. The fixture gives each test its own folder, path and log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::SettingsStore;
using Kind = engine::SettingsStore::Kind;

// The comparison adds 1 for a line of the wanted level and 0 for another. Tests count lines
// because the store has to report a trouble once, not again with the writes that follow.
int CountLines(const Log& log, Log::Level level) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level == level;
    return n;
}

// Gives the oldest error, or an empty string if there is none.
std::string ErrorText(const Log& log) {
    for (const auto& line : log.lines())
        if (line.level == Log::Level::Error) return line.text;
    return {};
}

// Binary mode and the iterator pair keep zero bytes and line ends as they are, so results can be
// compared byte for byte. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes when the function returns, so a store opened next
// sees the complete bytes.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file with SQLite directly, to build files the store did not write.
void RawExec(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // A fatal assertion returns from the function it stands in, which is why this helper has to be
    // void; the calling test goes on.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // SQLite allocated the message, so SQLite has to free it. After a success the pointer is null,
    // which sqlite3_free accepts.
    sqlite3_free(err);
    sqlite3_close(db);
}

// Fixture whose path names a file that does not exist yet, so a test decides whether Open finds
// nothing, a good store or a bad file.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep the folder apart from those of tests running in
        // parallel. Leftovers under the same name are removed before use.
        dir_ = fs::temp_directory_path() /
               ("wr-store-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "circuit.db").string();
    }
    void TearDown() override {
        // With an error code the removal reports a failure instead of throwing, so poor cleaning
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::string path_;
    // Outlives the stores, which are locals of the test bodies and may log long after Open, for
    // example when a write is refused.
    Log log_;
};

// Without a fallback an absent key reads as zero or as an empty string. The last check comes after
// two reads of CashDB, so it also shows that reading with a default does not create the key.
TEST_F(SettingsStoreTest, AbsentKeysReadAsDefaults) {
    SettingsStore store(log_);
    store.OpenInMemory();
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.GetInt("CashDB"), 0);
    EXPECT_EQ(store.GetFloat("BestTimeFloatLevel1"), 0.0f);
    EXPECT_EQ(store.GetString("PlayerName"), "");
    EXPECT_EQ(store.GetInt("CashDB", 7), 7);
    EXPECT_EQ(store.GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("x", "Rilo"), "Rilo");
    EXPECT_FALSE(store.HasKey("CashDB"));
}

TEST_F(SettingsStoreTest, EachKindReadsBack) {
    SettingsStore store(log_);
    store.OpenInMemory();
    store.SetInt("CashDB", 15000);
    store.SetFloat("MasterVolume", 0.75f);
    store.SetString("Sound Status", "True");
    EXPECT_EQ(store.GetInt("CashDB"), 15000);
    EXPECT_EQ(store.GetFloat("MasterVolume"), 0.75f);
    EXPECT_EQ(store.GetString("Sound Status"), "True");
    EXPECT_EQ(store.KindOf("CashDB"), Kind::Int);
    EXPECT_EQ(store.KindOf("MasterVolume"), Kind::Float);
    EXPECT_EQ(store.KindOf("Sound Status"), Kind::String);
    // KindOf gives an optional, so an absent key is told apart from a key of any kind.
    EXPECT_EQ(store.KindOf("nothing"), std::nullopt);
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitive) {
    SettingsStore store(log_);
    store.OpenInMemory();
    store.SetInt("Next", 1);
    EXPECT_EQ(store.GetInt("next"), 0);
    EXPECT_FALSE(store.HasKey("next"));
    EXPECT_TRUE(store.HasKey("Next"));
}

// Kinds are not converted into each other: the text "5" reads as the integer 0, or as the given
// -1. HasKey looks at the key alone and stays true whatever kind is asked for.
TEST_F(SettingsStoreTest, KindMismatchReadsAsDefault) {
    SettingsStore store(log_);
    store.OpenInMemory();
    store.SetInt("a", 5);
    EXPECT_EQ(store.GetFloat("a"), 0.0f);
    EXPECT_EQ(store.GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_TRUE(store.HasKey("a"));

    store.SetString("a", "5");  // a set replaces the kind too
    EXPECT_EQ(store.GetInt("a"), 0);
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("a"), "5");

    store.SetFloat("a", 5.0f);
    EXPECT_EQ(store.GetInt("a"), 0);
    EXPECT_EQ(store.GetString("a"), "");
    EXPECT_EQ(store.GetFloat("a"), 5.0f);
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    // Zero values on purpose: a store that judged presence by the value would lose them.
    store.SetInt("i", 0);
    store.SetFloat("f", 0.0f);
    store.SetString("s", "");
    EXPECT_TRUE(store.HasKey("i"));
    EXPECT_TRUE(store.HasKey("f"));
    EXPECT_TRUE(store.HasKey("s"));  // an empty string is still a value
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    // Deleting an absent key does nothing and is no error, as the count at the end shows.
    store.DeleteKey("never there");

    {
        // The first store is still open and has not called Save, so this second one shows that
        // sets and deletes reach the file by themselves.
        SettingsStore again(log_);
        ASSERT_TRUE(again.Open(path_));
        EXPECT_FALSE(again.HasKey("i"));
        EXPECT_TRUE(again.HasKey("s"));
    }
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    SettingsStore again(log_);
    ASSERT_TRUE(again.Open(path_));
    EXPECT_TRUE(again.Entries().empty());
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);
}

// The keys are set as b, a, C and come back as C, a, b: the order is by character code, where
// capitals stand before small letters.
TEST_F(SettingsStoreTest, EntriesAreSortedByKeyWithKinds) {
    SettingsStore store(log_);
    store.OpenInMemory();
    store.SetString("b", "x");
    store.SetInt("a", 3);
    store.SetFloat("C", 1.25f);
    auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "C");
    EXPECT_EQ(entries[0].kind, Kind::Float);
    EXPECT_EQ(entries[0].floatValue, 1.25f);
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].intValue, 3);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(entries[2].stringValue, "x");
    EXPECT_STREQ(SettingsStore::KindName(Kind::Int), "int");
    EXPECT_STREQ(SettingsStore::KindName(Kind::Float), "float");
    EXPECT_STREQ(SettingsStore::KindName(Kind::String), "string");
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenExactly) {
    // Includes both ends of the 32-bit range, where a narrower type or a lost sign would show.
    const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    // Values that a detour through text or a careless conversion could change, such as negative
    // zero, the smallest denormal, the infinities and two NaNs.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            3.14159274f,
                            -123456.789f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0xFFA5A5A5u)};  // NaN with a payload
    // Quotes and SQL inside the text, characters beyond ASCII, and a zero byte in the middle. That
    // last string gives its length, 10, because without it the constructor would stop at the zero
    // after three characters.
    const std::string strings[] = {
        "",
        "True",
        "it's \"quoted\"",
        "'); DROP TABLE settings; --",
        "最好 --:--:--",
        "Ünïcödé 🚤",
        std::string("nul\0inside", 10),
        std::string(5000, 'x'),
    };
    {
        // The block ends this store before the next one is opened, so what is read below has to
        // come from the file.
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        EXPECT_TRUE(store.persistent());
        for (size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i)
            store.SetString("str" + std::to_string(i), strings[i]);
        // Keys are data too.
        store.SetString("Sound Status", "False");
        store.SetInt("x' OR '1'='1", 9);
        store.SetString("キー", "値");
        // Setting another kind has to replace the value and not add a second one beside it: the
        // integer read at the end gives 0.
        store.SetInt("overwritten", 1);
        store.SetString("overwritten", "now a string");
    }
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store.GetInt("int" + std::to_string(i)), ints[i]) << i;
    for (size_t i = 0; i < std::size(floats); ++i) {
        std::string key = "float" + std::to_string(i);
        // The kind is checked first because a lost float would read as the default 0.0, which is
        // just what float0 expects.
        ASSERT_EQ(store.KindOf(key), Kind::Float) << key;
        // Compared as bits, since a NaN is unequal to itself and -0.0 equals 0.0 under ==.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key)), std::bit_cast<uint32_t>(floats[i]))
            << key;
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("str" + std::to_string(i)), strings[i]) << i;
    EXPECT_EQ(store.GetString("Sound Status"), "False");
    EXPECT_EQ(store.GetInt("x' OR '1'='1"), 9);
    EXPECT_EQ(store.GetString("キー"), "値");
    EXPECT_EQ(store.GetString("overwritten"), "now a string");
    EXPECT_EQ(store.GetInt("overwritten"), 0);
    // Counts lines of any level, so not even a warning is allowed for these values.
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(SettingsStoreTest, OpenCreatesParentDirectories) {
    // Three folder levels are missing here, so Open has to create more than the last one.
    std::string nested = (dir_ / "a" / "b" / "wakerace" / "rings.db").string();
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(nested));
    store.SetInt("Score", 40);
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(store.path(), nested);
}

TEST_F(SettingsStoreTest, SaveCountsAndFlushes) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    store.SetString("Vibration", "True");
    // A set is not counted as a save; the count goes up with the calls of Save alone.
    EXPECT_EQ(store.saveCount(), 0);
    store.Save();
    store.Save();
    EXPECT_EQ(store.saveCount(), 2);
    store.ResetSaveCount();
    EXPECT_EQ(store.saveCount(), 0);
    // After a checkpoint the main file alone holds the value.
    SettingsStore reader(log_);
    ASSERT_TRUE(reader.Open(path_));
    EXPECT_EQ(reader.GetString("Vibration"), "True");

    // There is no file to flush here, but the call still counts, so code that watches the count
    // sees the same on a memory store.
    SettingsStore memory(log_);
    memory.OpenInMemory();
    memory.Save();
    EXPECT_EQ(memory.saveCount(), 1);
}

// Past ~1000 WAL frames a background connection folds the WAL into the file
// (the game never calls Save() for most keys); writes go on meanwhile.
TEST_F(SettingsStoreTest, LongSessionIsCheckpointedWithoutSave) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    // The base for measuring growth, taken before the first set.
    const auto before = fs::file_size(path_);
    // Outside a transaction each set is a commit of its own and adds at least one frame, so 1500
    // of them pass the mark of about 1000.
    for (int i = 0; i < 1500; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    bool grew = false;
    // The folding goes on in the background, so the test polls: at most 1000 waits of 10 ms, about
    // 10 seconds, ending at the first sign of growth.
    for (int wait = 0; wait < 1000 && !grew; ++wait) {
        // A thousand values of 40 bytes already make 40,000 bytes, more than the 32,768 asked for
        // here, so the limit leaves room for a checkpoint that has not taken in the last writes.
        grew = fs::file_size(path_) > before + 32 * 1024;
        if (!grew) usleep(10'000);
    }
    EXPECT_TRUE(grew) << "main file still " << fs::file_size(path_) << " bytes";
    // Writes after the checkpoint must survive too. They rewrite a single key, which makes 1500 +
    // 1 = 1501 entries, with 199 as its last value.
    for (int i = 0; i < 200; ++i) store.SetInt("after", i);
    store.Save();
    EXPECT_EQ(store.saveCount(), 1);
    SettingsStore reopened(log_);
    ASSERT_TRUE(reopened.Open(path_));
    EXPECT_EQ(reopened.Entries().size(), 1501u);
    EXPECT_EQ(reopened.GetInt("after"), 199);
    EXPECT_EQ(log_.lines().size(), 0u);
}

// SQLite takes a file of zero length for a new database, so nothing is moved aside and nothing is
// logged.
TEST_F(SettingsStoreTest, EmptyFileIsAFreshStore) {
    WriteFile(path_, "");
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(SettingsStoreTest, NonDatabaseFileIsMovedAsideAndReported) {
    const std::string junk = "{\"CashDB\": 99999}\nthis is not a database, it is a text file\n";
    WriteFile(path_, junk);
    {
        // The block closes both stores before the file is overwritten again below.
        SettingsStore store(log_);
        EXPECT_TRUE(store.Open(path_));  // a fresh store replaced it
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_EQ(store.GetInt("CashDB"), 0);
        // One error for the whole event. It has to give the path, the reason and the new name of
        // the old file, so that the old contents can be found.
        ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
        std::string error = ErrorText(log_);
        EXPECT_NE(error.find(path_), std::string::npos) << error;
        EXPECT_NE(error.find("not a valid store"), std::string::npos) << error;
        EXPECT_NE(error.find(path_ + ".corrupt-1"), std::string::npos) << error;
        EXPECT_EQ(ReadFile(path_ + ".corrupt-1"), junk);  // kept, byte for byte

        // The replacement has to be a working file and not just values in memory, so it is read
        // back through another store.
        store.SetInt("CashDB", 5);
        SettingsStore again(log_);
        ASSERT_TRUE(again.Open(path_));
        EXPECT_EQ(again.GetInt("CashDB"), 5);
    }

    // A second bad file does not overwrite the first one kept.
    WriteFile(path_, "garbage again");
    // The name ending in 1 is taken by the earlier file, so this one gets 2 and both are kept.
    SettingsStore third(log_);
    EXPECT_TRUE(third.Open(path_));
    EXPECT_EQ(ReadFile(path_ + ".corrupt-1"), junk);
    EXPECT_EQ(ReadFile(path_ + ".corrupt-2"), "garbage again");
}

// A healthy SQLite database, but with a table that is not the store's. It is kept aside like a
// broken one, with a reason of its own in the error.
TEST_F(SettingsStoreTest, ForeignSchemaIsMovedAside) {
    RawExec(path_, "CREATE TABLE players (name TEXT); INSERT INTO players VALUES ('x');");
    SettingsStore store(log_);
    EXPECT_TRUE(store.Open(path_));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
    ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
    EXPECT_NE(ErrorText(log_).find("foreign schema"), std::string::npos) << ErrorText(log_);
}

// The table alone would pass for the store's own; the application id in the file is what sets it
// apart, and the error says so.
TEST_F(SettingsStoreTest, SameTableOfAnotherApplicationIsMovedAside) {
    RawExec(path_,
            "CREATE TABLE settings (key TEXT PRIMARY KEY, kind TEXT, value);"
            "PRAGMA application_id = 42;");
    SettingsStore store(log_);
    EXPECT_TRUE(store.Open(path_));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
    EXPECT_NE(ErrorText(log_).find("another application"), std::string::npos) << ErrorText(log_);
}

// Here the table's name fits and no application id is set, so the columns k and v have to give it
// away.
TEST_F(SettingsStoreTest, TableWithOtherColumnsIsMovedAside) {
    RawExec(path_, "CREATE TABLE settings (k TEXT PRIMARY KEY, v);");
    SettingsStore store(log_);
    EXPECT_TRUE(store.Open(path_));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
    EXPECT_NE(ErrorText(log_).find("foreign schema"), std::string::npos) << ErrorText(log_);
}

TEST_F(SettingsStoreTest, DamagedStoreIsMovedAside) {
    {
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        // 300 values of 100 bytes make at least 30,000 bytes, enough for the three blocks of 4096
        // that the damage below needs.
        for (int i = 0; i < 300; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }  // closing the last connection folds the WAL into the file
    // With a log file left over, the main file might lack some of the data, and the log could
    // still hold good copies of the pages damaged below.
    ASSERT_FALSE(fs::exists(path_ + "-wal"));
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites bytes 4096 to 12287 and leaves the first 4096, the header included, as they were.
    // Open has to look further than the header to notice.
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteFile(path_, bytes);

    SettingsStore store(log_);
    EXPECT_TRUE(store.Open(path_));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(ReadFile(path_ + ".corrupt-1"), bytes);
    ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
    EXPECT_NE(ErrorText(log_).find("not a valid store"), std::string::npos) << ErrorText(log_);
}

// A store cut short (a disk that filled, a copy that stopped) or overwritten with
// garbage is moved aside byte for byte, and the game starts from defaults with one
// error line naming both files.
TEST_F(SettingsStoreTest, CutShortOrGarbageStoreIsKeptAsideAndDefaultsStart) {
    {
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        for (int i = 0; i < 400; ++i)
            store.SetString("BestTimeLevel" + std::to_string(i), std::string(60, 'a' + i % 26));
        store.SetInt("CashDB", 31000);
    }
    // Read after the block has closed the store, so that the writes are in the main file.
    const std::string good = ReadFile(path_);
    ASSERT_GT(good.size(), 8 * 4096u);
    std::string garbage(good.size(), '\0');
    // A fixed start value makes the same garbage on each run, so a failure can be repeated. The
    // unsigned product wraps around, and the shift takes the top 8 of its 32 bits.
    uint32_t x = 12345;
    for (char& c : garbage) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cuts fall at different depths: 60 bytes end inside SQLite's header of 100, 4096 keep a
    // single page, and one page short leaves a file that is nearly whole. The case that keeps 100
    // bytes has an intact header over random contents.
    const Case cases[] = {
        {"cut inside the header", good.substr(0, 60)},
        {"cut after the first page", good.substr(0, 4096)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"one page short", good.substr(0, good.size() - 4096)},
        {"random bytes", garbage},
        {"header kept, the rest random", good.substr(0, 100) + garbage.substr(100)},
        {"zeros", std::string(good.size(), '\0')},
        // Found by fuzzing: a header SQLite reads as "unsupported file format", which once
        // left the game running from memory on every start instead of moving it aside.
        {"a header of an unknown format",
         std::string(
             "\x53\x51\x4c\x69\x74\x65\x20\x66\x6f\x72\x6d\x61\x74\x20\x33\x00\x10\x00\x01\x01\x00"
             "\x40\x20\x20\x00\x00\x00\x04\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x00\x00\x00\x01\x01\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
             58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder keeps the cases apart: no log file of an earlier store lies beside the
        // new bytes, and the file moved aside gets the number 1 again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteFile(path_, c.bytes);
        // The log is shared by the whole loop, so without this the count of one error would fail
        // from the second case on.
        log_.Clear();
        SettingsStore store(log_);
        EXPECT_TRUE(store.Open(path_));
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.GetInt("CashDB"), 0);
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_EQ(ReadFile(path_ + ".corrupt-1"), c.bytes);
        ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
        EXPECT_NE(ErrorText(log_).find(path_ + ".corrupt-1"), std::string::npos) << ErrorText(log_);
        EXPECT_NE(ErrorText(log_).find("starting with defaults"), std::string::npos)
            << ErrorText(log_);
        // Shows that the fresh store writes to a file of its own, by reading the value through
        // another store.
        store.SetInt("CashDB", 1000);
        SettingsStore reopened(log_);
        ASSERT_TRUE(reopened.Open(path_));
        EXPECT_EQ(reopened.GetInt("CashDB"), 1000);
    }
}

// A write-ahead log that is garbage (or cut short) holds no committed write: the
// store keeps what its file has and says nothing.
TEST_F(SettingsStoreTest, GarbageWalBesideAGoodStoreLosesNothing) {
    {
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        // Saved and closed before the log is replaced, so the value stands in the main file and
        // does not depend on it.
        store.SetInt("CashDB", 4000);
        store.Save();
    }
    // SQLite's log header has 32 bytes. The first text is longer and gives a wrong header, the
    // second is shorter and gives an incomplete one.
    for (const std::string& wal : {std::string(4000, '\x5a'), std::string("WAL?")}) {
        WriteFile(path_ + "-wal", wal);
        log_.Clear();
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        EXPECT_EQ(store.GetInt("CashDB"), 4000);
        EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
        EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);
    }
}

TEST_F(SettingsStoreTest, TransactionWritesItsSetsTogetherAndNests) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    store.SetInt("CashDB", 20000);
    {
        // The object's lifetime is the transaction: what is set until the block ends goes into the
        // file together.
        SettingsStore::Transaction purchase(store);
        store.SetInt("BoatTwoPurcahsed", 1);
        {
            // This one ends before the outer one, and its end commits nothing: the other store
            // below still reads 20000.
            SettingsStore::Transaction inner(store);
            // The read sees the 20000 set earlier and leaves 20000 - 15000 = 5000.
            store.SetInt("CashDB", store.GetInt("CashDB") - 15000);
        }
        EXPECT_EQ(store.GetInt("CashDB"), 5000);  // reads see each set at once
        // A second store can open and read while the transaction is running, and gets the last
        // committed state.
        SettingsStore other(log_);
        ASSERT_TRUE(other.Open(path_));
        EXPECT_EQ(other.GetInt("CashDB"), 20000);  // nothing in the file before the end
        EXPECT_FALSE(other.HasKey("BoatTwoPurcahsed"));
    }
    SettingsStore reopened(log_);
    ASSERT_TRUE(reopened.Open(path_));
    EXPECT_EQ(reopened.GetInt("CashDB"), 5000);
    EXPECT_EQ(reopened.GetInt("BoatTwoPurcahsed"), 1);
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);

    SettingsStore memory(log_);
    memory.OpenInMemory();
    {
        // A store without a file takes transactions too, so callers need not ask which sort they
        // have.
        SettingsStore::Transaction t(memory);
        memory.SetInt("a", 1);
    }
    EXPECT_EQ(memory.GetInt("a"), 1);
}

// Killed inside a transaction: none of its sets are in the file, all before it are.
TEST_F(SettingsStoreTest, KillInsideATransactionKeepsNoneOfIt) {
    // No store is open at the fork; the child opens its own, as an SQLite connection must not be
    // carried into another process.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Log log;
        SettingsStore store(log);
        // _exit leaves at once, without running destructors or the rest of the test program in the
        // child. The code 3 marks a store that did not open.
        if (!store.Open(path_)) _exit(3);
        store.SetInt("CashDB", 20000);
        SettingsStore::Transaction purchase(store);
        store.SetInt("BoatTwoPurcahsed", 1);
        // Makes the transaction long, with far more than a few rows to undo; filler0 stands for
        // them in the checks below.
        for (int i = 0; i < 2000; ++i) store.SetString("filler" + std::to_string(i), "x");
        store.SetInt("CashDB", 5000);
        // SIGKILL cannot be caught, so the destructor of purchase does not run and nothing is
        // committed. The exit after it is reached only if the signal could not be raised.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that ended by itself, with 3 or 4, would make the checks below say nothing about a
    // kill, so the test stops here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("CashDB"), 20000);
    EXPECT_FALSE(store.HasKey("BoatTwoPurcahsed"));
    EXPECT_FALSE(store.HasKey("filler0"));
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);
}

// A write refused inside a transaction drops to memory with one error; the file
// keeps what was there before the transaction, memory keeps everything.
TEST_F(SettingsStoreTest, FailedWriteInsideATransactionKeepsTheFileAsBefore) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    store.SetInt("CashDB", 20000);
    {
        SettingsStore::Transaction purchase(store);
        store.SetInt("BoatTwoPurcahsed", 1);
        // The fault starts after the first set of the transaction, so the refusal finds it half
        // done. The file has to give up that first set as well.
        store.SimulateWriteFaultForTest(SettingsStore::WriteFault::DiskFull);
        store.SetString("big", std::string(64 * 1024, 'z'));
        // Comes after the switch to memory, which is why the store reads 5000 and the file still
        // holds 20000.
        store.SetInt("CashDB", 5000);
    }
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.GetInt("CashDB"), 5000);
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 1);
    SettingsStore reopened(log_);
    ASSERT_TRUE(reopened.Open(path_));
    EXPECT_EQ(reopened.GetInt("CashDB"), 20000);
    EXPECT_FALSE(reopened.HasKey("BoatTwoPurcahsed"));
}

TEST_F(SettingsStoreTest, RowsOfUnknownKindAreSkippedWithALogLine) {
    {
        // A real store creates the file first, so its table and application id are right and just
        // the rows added below are odd.
        SettingsStore store(log_);
        ASSERT_TRUE(store.Open(path_));
        store.SetInt("CashDB", 300);
    }
    // Three ways for a row to be unusable: a kind the store does not know, the integer 4294967296
    // where 32 bits hold at most 2147483647, and text under the kind int.
    RawExec(path_,
            "INSERT INTO settings VALUES ('odd', 'bool', 1);"
            "INSERT INTO settings VALUES ('wide', 'int', 4294967296);"
            "INSERT INTO settings VALUES ('textint', 'int', 'seven');");
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetInt("CashDB"), 300);
    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_FALSE(store.HasKey("wide"));
    EXPECT_FALSE(store.HasKey("textint"));
    // One warning for each skipped row and no error, since the store goes on with its file.
    EXPECT_EQ(CountLines(log_, Log::Level::Warning), 3);
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);
    // The row 'odd' comes first whether rows are read in the order they were added or by key.
    EXPECT_NE(log_.lines()[0].text.find("'odd'"), std::string::npos) << log_.lines()[0].text;
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));  // one odd row is not a bad file
}

// Root ignores permission bits, so "cannot create" is made real by putting a
// regular file where a parent directory has to be.
TEST_F(SettingsStoreTest, UnwritableLocationKeepsValuesInMemoryWithOneError) {
    WriteFile(dir_ / "blocker", "a file, not a directory");
    std::string path = (dir_ / "blocker" / "wakerace" / "circuit.db").string();
    SettingsStore store(log_);
    EXPECT_FALSE(store.Open(path));
    EXPECT_FALSE(store.persistent());
    // Fifty rounds of three sets, then a delete and a save. A store that went back to the file and
    // complained each time would log far more than one error.
    for (int i = 0; i < 50; ++i) {
        store.SetInt("CashDB", i);
        store.SetString("PlayerName", "Rilo" + std::to_string(i));
        store.SetFloat("f", 0.5f * i);
    }
    store.DeleteKey("f");
    store.Save();
    EXPECT_EQ(store.GetInt("CashDB"), 49);
    EXPECT_EQ(store.GetString("PlayerName"), "Rilo49");
    EXPECT_FALSE(store.HasKey("f"));
    ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
    // Counts lines of any level, so the trouble is not repeated as warnings either.
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(ErrorText(log_).find(path), std::string::npos) << ErrorText(log_);
    EXPECT_NE(ErrorText(log_).find("memory"), std::string::npos) << ErrorText(log_);
}

TEST_F(SettingsStoreTest, EmptyPathRunsFromMemory) {
    SettingsStore store(log_);
    // False means that no file stands behind the store, not that it cannot be used: the set and
    // read below still work.
    EXPECT_FALSE(store.Open(""));
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 1);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

// Moving aside is meant for files with bad contents. A directory stays where it is, and the store
// runs from memory.
TEST_F(SettingsStoreTest, DirectoryInPlaceOfFileIsNotMovedAside) {
    fs::create_directories(path_);
    SettingsStore store(log_);
    EXPECT_FALSE(store.Open(path_));
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 1);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

// A write that SQLite refuses (here a genuine SQLITE_FULL) switches the store
// to memory with one error; what was written before stays in the file.
TEST_F(SettingsStoreTest, FailedWriteKeepsValuesInMemoryWithOneError) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    store.SetInt("CashDB", 1000);
    store.SimulateWriteFaultForTest(SettingsStore::WriteFault::DiskFull);
    const std::string big(64 * 1024, 'z');
    // A value of 64 KiB needs more room in the file, which is refused. The call that meets the
    // fault must not lose its own value, so the store keeps it in memory.
    store.SetString("big", big);
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
    EXPECT_NE(ErrorText(log_).find("full"), std::string::npos) << ErrorText(log_);
    EXPECT_NE(ErrorText(log_).find(path_), std::string::npos) << ErrorText(log_);
    for (int i = 0; i < 20; ++i) store.SetInt("CashDB", 2000 + i);
    // Clears the values in memory alone, since the store has left its file: CashDB still reads
    // 1000 when the file is opened again.
    store.DeleteAll();
    store.SetString("big", big);
    store.Save();
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 1);

    SettingsStore reopened(log_);
    ASSERT_TRUE(reopened.Open(path_));
    EXPECT_EQ(reopened.GetInt("CashDB"), 1000);
    EXPECT_FALSE(reopened.HasKey("big"));
}

TEST_F(SettingsStoreTest, ReadOnlyStoreKeepsValuesInMemoryWithOneError) {
    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    store.SetString("Sound Status", "True");
    store.SimulateWriteFaultForTest(SettingsStore::WriteFault::ReadOnly);
    // The first write to be refused. It switches the store to memory, and the calls after it, the
    // delete and the save included, add no second error.
    store.SetString("Sound Status", "False");
    store.SetInt("CashDB", 5);
    store.DeleteKey("nothing");
    store.Save();
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.GetString("Sound Status"), "False");
    EXPECT_EQ(store.GetInt("CashDB"), 5);
    ASSERT_EQ(CountLines(log_, Log::Level::Error), 1);
    EXPECT_NE(ErrorText(log_).find("readonly"), std::string::npos) << ErrorText(log_);

    SettingsStore reopened(log_);
    ASSERT_TRUE(reopened.Open(path_));
    // The file stays as it was before the fault, so the older "True" comes back although the first
    // store reads "False".
    EXPECT_EQ(reopened.GetString("Sound Status"), "True");
    EXPECT_FALSE(reopened.HasKey("CashDB"));
}

// Every set the child reported as done must be in the file after SIGKILL.
TEST_F(SettingsStoreTest, EveryCompletedSetSurvivesKill) {
    // The pipe carries the numbers the child has finished, so the parent knows what must be in the
    // file without asking the store.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        Log log;
        SettingsStore store(log);
        if (!store.Open(path_)) _exit(3);
        // The bound is far above what the test needs; the child is meant to run until the parent
        // kills it.
        for (int32_t i = 0; i < 10'000'000; ++i) {
            std::string n = std::to_string(i);
            // The remainder picks the kind: 3 gives i3 as an integer, 4 gives f4 as 4.25, 5 gives
            // s5 as a string. The parent follows the same rule when it checks.
            switch (i % 3) {
                case 0:
                    store.SetInt("i" + n, i);
                    break;
                case 1:
                    store.SetFloat("f" + n, static_cast<float>(i) + 0.25f);
                    break;
                default:
                    store.SetString("s" + n, "value '" + n + "' ✓");
                    break;
            }
            store.SetInt("last", i);  // one key rewritten over and over
            // Sent after both sets have returned, so a number in the pipe is a promise. Sent
            // earlier, it would make the parent expect values that were not yet written.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        _exit(0);
    }
    // The parent has to close its copy of the writing end. With it open, the second read loop
    // would wait without end after the child's death.
    close(fds[1]);
    // Starts at -1, so a child that dies before its first report cannot pass the check for 400.
    int32_t last = -1, got;
    while (last < 400 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    // Falls at an arbitrary point of the child's loop, perhaps in the middle of a set. Reports
    // still in the pipe count as promises too, so they are read before the checks.
    kill(pid, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;  // reports already sent
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit code tells what went wrong: 3 for a store that did not open, 4 for a report that
    // could not be written.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(last, 400);

    SettingsStore store(log_);
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(CountLines(log_, Log::Level::Error), 0);
    // The file may be ahead of the pipe: a child killed after setting last to 413 but before
    // reporting it leaves 413 here and 412 there.
    EXPECT_GE(store.GetInt("last"), last);
    for (int32_t i = 0; i <= last; ++i) {
        std::string n = std::to_string(i);
        switch (i % 3) {
            case 0:
                // The fallback -1 matters for i = 0, where a missing key would otherwise read as
                // the expected 0.
                ASSERT_EQ(store.GetInt("i" + n, -1), i) << n;
                break;
            case 1:
                // The same expression as in the child, so a rounding of large numbers would be the
                // same on both sides.
                ASSERT_EQ(store.GetFloat("f" + n, -1), static_cast<float>(i) + 0.25f) << n;
                break;
            default:
                ASSERT_EQ(store.GetString("s" + n), "value '" + n + "' ✓") << n;
                break;
        }
    }
}

}  // namespace
