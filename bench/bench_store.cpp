// One stored write to the SQLite store (synchronous=FULL): the cost of every SetInt.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/RunContext.h"
#include "engine/storage/KeyValueStore.h"

static void BM_StoredWrite(benchmark::State& state) {
    gw::RunContext run;
    auto dir = std::filesystem::temp_directory_path() / "gullwake-bench-store";
    std::filesystem::remove_all(dir);
    auto store = gw::SqliteStore::Open((dir / "player.db").string());
    int i = 0;
    for (auto _ : state) store->SetInt("res_gold", ++i);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoredWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
