// Synthesising the game's clips: the cost of each sound, and of each music section (made a
// few notes a frame while the game runs, never while a scene is built).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/art/Music.h"
#include "game/art/Sounds.h"

static void BM_Synthesise(benchmark::State& state, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(gw::Sounds::Generate(name));
}
BENCHMARK_CAPTURE(BM_Synthesise, cannon, "cannon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, explosion, "explosion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, splash, "splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, coins, "coins")->Unit(benchmark::kMillisecond);

static void BM_MusicSection(benchmark::State& state) {
    std::vector<gw::Music::Score> scores = gw::Music::CalmSections();
    scores.push_back(gw::Music::BattleTheme());
    const gw::Music::Score& s = scores[static_cast<size_t>(state.range(0))];
    state.SetLabel(s.name);
    for (auto _ : state) benchmark::DoNotOptimize(gw::Music::Render(s));
}
BENCHMARK(BM_MusicSection)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The longest single step of making a section: one note (what a frame may have to wait for).
static void BM_MusicLongestNote(benchmark::State& state) {
    std::vector<gw::Music::Score> scores = gw::Music::CalmSections();
    scores.push_back(gw::Music::BattleTheme());
    double worst = 0;
    for (auto _ : state) {
        for (const auto& s : scores) {
            gw::Music::Renderer r(s);
            while (!r.done()) {
                auto t0 = std::chrono::steady_clock::now();
                r.Step(1);
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
        }
    }
    state.counters["worst_note_ms"] = worst;
}
BENCHMARK(BM_MusicLongestNote)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
