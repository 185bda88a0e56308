// One stored write through the SQLite store (WAL, synchronous=FULL, a transaction per
// write): median and 99th percentile over many single writes. Budget: under 1 ms, and
// within 1.1x the anchor.
//
// The anchor: bare SQLite in the same directory with the same settings (WAL,
// synchronous=FULL, the same table, one prepared upsert stepped in autocommit). The two
// writes take turns, each going first every other time, so the disk's moods fall on both.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/RunContext.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The same table and statement the game's store uses, without its cache and checks.
struct BareStore {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    bool Open(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
        return sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                                "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT);",
                            nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db,
                                  "INSERT INTO kv(key, ivalue, svalue) VALUES(?1, ?2, NULL) "
                                  "ON CONFLICT(key) DO UPDATE SET ivalue=excluded.ivalue, svalue=NULL;",
                                  -1, &upsert, nullptr) == SQLITE_OK;
    }
    bool SetInt(const char* key, int value) {
        sqlite3_bind_text(upsert, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert, 2, value);
        int rc = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        return rc == SQLITE_DONE;
    }
    void Close() {
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        upsert = nullptr;
        db = nullptr;
    }
    ~BareStore() { Close(); }
};

struct Figures {
    double median, p99, max;
};

Figures Summarise(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 99 / 100], us.back()};
}

}  // namespace

int main(int argc, char** argv) {
    int writes = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    gw::RunContext run;
    auto dir = std::filesystem::temp_directory_path() / "gullwake-bench-store-latency";
    std::filesystem::remove_all(dir);
    auto store = gw::SqliteStore::Open((dir / "player.db").string());
    if (!store) return 2;
    BareStore bare;
    if (!bare.Open((dir / "bare.db").string())) {
        std::fprintf(stderr, "bench_store_latency: the bare database could not be opened\n");
        return 2;
    }
    std::vector<double> game, anchor;
    game.reserve(static_cast<size_t>(writes));
    anchor.reserve(static_cast<size_t>(writes));
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
    for (int i = 0; i < writes; ++i) {
        const char* key = i % 3 == 0 ? "res_gold" : (i % 3 == 1 ? "sv_posX" : "sv_hp");
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameNow = (turn == 0) == (i % 2 == 0);
            auto t0 = Clock::now();
            if (gameNow) {
                store->SetInt(key, i);
            } else if (!bare.SetInt(key, i)) {
                std::fprintf(stderr, "bench_store_latency: a bare write failed\n");
                return 1;
            }
            (gameNow ? game : anchor).push_back(us(t0, Clock::now()));
        }
    }
    if (store->writeFailed()) {
        std::fprintf(stderr, "bench_store_latency: a write of the store failed\n");
        return 1;
    }
    Figures g = Summarise(game), b = Summarise(anchor);
    std::printf("{\"writes\":%d,\"median_us\":%.1f,\"p99_us\":%.1f,\"max_us\":%.1f,\"bare_median_us\":%.1f,"
                "\"bare_p99_us\":%.1f,\"ratio\":%.2f}\n",
                writes, g.median, g.p99, g.max, b.median, b.p99, g.median / b.median);
    store.reset();
    bare.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
