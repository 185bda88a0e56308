// One stored write through the SQLite store (WAL, synchronous=FULL, a transaction per
// write): median and 99th percentile over many single writes. Budget: under 1 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/RunContext.h"
#include "engine/storage/KeyValueStore.h"

int main(int argc, char** argv) {
    int writes = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    gw::RunContext run;
    auto dir = std::filesystem::temp_directory_path() / "gullwake-bench-store-latency";
    std::filesystem::remove_all(dir);
    auto store = gw::SqliteStore::Open((dir / "player.db").string());
    if (!store) return 2;
    std::vector<double> us;
    us.reserve(static_cast<size_t>(writes));
    for (int i = 0; i < writes; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        store->SetInt(i % 3 == 0 ? "res_gold" : (i % 3 == 1 ? "sv_posX" : "sv_hp"), i);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("{\"writes\":%d,\"median_us\":%.1f,\"p99_us\":%.1f,\"max_us\":%.1f}\n", writes, us[us.size() / 2],
                us[us.size() * 99 / 100], us.back());
    store.reset();
    std::filesystem::remove_all(dir);
    return 0;
}
