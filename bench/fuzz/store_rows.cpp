// The settings store's readers on any file: rows of any kind and any SQLite
// value under any key (first byte even), or the store file's bytes themselves
// (odd). The store always opens, reads every kind of every key without a
// crash, and keeps what is set afterwards.
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "FuzzGame.h"
#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"

namespace {
namespace fs = std::filesystem;
using engine::SettingsStore;

// A folder of this process, in memory where there is /dev/shm, gone at exit.
class WorkFolder {
  public:
    WorkFolder() {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
        path_ = base / ("wr-fuzz-store-" + std::to_string(getpid()));
        fs::create_directories(path_, ec);
    }
    ~WorkFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

fs::path WorkDir() {
    static const WorkFolder folder;
    return folder.path();
}

void RemoveAll(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

// Rows: key length, key, kind word, value type, value length, value; repeated.
void WriteRows(const std::string& path, fuzz::InputReader& in) {
    {
        engine::Log log;
        SettingsStore fresh(log);
        fresh.Open(path);  // the table as the game makes it
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)",
                       -1, &insert, nullptr);
    static const char* const kKinds[] = {"int", "float", "string", "bool", ""};
    for (int row = 0; row < 64 && !in.empty() && insert; ++row) {
        std::string key(in.Take(in.Byte() % 24));
        const char* kind = kKinds[in.Byte() % 5];
        const uint8_t type = in.Byte() % 5;
        std::string value(in.Take(in.Byte() % 40));
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, kind, -1, SQLITE_STATIC);
        int64_t number = 0;
        double real = 0;
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        std::memcpy(&real, value.data(), std::min(value.size(), sizeof real));
        switch (type) {
            case 0:
                sqlite3_bind_int64(insert, 3, number);
                break;
            case 1:
                sqlite3_bind_double(insert, 3, real);
                break;
            case 2:
                sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
                break;
            case 3:
                sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_null(insert, 3);
                break;
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = WorkDir();
    RemoveAll(dir);
    const std::string path = (dir / "circuit.settings.sqlite").string();
    fuzz::InputReader in(data, size);
    if (in.Byte() % 2 == 0) {
        WriteRows(path, in);
    } else {
        std::ofstream(path, std::ios::binary) << in.Rest();
    }

    engine::Log log;
    SettingsStore store(log);
    if (!store.Open(path)) __builtin_trap();  // a bad file is moved aside, never fatal
    for (const auto& e : store.Entries()) {
        store.GetInt(e.key);
        store.GetFloat(e.key);
        store.GetString(e.key);
        if (!store.HasKey(e.key)) __builtin_trap();
    }
    store.SetInt("CashDB", 1234);
    store.SetString("Sound Status", "True");
    {
        SettingsStore again(log);
        if (!again.Open(path) || again.GetInt("CashDB") != 1234 ||
            again.GetString("Sound Status") != "True")
            __builtin_trap();  // what was set after opening is kept
    }
    return 0;
}
