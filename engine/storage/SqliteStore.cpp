#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"

namespace gw {

// The table holds one row per key; a value is an integer or a text, never both.
// Reads are served from a cache loaded at open, so a read costs no disk access;
// every write is its own committed transaction under synchronous=FULL, except inside a
// batch, which commits all its writes at once.
struct SqliteStore::Impl {
    sqlite3* db = nullptr;
    std::string path;
    bool readOnly = false;
    sqlite3_stmt* upsertInt = nullptr;
    sqlite3_stmt* upsertStr = nullptr;
    sqlite3_stmt* del = nullptr;
    struct Value {
        bool isString = false;
        int64_t i = 0;
        std::string s;
    };
    std::unordered_map<std::string, Value> cache;
    bool writeFailed = false;
    int batchDepth = 0;
    bool batchOpen = false;      // BEGIN went through: the outermost commit must end it
    bool batchFailed = false;    // a write of the open batch failed: it is rolled back whole

    ~Impl() {
        sqlite3_finalize(upsertInt);
        sqlite3_finalize(upsertStr);
        sqlite3_finalize(del);
        if (db) sqlite3_close(db);   // an open transaction is rolled back here
    }
};

namespace {

using Value = SqliteStore::Impl::Value;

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

// Log lines are one line each: control characters of a damaged file's text become '?'.
std::string OneLine(std::string s, size_t max = 160) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (s.size() > max) s = s.substr(0, max) + "...";
    return s;
}

std::string Text(sqlite3_stmt* q, int col) {
    const unsigned char* t = sqlite3_column_text(q, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(q, col)))
             : std::string();
}

// One row of the table as a value. A row that is not a clean integer or a clean text (a
// real number, both kinds, neither, a blob) is not a value: it reads as absent, never
// cast, and why says what it was. Integers are 64-bit (wall-clock moments); a 32-bit read
// of one beyond 32 bits reads its default.
bool ReadRow(sqlite3_stmt* q, std::string& key, Value& v, std::string& why) {
    if (sqlite3_column_type(q, 0) != SQLITE_TEXT) {
        why = "a row without a text key";
        return false;
    }
    key = Text(q, 0);
    const int ti = sqlite3_column_type(q, 1), ts = sqlite3_column_type(q, 2);
    if (ti == SQLITE_INTEGER && ts == SQLITE_NULL) {
        v = Value{false, static_cast<int64_t>(sqlite3_column_int64(q, 1)), {}};
        return true;
    }
    if (ti == SQLITE_NULL && ts == SQLITE_TEXT) {
        v = Value{true, 0, Text(q, 2)};
        return true;
    }
    if (ti == SQLITE_FLOAT) why = fmt::format("the real number {0}", sqlite3_column_double(q, 1));
    else if (ti != SQLITE_NULL && ts != SQLITE_NULL) why = "an integer and a text at once";
    else if (ti == SQLITE_NULL && ts == SQLITE_NULL) why = "empty (or not a number)";
    else why = "not an integer or a text";
    return false;
}

enum class Mode { ReadWrite, ReadOnly, Immutable };
enum class Outcome { Ok, Corrupt, Foreign, Failed };

struct Opened {
    Outcome outcome = Outcome::Failed;
    std::string why;                        // what went wrong, one line
    std::unique_ptr<SqliteStore::Impl> impl;
    std::vector<std::string> warnings;      // rows that read as absent
};

// "file:" URI of a path, for the read-only immutable open.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') uri += static_cast<char>(c);
        else uri += fmt::format("%{0:02X}", c);
    }
    return uri + "?immutable=1";
}

// Our file holds no table yet (a new database) or exactly the table kv(key, ivalue, svalue).
// Anything else belongs to another program.
Outcome CheckSchema(sqlite3* db, bool& hasTable, std::string& why) {
    hasTable = false;
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';",
                                -1, &q, nullptr);
    std::vector<std::string> tables;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) tables.push_back(Text(q, 0));
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    if (tables.empty()) return Outcome::Ok;
    if (tables.size() != 1 || tables[0] != "kv") {
        std::string list;
        for (auto& t : tables) list += (list.empty() ? "" : ", ") + t;
        why = "tables " + list;
        return Outcome::Foreign;
    }
    std::vector<std::string> cols;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv);", -1, &q, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) cols.push_back(Text(q, 1));
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    std::vector<std::string> sorted = cols;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::vector<std::string>{"ivalue", "key", "svalue"}) {
        std::string list;
        for (auto& c : cols) list += (list.empty() ? "" : ", ") + c;
        why = "a table kv with the columns " + list;
        return Outcome::Foreign;
    }
    hasTable = true;
    return Outcome::Ok;
}

// Opens the file and loads every row; the outcome tells corruption and a foreign schema
// apart from other failures.
Opened OpenAndLoad(const std::string& path, Mode mode) {
    Opened o;
    auto impl = std::make_unique<SqliteStore::Impl>();
    impl->path = path;
    impl->readOnly = mode != Mode::ReadWrite;
    const std::string target = mode == Mode::Immutable ? FileUri(path) : path;
    const int flags = mode == Mode::ReadWrite  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(target.c_str(), &impl->db, flags, nullptr);
    auto fail = [&](int code, std::string why) {
        o.outcome = IsCorruption(code) ? Outcome::Corrupt : Outcome::Failed;
        o.why = OneLine(std::move(why));
        return std::move(o);
    };
    if (rc != SQLITE_OK) return fail(rc, impl->db ? sqlite3_errmsg(impl->db) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, 2000);
    // SQLite opens a file it may not write read-only of its own accord.
    if (sqlite3_db_readonly(impl->db, "main") == 1) impl->readOnly = true;
    // The schema is looked at before anything is written, so another program's file is
    // set aside untouched; a garbage file fails here with SQLITE_NOTADB.
    bool hasTable = false;
    std::string why;
    Outcome schema = CheckSchema(impl->db, hasTable, why);
    if (schema != Outcome::Ok) {
        o.outcome = schema;
        o.why = OneLine(why);
        return o;
    }
    if (mode == Mode::ReadWrite) {
        std::string err;
        auto exec = [&](const char* sql) {
            if (Exec(impl->db, sql, &err)) return true;
            rc = sqlite3_extended_errcode(impl->db);
            return false;
        };
        if (!exec("PRAGMA journal_mode=WAL;") || !exec("PRAGMA synchronous=FULL;") ||
            !exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT);"))
            return fail(rc, err);
        hasTable = true;
    }
    if (hasTable) {
        sqlite3_stmt* q = nullptr;
        rc = sqlite3_prepare_v2(impl->db, "SELECT key, ivalue, svalue FROM kv;", -1, &q, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(impl->db));
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            std::string key, bad;
            Value v;
            if (ReadRow(q, key, v, bad)) impl->cache[key] = std::move(v);
            else o.warnings.push_back(
                     OneLine(fmt::format("Stored value '{0}' is {1}; it reads as its default", OneLine(key, 60), bad)));
        }
        sqlite3_finalize(q);
        if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(impl->db));
        // A full check catches damage in pages the load did not read (the key index).
        sqlite3_stmt* chk = nullptr;
        rc = sqlite3_prepare_v2(impl->db, "PRAGMA quick_check;", -1, &chk, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(impl->db));
        rc = sqlite3_step(chk);
        std::string result = rc == SQLITE_ROW ? Text(chk, 0) : "";
        sqlite3_finalize(chk);
        if (rc == SQLITE_ROW && result != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + result);
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(impl->db));
    }
    if (mode == Mode::ReadWrite) {
        const char* upsertI =
            "INSERT INTO kv(key, ivalue, svalue) VALUES(?1, ?2, NULL) "
            "ON CONFLICT(key) DO UPDATE SET ivalue=excluded.ivalue, svalue=NULL;";
        const char* upsertS =
            "INSERT INTO kv(key, ivalue, svalue) VALUES(?1, NULL, ?2) "
            "ON CONFLICT(key) DO UPDATE SET ivalue=NULL, svalue=excluded.svalue;";
        if ((rc = sqlite3_prepare_v2(impl->db, upsertI, -1, &impl->upsertInt, nullptr)) != SQLITE_OK ||
            (rc = sqlite3_prepare_v2(impl->db, upsertS, -1, &impl->upsertStr, nullptr)) != SQLITE_OK ||
            (rc = sqlite3_prepare_v2(impl->db, "DELETE FROM kv WHERE key=?1;", -1, &impl->del, nullptr)) != SQLITE_OK)
            return fail(rc, sqlite3_errmsg(impl->db));
    }
    o.outcome = Outcome::Ok;
    o.impl = std::move(impl);
    return o;
}

// Every row of a damaged file that a plain table scan can still read (the key index is
// not used, so a broken index page costs nothing). Stops at the first unreadable page.
std::vector<std::pair<std::string, Value>> Salvage(const std::string& path) {
    std::vector<std::pair<std::string, Value>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, ivalue, svalue FROM kv NOT INDEXED;", -1, &q, nullptr) == SQLITE_OK) {
            while (sqlite3_step(q) == SQLITE_ROW) {
                std::string key, why;
                Value v;
                if (ReadRow(q, key, v, why)) rows.emplace_back(std::move(key), std::move(v));
            }
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return rows;
}

// Moves the file and its journal aside as "<path>.<kind>-<stamp>"; "" when it cannot.
std::string SetAside(const std::string& path, const char* kind, std::string& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string base = path + "." + kind + "-" + StoreFileStamp();
    std::string aside = base;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        err = ec.message();
        return {};
    }
    // The journal files belong to the set-aside database; keep them beside it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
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
    Opened o = OpenAndLoad(path, Mode::ReadWrite);
    std::vector<std::pair<std::string, Value>> saved;
    if (o.outcome == Outcome::Corrupt || o.outcome == Outcome::Foreign) {
        const bool corrupt = o.outcome == Outcome::Corrupt;
        if (corrupt) saved = Salvage(path);
        std::string err;
        std::string aside = SetAside(path, corrupt ? "corrupt" : "foreign", err);
        if (aside.empty()) {
            if (error) *error = OneLine(fmt::format("cannot move the {0} store {1} aside: {2}",
                                                    corrupt ? "damaged" : "foreign", path, err));
            return nullptr;
        }
        if (corrupt)
            Log::Error("Stored data {0} was damaged ({1}); {2} stored values were kept, the file was moved to {3}", path,
                       o.why, saved.size(), aside);
        else
            Log::Error("Stored data {0} belongs to another program ({1}); it was moved to {2} and a fresh store started",
                       path, o.why, aside);
        Storage::Notify(Storage::Notice::SetAside);
        if (setAsidePath) *setAsidePath = aside;
        o = OpenAndLoad(path, Mode::ReadWrite);
    } else if (o.outcome == Outcome::Failed && fs::exists(path, ec)) {
        // The file is there but cannot be opened for writing (a read-only directory or
        // file): read it as it is. Without a journal beside it the file is complete on its
        // own, and an immutable open needs no lock files in the directory.
        Opened ro = OpenAndLoad(path, Mode::ReadOnly);
        if (ro.outcome == Outcome::Failed && !fs::exists(path + "-wal", ec)) ro = OpenAndLoad(path, Mode::Immutable);
        if (ro.outcome == Outcome::Ok) o = std::move(ro);
    }
    if (o.outcome != Outcome::Ok) {
        if (error) *error = OneLine(fmt::format("cannot open store {0}: {1}", path, o.why));
        return nullptr;
    }
    for (const std::string& w : o.warnings) Log::Warning("{0}", w);
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(std::move(o.impl)));
    if (!saved.empty()) {
        store->BeginBatch();
        for (auto& [key, v] : saved) {
            if (v.isString) store->SetString(key, v.s);
            else store->SetInt64(key, v.i);
        }
        store->CommitBatch();
    }
    return store;
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SqliteStore::~SqliteStore() = default;

bool SqliteStore::writeFailed() const { return impl_->writeFailed; }
bool SqliteStore::readOnly() const { return impl_->readOnly; }
const std::string& SqliteStore::path() const { return impl_->path; }

namespace {
// Runs one write statement; a failure is noted on the store and on its open batch.
void StepWrite(SqliteStore::Impl& impl, sqlite3_stmt* s) {
    if (impl.readOnly || !s || (impl.batchDepth > 0 && impl.batchFailed)) {
        impl.writeFailed = true;   // a failed batch is lost as a whole: no later write of it reaches the disk
        if (impl.batchDepth > 0) impl.batchFailed = true;
        return;
    }
    int rc = sqlite3_step(s);   // outside a batch: autocommit, one transaction synced before it returns
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        impl.writeFailed = true;
        if (impl.batchDepth > 0) impl.batchFailed = true;
    }
}
}  // namespace

int32_t SqliteStore::GetInt(const std::string& key, int32_t def) {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end() || it->second.isString) return def;
    const int64_t v = it->second.i;
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int32_t>(v) : def;
}

int64_t SqliteStore::GetInt64(const std::string& key, int64_t def) {
    auto it = impl_->cache.find(key);
    return (it != impl_->cache.end() && !it->second.isString) ? it->second.i : def;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& def) {
    auto it = impl_->cache.find(key);
    return (it != impl_->cache.end() && it->second.isString) ? it->second.s : def;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) { SetInt64(key, value); }

void SqliteStore::SetInt64(const std::string& key, int64_t value) {
    impl_->cache[key] = Impl::Value{false, value, {}};
    sqlite3_stmt* s = impl_->upsertInt;
    if (s) {
        sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, value);
    }
    StepWrite(*impl_, s);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    impl_->cache[key] = Impl::Value{true, 0, value};
    sqlite3_stmt* s = impl_->upsertStr;
    if (s) {
        sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    StepWrite(*impl_, s);
}

bool SqliteStore::HasKey(const std::string& key) { return impl_->cache.count(key) > 0; }

void SqliteStore::DeleteKey(const std::string& key) {
    impl_->cache.erase(key);
    sqlite3_stmt* s = impl_->del;
    if (s) sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    StepWrite(*impl_, s);
}

void SqliteStore::DeleteAll() {
    impl_->cache.clear();
    if (impl_->readOnly || (impl_->batchDepth > 0 && impl_->batchFailed) || !Exec(impl_->db, "DELETE FROM kv;", nullptr)) {
        impl_->writeFailed = true;
        if (impl_->batchDepth > 0) impl_->batchFailed = true;
    }
}

std::vector<std::string> SqliteStore::Keys() {
    std::vector<std::string> out;
    for (auto& [k, v] : impl_->cache) out.push_back(k);
    return out;
}

void SqliteStore::BeginBatch() {
    Impl& m = *impl_;
    if (m.batchDepth++ > 0) return;
    m.batchFailed = false;
    m.batchOpen = false;
    if (m.readOnly) return;   // its writes fail one by one
    // IMMEDIATE takes the write lock now, so the commit cannot fail for a reader's sake.
    if (Exec(m.db, "BEGIN IMMEDIATE;", nullptr)) {
        m.batchOpen = true;
    } else {
        m.writeFailed = true;
        m.batchFailed = true;
    }
}

void SqliteStore::CommitBatch() {
    Impl& m = *impl_;
    if (m.batchDepth == 0 || --m.batchDepth > 0) return;
    if (!m.batchOpen) return;
    m.batchOpen = false;
    if (!m.batchFailed && Exec(m.db, "COMMIT;", nullptr)) return;
    if (!sqlite3_get_autocommit(m.db)) Exec(m.db, "ROLLBACK;", nullptr);
    m.writeFailed = true;
}

// --- FallbackStore ---

FallbackStore::FallbackStore(std::unique_ptr<SqliteStore> primary) : primary_(std::move(primary)) {
    if (primary_)
        for (const std::string& k : primary_->Keys()) {
            // Mirror the stored values so a later switch to memory keeps them.
            std::string s = primary_->GetString(k, "\x01");
            if (s != "\x01") memory_.SetString(k, s);
            else memory_.SetInt64(k, primary_->GetInt64(k, 0));
        }
    memory_.writes = 0;
    if (!primary_) {
        Storage::Notify(Storage::Notice::CannotStore);   // the opener said why
    } else if (primary_->readOnly()) {
        failed_ = true;
        Log::Error("Stored data {0} is read-only; the progress in it is played, but this run's progress cannot be stored",
                   primary_->path());
        Storage::Notify(Storage::Notice::CannotStore);
    }
}

void FallbackStore::CheckFailure() {
    if (!failed_ && primary_ && primary_->writeFailed()) {
        failed_ = true;
        Log::Error("Stored data cannot be written; progress of this run is kept in memory only");
        Storage::Notify(Storage::Notice::CannotStore);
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
int64_t FallbackStore::GetInt64(const std::string& key, int64_t def) { return memory_.GetInt64(key, def); }
void FallbackStore::SetInt64(const std::string& key, int64_t value) {
    memory_.SetInt64(key, value);
    if (primary_ && !failed_) {
        primary_->SetInt64(key, value);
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

void FallbackStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    if (primary_ && !failed_) {
        primary_->BeginBatch();
        primaryInBatch_ = true;
    }
}

void FallbackStore::CommitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (!primaryInBatch_) return;
    primaryInBatch_ = false;
    primary_->CommitBatch();   // a batch that failed part-way is rolled back whole
    CheckFailure();
}

}  // namespace gw
