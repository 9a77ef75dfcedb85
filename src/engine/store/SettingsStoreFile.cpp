#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/store/SettingsStore.h"

// The file side of the settings store: opening, recognising a bad file,
// loading the rows, creating the table, moving a bad file aside.

namespace engine {

namespace {

namespace fs = std::filesystem;

// 'WRKS': marks the file as ours, so a foreign SQLite file is recognised even
// when it happens to have a table of the same name.
constexpr int32_t kApplicationId = 0x57524B53;
constexpr int32_t kSchemaVersion = 1;

// WITHOUT ROWID: the key is the only index, so a set touches one b-tree.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM settings WHERE key = ?1";

// Whether an error reading a file SQLite did open says the file is bad. Only the
// machine's troubles (no access, I/O, a lock, no memory or space) say otherwise:
// every other error ("not a database", "malformed", "unsupported file format" from
// a damaged header) would fail again on every start, so the file is moved aside,
// kept, rather than leaving the game without persistence for good.
bool IsInvalidFileCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

std::string ColumnBytes(sqlite3_stmt* stmt, int col) {
    const void* data = sqlite3_column_type(stmt, col) == SQLITE_BLOB
                           ? sqlite3_column_blob(stmt, col)
                           : sqlite3_column_text(stmt, col);
    int size = sqlite3_column_bytes(stmt, col);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Owns one statement for the scope of a query.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Runs a statement that yields at most one interesting row (pragmas); the
// first column of the first row, as text, goes to `first`.
int QueryFirst(sqlite3* db, const char* sql, std::string* first) {
    Statement s(db, sql);
    if (s.prepareResult() != SQLITE_OK) return s.prepareResult();
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        if (first) *first = ColumnBytes(s.get(), 0);
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SettingsStore::OpenResult SettingsStore::OpenFile(std::string& why) {
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            why = "cannot create directory " + parent.string() + ": " + ec.message();
            return OpenResult::Failed;
        }
    }
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        why = DbError(rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another process holding the file briefly should not cost persistence.
    sqlite3_busy_timeout(db_, 250);
    return OpenResult::Ok;
}

SettingsStore::OpenResult SettingsStore::CheckSchema(std::string& why, bool& hasTable) {
    auto fail = [&](int rc, const char* what) {
        why = std::string(what) + ": " + DbError(rc);
        return IsInvalidFileCode(rc) ? OpenResult::Invalid : OpenResult::Failed;
    };
    // SQLite reads the file lazily: this is where "not a database" shows.
    std::string text;
    int rc = QueryFirst(db_, "PRAGMA application_id", &text);
    if (rc != SQLITE_OK) return fail(rc, "reading the header");
    long long appId = std::strtoll(text.c_str(), nullptr, 10);
    if (appId != 0 && appId != kApplicationId) {
        why = "file belongs to another application (application_id " + text + ")";
        return OpenResult::Invalid;
    }
    text.clear();
    rc = QueryFirst(db_, "PRAGMA quick_check", &text);
    if (rc != SQLITE_OK) return fail(rc, "checking integrity");
    if (text != "ok") {
        why = "damaged: " + text;
        return OpenResult::Invalid;
    }

    hasTable = false;
    {
        Statement s(db_, "SELECT type, name FROM sqlite_schema");
        if (s.prepareResult() != SQLITE_OK) return fail(s.prepareResult(), "reading the schema");
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::string type = ColumnBytes(s.get(), 0), name = ColumnBytes(s.get(), 1);
            if (type == "table" && name == "settings") {
                hasTable = true;
            } else if (!(type == "index" && name.rfind("sqlite_autoindex_settings_", 0) == 0)) {
                why = "foreign schema: unexpected " + type + " '" + name + "'";
                return OpenResult::Invalid;
            }
        }
        if (rc != SQLITE_DONE) return fail(rc, "reading the schema");
    }
    if (!hasTable) return OpenResult::Ok;

    Statement s(db_, "PRAGMA table_info(settings)");
    if (s.prepareResult() != SQLITE_OK) return fail(s.prepareResult(), "reading the schema");
    static const char* const kColumns[] = {"key", "kind", "value"};
    int n = 0;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::string name = ColumnBytes(s.get(), 1);
        if (n >= 3 || name != kColumns[n]) {
            why = "foreign schema: table 'settings' has column '" + name + "'";
            return OpenResult::Invalid;
        }
        if (n == 0) keyIsPrimary = sqlite3_column_int(s.get(), 5) == 1;
        ++n;
    }
    if (rc != SQLITE_DONE) return fail(rc, "reading the schema");
    if (n != 3 || !keyIsPrimary) {
        why = "foreign schema: table 'settings' is not (key primary key, kind, value)";
        return OpenResult::Invalid;
    }
    return OpenResult::Ok;
}

SettingsStore::OpenResult SettingsStore::LoadRows(std::string& why) {
    Statement s(db_, "SELECT key, kind, value FROM settings");
    if (s.prepareResult() != SQLITE_OK) {
        why = "reading the settings: " + DbError(s.prepareResult());
        return IsInvalidFileCode(s.prepareResult()) ? OpenResult::Invalid : OpenResult::Failed;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        sqlite3_stmt* st = s.get();
        std::string key = ColumnBytes(st, 0);
        std::string kind = ColumnBytes(st, 1);
        int type = sqlite3_column_type(st, 2);
        Value v;
        bool ok = false;
        if (kind == "int") {
            sqlite3_int64 i = sqlite3_column_int64(st, 2);
            ok = type == SQLITE_INTEGER && i >= std::numeric_limits<int32_t>::min() &&
                 i <= std::numeric_limits<int32_t>::max();
            v.kind = Kind::Int;
            v.i = static_cast<int32_t>(i);
        } else if (kind == "float") {
            v.kind = Kind::Float;
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                // float -> double -> float is exact, so REAL keeps the bits.
                v.f = static_cast<float>(sqlite3_column_double(st, 2));
                ok = true;
            } else if (type == SQLITE_BLOB && sqlite3_column_bytes(st, 2) == 4) {
                // NaN: SQLite turns a NaN REAL into NULL, so its bits are a blob.
                const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(st, 2));
                uint32_t bits = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24;
                v.f = std::bit_cast<float>(bits);
                ok = true;
            }
        } else if (kind == "string") {
            v.kind = Kind::String;
            ok = type == SQLITE_TEXT || type == SQLITE_BLOB;
            if (ok) v.s = ColumnBytes(st, 2);
        } else {
            LogWarning(path_ + ": key '" + key + "' has unknown kind '" + kind + "'; skipped");
            continue;
        }
        if (!ok) {
            LogWarning(path_ + ": key '" + key + "' holds no valid " + kind + " value; skipped");
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(v));
    }
    if (rc != SQLITE_DONE) {
        why = "reading the settings: " + DbError(rc);
        return IsInvalidFileCode(rc) ? OpenResult::Invalid : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

bool SettingsStore::PrepareForWrites(std::string& why, bool hasTable) {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return false;
    }
    std::string mode;
    int rc = QueryFirst(db_, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK) {
        why = "setting WAL mode: " + DbError(rc);
        return false;
    }
    if (mode != "wal") {
        // Still durable per write, only slower; not worth losing persistence.
        LogWarning(path_ + ": WAL mode unavailable, using journal mode " + mode);
    }
    // In WAL mode NORMAL still keeps every committed write across a process
    // kill (a commit is a plain write to the WAL, no fsync); only a power cut
    // can lose the last ones. The fsyncs happen at checkpoints: Save(), close
    // and the checkpointer that Open() starts.
    rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !hasTable) {
        rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            std::string pragmas = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                  "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
            rc = sqlite3_exec(db_, pragmas.c_str(), nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = "creating the table: " + DbError(rc);
            return false;
        }
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, kDeleteOne, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
    if (rc != SQLITE_OK) {
        why = DbError(rc);
        return false;
    }
    return true;
}

bool SettingsStore::MoveAside(std::string& movedTo, std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string target = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec)) continue;
        fs::rename(path_, target, ec);
        if (ec) {
            why = ec.message();
            return false;
        }
        // The WAL belongs to the bad file: left here, SQLite would replay it
        // into the fresh store. The -shm index goes along with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (!fs::exists(path_ + suffix, ec)) continue;
            fs::rename(path_ + suffix, target + suffix, ec);
            if (ec) {
                why = "moving " + path_ + suffix + ": " + ec.message();
                return false;
            }
        }
        movedTo = target;
        return true;
    }
    why = "no free name";
    return false;
}

void SettingsStore::SimulateWriteFaultForTest(WriteFault fault) {
    if (!db_) return;
    if (fault == WriteFault::ReadOnly) {
        sqlite3_exec(db_, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        return;
    }
    std::string pages;
    if (QueryFirst(db_, "PRAGMA page_count", &pages) != SQLITE_OK) return;
    // A number SQLite just gave us, not user data.
    std::string sql = "PRAGMA max_page_count = " + std::to_string(std::atoll(pages.c_str()));
    QueryFirst(db_, sql.c_str(), nullptr);
}

}  // namespace engine
