#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// File format (one SQLite file per build, application_id 'WRKS'):
//   settings(key TEXT PRIMARY KEY, kind TEXT 'int'|'float'|'string', value)
// ints are INTEGER, strings TEXT, floats REAL (float -> double is exact, so the
// bits come back); a NaN, which SQLite would store as NULL, is its 4 bit-pattern
// bytes as a little-endian BLOB. Rows with another kind, or a value that does
// not fit it, are skipped with a warning and left in the file.
// A file that is not SQLite, fails quick_check, or holds anything but that
// table is renamed to <path>.corrupt-<N> (its -wal/-shm along) and replaced.
// WAL mode with synchronous=NORMAL: each set is one autocommit statement, so a
// process kill loses nothing already set; checkpoints (the fsyncs) run in
// Save(), on close and on a background connection once the WAL passes 1000
// frames, never inside an ordinary set.

namespace engine {

class Log;

/// The platform's persistent key-value store: 32-bit ints, 32-bit floats and
/// strings by case-sensitive key. Reads are served from memory; every set is
/// written through to SQLite at once, so a crash loses nothing already set.
/// Nothing here throws: a bad file is moved aside, an unwritable one leaves
/// the store running from memory, and both are logged once.
class SettingsStore {
  public:
    enum class Kind { Int, Float, String };

    /// One stored value; only the field of its kind is meaningful.
    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    explicit SettingsStore(Log& log);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens or creates the store file (and its parent directories) and loads
    /// it. False when the store ends up running from memory (the reason is
    /// logged); a file that was moved aside but replaced by a fresh one is true.
    bool Open(const std::string& path);
    /// Drops any file and runs from an empty store in memory.
    void OpenInMemory();

    /// The value, or `def` when the key is absent or holds another kind.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    /// Stores the value (replacing one of any kind) and writes it through.
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// True when the key holds a value of any kind.
    bool HasKey(const std::string& key) const;
    /// The kind the key holds, if any.
    std::optional<Kind> KindOf(const std::string& key) const;
    /// Removes one key.
    void DeleteKey(const std::string& key);
    /// Removes every key (test set-up only: the game never deletes).
    void DeleteAll();

    /// Makes the sets and deletes done while it lives one write: a kill or a failed write
    /// leaves the file with all of them or none (a purchase books the price and the craft
    /// together). Reads see each set at once, as always. Transactions nest; the outermost
    /// one writes.
    class Transaction {
      public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        SettingsStore& store_;
    };

    /// Flushes the write-ahead log into the store file; counted for scripts.
    void Save();
    int saveCount() const { return saveCount_; }
    void ResetSaveCount() { saveCount_ = 0; }

    /// Every entry, sorted by key.
    std::vector<Entry> Entries() const;
    /// "int", "float" or "string", the words the automation scripts use.
    static const char* KindName(Kind kind);

    /// False when running from memory (never opened, opened in memory, or
    /// the file could not be opened or written).
    bool persistent() const { return db_ != nullptr; }
    /// The file path given to the last Open(), empty for memory.
    const std::string& path() const { return path_; }

    /// What SimulateWriteFaultForTest() makes SQLite report.
    enum class WriteFault { DiskFull, ReadOnly };
    /// Test hook: from now on SQLite itself refuses writes, with SQLITE_FULL
    /// (the file is capped at its current page count, so the next write that
    /// needs a page fails) or SQLITE_READONLY (query_only). Tests run as root,
    /// which ignores permission bits, so a real full or read-only disk cannot
    /// be arranged; this drives the same error path with genuine error codes.
    void SimulateWriteFaultForTest(WriteFault fault);

  private:
    struct Value {
        Kind kind = Kind::Int;
        int32_t i = 0;
        float f = 0.0f;
        std::string s;
    };
    enum class OpenResult { Ok, Invalid, Failed };
    class Checkpointer;

    OpenResult OpenFile(std::string& why);
    OpenResult CheckSchema(std::string& why, bool& hasTable);
    OpenResult LoadRows(std::string& why);
    bool PrepareForWrites(std::string& why, bool hasTable);
    bool MoveAside(std::string& movedTo, std::string& why);
    void CloseDb();
    void BeginTransaction();
    void CommitTransaction();
    void Write(const std::string& key, const Value& value);
    void WriteFailed(const char* operation, int rc);
    std::string DbError(int rc) const;
    void LogError(const std::string& text);
    void LogWarning(const std::string& text);

    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::unique_ptr<Checkpointer> checkpointer_;
    bool writeErrorLogged_ = false;
    int transactionDepth_ = 0;
    bool transactionOpen_ = false;  // BEGIN went through on the current connection
    int saveCount_ = 0;
};

}  // namespace engine
