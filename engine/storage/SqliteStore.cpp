#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace gw {

// The table holds one row per key; a value is an integer or a text, never both.
// Reads are served from a cache loaded at open, so a read costs no disk access;
// every write is its own committed transaction under synchronous=FULL.
struct SqliteStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertInt = nullptr;
    sqlite3_stmt* upsertStr = nullptr;
    sqlite3_stmt* del = nullptr;
    struct Value {
        bool isString = false;
        int32_t i = 0;
        std::string s;
    };
    std::unordered_map<std::string, Value> cache;
    ~Impl() {
        sqlite3_finalize(upsertInt);
        sqlite3_finalize(upsertStr);
        sqlite3_finalize(del);
        if (db) sqlite3_close(db);
    }
};

namespace {
bool Exec(sqlite3* db, const char* sql, std::string* err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (err) *err = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool IsCorruption(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Opens the file and loads every row; the return code tells corruption apart from other failures.
int OpenAndLoad(const std::string& path, std::unique_ptr<SqliteStore::Impl>& out, std::string* err) {
    auto impl = std::make_unique<SqliteStore::Impl>();
    int rc = sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        if (err) *err = impl->db ? sqlite3_errmsg(impl->db) : sqlite3_errstr(rc);
        return rc;
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, 2000);
    // Touch the file first: a garbage file fails here with SQLITE_NOTADB.
    auto tryExec = [&](const char* sql) -> int {
        char* msg = nullptr;
        int r = sqlite3_exec(impl->db, sql, nullptr, nullptr, &msg);
        if (r != SQLITE_OK && err) *err = msg ? msg : sqlite3_errstr(r);
        sqlite3_free(msg);
        return r;
    };
    if ((rc = tryExec("PRAGMA journal_mode=WAL;")) != SQLITE_OK) return rc;
    if ((rc = tryExec("PRAGMA synchronous=FULL;")) != SQLITE_OK) return rc;
    if ((rc = tryExec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT);")) !=
        SQLITE_OK)
        return rc;
    sqlite3_stmt* q = nullptr;
    rc = sqlite3_prepare_v2(impl->db, "SELECT key, ivalue, svalue FROM kv;", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
        if (err) *err = sqlite3_errmsg(impl->db);
        return rc;
    }
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        SqliteStore::Impl::Value v;
        if (sqlite3_column_type(q, 2) != SQLITE_NULL) {
            v.isString = true;
            v.s = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
        } else {
            v.i = static_cast<int32_t>(sqlite3_column_int64(q, 1));
        }
        impl->cache[key] = std::move(v);
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) {
        if (err) *err = sqlite3_errmsg(impl->db);
        return rc;
    }
    // A full check catches damage in pages the load did not read.
    sqlite3_stmt* chk = nullptr;
    rc = sqlite3_prepare_v2(impl->db, "PRAGMA quick_check;", -1, &chk, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(chk);
        std::string result = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(chk, 0)) : "";
        sqlite3_finalize(chk);
        if (rc == SQLITE_ROW && result != "ok") {
            if (err) *err = "integrity check failed: " + result;
            return SQLITE_CORRUPT;
        }
    } else {
        if (err) *err = sqlite3_errmsg(impl->db);
        return rc;
    }
    const char* upsertI =
        "INSERT INTO kv(key, ivalue, svalue) VALUES(?1, ?2, NULL) "
        "ON CONFLICT(key) DO UPDATE SET ivalue=excluded.ivalue, svalue=NULL;";
    const char* upsertS =
        "INSERT INTO kv(key, ivalue, svalue) VALUES(?1, NULL, ?2) "
        "ON CONFLICT(key) DO UPDATE SET ivalue=NULL, svalue=excluded.svalue;";
    if ((rc = sqlite3_prepare_v2(impl->db, upsertI, -1, &impl->upsertInt, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(impl->db, upsertS, -1, &impl->upsertStr, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(impl->db, "DELETE FROM kv WHERE key=?1;", -1, &impl->del, nullptr)) != SQLITE_OK) {
        if (err) *err = sqlite3_errmsg(impl->db);
        return rc;
    }
    out = std::move(impl);
    return SQLITE_OK;
}

}  // namespace

std::string StoreFileStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* setAsidePath, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::unique_ptr<Impl> impl;
    std::string err;
    int rc = OpenAndLoad(path, impl, &err);
    if (rc != SQLITE_OK && IsCorruption(rc)) {
        std::string aside = path + ".corrupt-" + StoreFileStamp();
        for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".corrupt-" + StoreFileStamp() + "-" + std::to_string(n);
        fs::rename(path, aside, ec);
        if (ec) {
            if (error) *error = fmt::format("cannot move damaged store {0} aside: {1}", path, ec.message());
            return nullptr;
        }
        // The journal files belong to the damaged database; keep them beside it.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
        }
        Log::Error("Stored data {0} was damaged ({1}); it was moved to {2} and a fresh store started", path, err, aside);
        if (setAsidePath) *setAsidePath = aside;
        err.clear();
        rc = OpenAndLoad(path, impl, &err);
    }
    if (rc != SQLITE_OK) {
        if (error) *error = fmt::format("cannot open store {0}: {1}", path, err);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(impl)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SqliteStore::~SqliteStore() = default;

int32_t SqliteStore::GetInt(const std::string& key, int32_t def) {
    auto it = impl_->cache.find(key);
    return (it != impl_->cache.end() && !it->second.isString) ? it->second.i : def;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& def) {
    auto it = impl_->cache.find(key);
    return (it != impl_->cache.end() && it->second.isString) ? it->second.s : def;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
    impl_->cache[key] = Impl::Value{false, value, {}};
    sqlite3_stmt* s = impl_->upsertInt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, value);
    int rc = sqlite3_step(s);  // autocommit: one transaction, synced before it returns
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) writeFailed_ = true;
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    impl_->cache[key] = Impl::Value{true, 0, value};
    sqlite3_stmt* s = impl_->upsertStr;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) writeFailed_ = true;
}

bool SqliteStore::HasKey(const std::string& key) { return impl_->cache.count(key) > 0; }

void SqliteStore::DeleteKey(const std::string& key) {
    impl_->cache.erase(key);
    sqlite3_stmt* s = impl_->del;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE) writeFailed_ = true;
    sqlite3_reset(s);
}

void SqliteStore::DeleteAll() {
    impl_->cache.clear();
    if (!Exec(impl_->db, "DELETE FROM kv;", nullptr)) writeFailed_ = true;
}

std::vector<std::string> SqliteStore::Keys() {
    std::vector<std::string> out;
    for (auto& [k, v] : impl_->cache) out.push_back(k);
    return out;
}

// --- FallbackStore ---

FallbackStore::FallbackStore(std::unique_ptr<SqliteStore> primary) : primary_(std::move(primary)) {
    if (primary_)
        for (const std::string& k : primary_->Keys()) {
            // Mirror the stored values so a later switch to memory keeps them.
            std::string s = primary_->GetString(k, "\x01");
            if (s != "\x01") memory_.SetString(k, s);
            else memory_.SetInt(k, primary_->GetInt(k, 0));
        }
    memory_.writes = 0;
}

void FallbackStore::CheckFailure() {
    if (!failed_ && primary_ && primary_->writeFailed()) {
        failed_ = true;
        Log::Error("Stored data cannot be written; progress of this run is kept in memory only");
    }
}

int32_t FallbackStore::GetInt(const std::string& key, int32_t def) { return memory_.GetInt(key, def); }
std::string FallbackStore::GetString(const std::string& key, const std::string& def) {
    return memory_.GetString(key, def);
}
void FallbackStore::SetInt(const std::string& key, int32_t value) {
    memory_.SetInt(key, value);
    if (primary_ && !failed_) {
        primary_->SetInt(key, value);
        CheckFailure();
    }
}
void FallbackStore::SetString(const std::string& key, const std::string& value) {
    memory_.SetString(key, value);
    if (primary_ && !failed_) {
        primary_->SetString(key, value);
        CheckFailure();
    }
}
bool FallbackStore::HasKey(const std::string& key) { return memory_.HasKey(key); }
void FallbackStore::DeleteKey(const std::string& key) {
    memory_.DeleteKey(key);
    if (primary_ && !failed_) {
        primary_->DeleteKey(key);
        CheckFailure();
    }
}
void FallbackStore::DeleteAll() {
    memory_.DeleteAll();
    if (primary_ && !failed_) {
        primary_->DeleteAll();
        CheckFailure();
    }
}
void FallbackStore::Flush() {}
std::vector<std::string> FallbackStore::Keys() { return memory_.Keys(); }

}  // namespace gw
