/*
 * Keeps typed settings in a map and mirrors every set and delete to an SQLite database while one
 * is open. Getters read the map alone, so they work the same with or without a file. Open() loads
 * the file into the map, readies it for writing and then attaches the Checkpointer. A null db_
 * means memory only: a failed write ends in WriteFailed(), which closes the database but keeps the
 * map. Transactions nest by a depth counter, and Save() shares runMutex with the Checkpointer's
 * thread so that their checkpoints take turns.
 */
#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/device/Log.h"

namespace engine {

// Checkpoints (copying the WAL into the file, with two fsyncs) take ~10 ms,
// which would stall the one set that crossed SQLite's autocheckpoint
// threshold. This thread does them instead, on its own connection, started
// only once the WAL first grows that large (most runs never get there).
class SettingsStore::Checkpointer {
  public:
    explicit Checkpointer(std::string path) : path_(std::move(path)) {}
    // The flag is set under the mutex so that Run() cannot check it, miss the change and then
    // sleep through the notify. A checkpoint already running is waited for; the thread may never
    // have been started, hence the joinable() test.
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// WAL hook of the main connection: asks for a checkpoint when it is large.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames) {
        // 999 frames return at once, 1000 ask for a checkpoint. The commit is already done here,
        // and any result other than SQLITE_OK would make its statement report an error.
        if (frames < kCheckpointFrames) return SQLITE_OK;
        auto* c = static_cast<Checkpointer*>(self);
        if (!c->Request()) {
            std::lock_guard run(c->runMutex);
            sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        return SQLITE_OK;
    }

    /// Held around every checkpoint, so that Save() waits for a running one
    /// instead of getting SQLITE_BUSY from it.
    std::mutex runMutex;

  private:
    static constexpr int kCheckpointFrames = 1000;

    // Starts the thread on first use. The new thread cannot get past its own lock of mutex_ until
    // this call returns, so it finds requested_ already set.
    bool Request() {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { Run(); });
            } catch (...) {
                return false;  // no thread: checkpoint inline, as SQLite would
            }
        }
        // A flag, not a count: several large commits during one checkpoint lead to a single
        // further one.
        requested_ = true;
        wake_.notify_one();
        return true;
    }

    // Body of the thread. It holds mutex_ except while waiting or checkpointing, and is the sole
    // user of its connection, which is why SQLITE_OPEN_NOMUTEX suffices.
    void Run() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            std::unique_lock lock(mutex_);
            while (true) {
                wake_.wait(lock, [this] { return requested_ || stop_; });
                // Stopping wins over a pending request; the frames simply stay in the WAL.
                if (stop_) break;
                // Cleared before the checkpoint, so that a request arriving meanwhile sets it
                // again. The unlock keeps Request(), and with it the committing thread, from
                // waiting for the whole checkpoint.
                requested_ = false;
                lock.unlock();
                {
                    // A failure only leaves the WAL longer; the writes are safe.
                    std::lock_guard run(runMutex);
                    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                              nullptr);
                }
                lock.lock();
            }
        }
        // Also reached when opening failed, since SQLite usually hands out a handle even then;
        // closing null does nothing.
        sqlite3_close_v2(db);
    }

    std::string path_;
    // Guards requested_ and stop_. It is never held together with runMutex, so the two cannot
    // deadlock.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool requested_ = false;
    bool stop_ = false;
};

SettingsStore::SettingsStore(Log& log) : log_(log) {}

SettingsStore::~SettingsStore() {
    CloseDb();
}

// These names are stored beside each value by Write(), which binds them without a copy; string
// literals live long enough for that.
const char* SettingsStore::KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::String:
            return "string";
    }
    return "?";
}

// True means that changes will reach the file. On false the store still works, in memory. Invalid
// content gets the file moved aside and a fresh one started, while Failed leaves the file where it
// is.
bool SettingsStore::Open(const std::string& path) {
    CloseDb();
    values_.clear();
    path_ = path;
    // SQLite would open a temporary or in-memory database for these, which
    // would look persistent and keep nothing.
    if (path.empty() || path == ":memory:") {
        LogError("no store file given ('" + path + "'); keeping settings in memory");
        return false;
    }
    try {
        std::string why;
        bool hasTable = false;
        OpenResult r = OpenFile(why);
        if (r == OpenResult::Ok) r = CheckSchema(why, hasTable);
        if (r == OpenResult::Ok && hasTable) r = LoadRows(why);
        if (r == OpenResult::Invalid) {
            // The connection is closed before the file is moved, and rows read before the problem
            // showed up are dropped.
            CloseDb();
            values_.clear();
            std::string movedTo, moveWhy;
            if (!MoveAside(movedTo, moveWhy)) {
                LogError(path + " is not a valid store (" + why + ") and cannot be moved aside (" +
                         moveWhy + "); starting with defaults, keeping settings in memory");
                return false;
            }
            LogError(path + " is not a valid store (" + why + "); moved it to " + movedTo +
                     " and starting with defaults");
            r = OpenFile(why);
            if (r == OpenResult::Ok) r = CheckSchema(why, hasTable);
            // Only one move is tried: a second Invalid counts as Failed, which ends in memory
            // instead of looping.
            if (r == OpenResult::Invalid) r = OpenResult::Failed;
        }
        if (r == OpenResult::Failed) {
            CloseDb();
            values_.clear();
            LogError("cannot open " + path + " (" + why + "); keeping settings in memory");
            return false;
        }
        if (!PrepareForWrites(why, hasTable)) {
            // What was read stays readable; only persistence is lost.
            CloseDb();
            LogError("cannot write " + path + " (" + why + "); keeping settings in memory");
            return false;
        }
        checkpointer_ = std::make_unique<Checkpointer>(path_);
        // This takes the place of SQLite's autocheckpoint, which uses the same hook. The hook
        // holds a raw pointer, so the Checkpointer must live as long as commits can happen on db_.
        sqlite3_wal_hook(db_, &Checkpointer::OnCommit, checkpointer_.get());
        return true;
    } catch (const std::exception& e) {
        CloseDb();
        LogError("cannot open " + path + " (" + e.what() + "); keeping settings in memory");
    } catch (...) {
        CloseDb();
        LogError("cannot open " + path + "; keeping settings in memory");
    }
    return false;
}

void SettingsStore::OpenInMemory() {
    CloseDb();
    values_.clear();
    path_.clear();
}

// Can be called with nothing open, as each step accepts null. transactionDepth_ is left alone, so
// Transaction objects still alive keep their count balanced.
void SettingsStore::CloseDb() {
    transactionOpen_ = false;  // closing rolls an open one back
    checkpointer_.reset();     // joins its thread before the main connection goes
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = delete_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SettingsStore::DbError(int rc) const {
    const char* msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return std::string(msg ? msg : "unknown error") + " (SQLite code " + std::to_string(rc) + ")";
}

void SettingsStore::LogError(const std::string& text) {
    log_.Error("settings store: " + text);
}

void SettingsStore::LogWarning(const std::string& text) {
    log_.Warning("settings store: " + text);
}

// The message is built before CloseDb(), because DbError() needs the connection for its detailed
// text. Changes of an open transaction are rolled back in the file but stay in values_.
void SettingsStore::WriteFailed(const char* operation, int rc) {
    // One line, then memory only: a game that writes every frame must not
    // flood the log, and a half-working file is worse than a clear fallback.
    LogError(std::string("cannot ") + operation + " " + path_ + " (" + DbError(rc) +
             "); keeping settings in memory from now on");
    CloseDb();
}

// Kinds are not converted: a key set with SetInt() yields the default from GetFloat() and
// GetString().
int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Int ? it->second.i : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Float ? it->second.f : def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::String ? it->second.s : def;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Value& v = values_[key];
    v.kind = Kind::Int;
    v.i = value;
    v.s.clear();
    Write(key, v);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Value& v = values_[key];
    v.kind = Kind::Float;
    v.f = value;
    v.s.clear();
    Write(key, v);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Value& v = values_[key];
    v.kind = Kind::String;
    v.s = value;
    Write(key, v);
}

// Stores one value through the prepared upsert_ statement. Outside a Transaction each call commits
// by itself.
void SettingsStore::Write(const std::string& key, const Value& value) {
    if (!db_) return;
    // SQLITE_STATIC: key and value outlive the step; every parameter is
    // bound again before the next one.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, KindName(value.kind), -1, SQLITE_STATIC);
    // Declared outside the switch because SQLite keeps only the pointer, which must stay valid
    // until the step.
    unsigned char nanBits[4];
    switch (value.kind) {
        case Kind::Int:
            sqlite3_bind_int(upsert_, 3, value.i);
            break;
        case Kind::Float:
            // SQLite turns a NaN double into NULL, so the exact bits go in as a 4-byte blob,
            // lowest byte first: 0x7FC00000 becomes 00 00 C0 7F.
            if (std::isnan(value.f)) {
                uint32_t bits = std::bit_cast<uint32_t>(value.f);
                for (int b = 0; b < 4; ++b)
                    nanBits[b] = static_cast<unsigned char>(bits >> (8 * b));
                sqlite3_bind_blob(upsert_, 3, nanBits, 4, SQLITE_STATIC);
            } else {
                sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
            }
            break;
        case Kind::String:
            sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()),
                              SQLITE_STATIC);
            break;
    }
    int rc = sqlite3_step(upsert_);
    // Without the reset the next bind on this statement would be refused. It comes before the
    // check because WriteFailed() finalizes the statement.
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) WriteFailed("write", rc);
}

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    store_.BeginTransaction();
}

// Commits however the scope is left, also by an exception; there is no rollback here.
SettingsStore::Transaction::~Transaction() {
    store_.CommitTransaction();
}

// Only the outermost level talks to SQLite: with two nested scopes the depth goes 1, 2, 1, 0, with
// BEGIN at the first step and COMMIT at the last. The depth is counted even without a database, so
// that pairs stay matched. IMMEDIATE takes the write lock now rather than at the first write.
void SettingsStore::BeginTransaction() {
    if (transactionDepth_++ > 0 || !db_) return;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        WriteFailed("write", rc);
        return;
    }
    transactionOpen_ = true;
}

void SettingsStore::CommitTransaction() {
    // transactionOpen_ is false when BEGIN failed or the database was closed in between; then
    // there is nothing to commit.
    if (transactionDepth_ == 0 || --transactionDepth_ > 0 || !transactionOpen_) return;
    transactionOpen_ = false;
    if (!db_) return;
    int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) WriteFailed("write", rc);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<SettingsStore::Kind> SettingsStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.kind;
}

// Deleting an absent key is no error: the statement matches no row and still ends with
// SQLITE_DONE.
void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    if (!db_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    if (rc != SQLITE_DONE) WriteFailed("write", rc);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    if (!db_) return;
    int rc = sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) WriteFailed("write", rc);
}

void SettingsStore::Save() {
    ++saveCount_;
    if (!db_) return;
    // Every write is already committed; this moves the WAL into the file and
    // syncs it, which also makes the writes survive a power cut.
    std::unique_lock<std::mutex> run;
    if (checkpointer_) run = std::unique_lock(checkpointer_->runMutex);
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Released before WriteFailed(), whose CloseDb() joins the thread and destroys this mutex; the
    // thread could be waiting for it.
    run = {};
    // The mask reduces extended codes to their primary one, for example 517 to 5, SQLITE_BUSY.
    // Busy is tolerated because the commits remain in the WAL.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) WriteFailed("save", rc);
}

// Returns copies, so later changes do not affect them. Fields of other kinds get neutral values,
// since SetString() leaves an older number behind in the map.
std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, v] : values_) {
        Entry e;
        e.key = key;
        e.kind = v.kind;
        e.intValue = v.kind == Kind::Int ? v.i : 0;
        e.floatValue = v.kind == Kind::Float ? v.f : 0.0f;
        if (v.kind == Kind::String) e.stringValue = v.s;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace engine
