// Synthesising the game's clips: the start-up cost of each sound and music loop.
#include <benchmark/benchmark.h>

#include "game/art/Sounds.h"

static void BM_Synthesise(benchmark::State& state, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(gw::Sounds::Generate(name));
}
BENCHMARK_CAPTURE(BM_Synthesise, cannon, "cannon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, explosion, "explosion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, splash, "splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, coins, "coins")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, music_calm, "music_calm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, music_battle, "music_battle")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
