// The whole campaign, measured: how long a new player who plays well (the AutoPlayer) takes to
// hold every island of the sea, ring by ring, from an empty store with nothing set. It hunts,
// docks, trades, buys upgrade steps through the windows' buttons, repairs, takes the islands
// nearest home first, defends raids and refits after every sinking. The sea scene runs
// headless at 60 frames a simulated second; the device's clock follows the game's, so
// markets, fishing grounds and the daily reward run on as they would for someone playing.
//
//   bench_campaign [--hours H] [--difficulty easy|normal|hard] [seed ...]
//                  (default 10 hours of play at most, Normal, seeds 1 to 5)
//
// Per seed: a JSON line per island taken (id, ring, minute of play, sinkings so far, gold,
// parameter steps) and a summary line (minutes to each ring and to all the islands, sinkings,
// wall seconds, and the wall seconds of each hour of play).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/SeaBench.h"
#include "engine/device/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Difficulty.h"
#include "game/debug/AutoPlayer.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"

using namespace gw;

namespace {

constexpr int64_t kStartClock = 1780308000;   // the device's clock at the start: a morning, far from midnight

double Round1(double v) { return std::round(v * 10.0) / 10.0; }

// The rings of the sea: the enemy islands sorted by distance from home, cut where the distance
// jumps by more than 200 units (the world is laid out in rings round the home island).
std::map<std::string, int> Rings() {
    const IslandContent& home = AutoPlayer::Home();
    std::vector<const IslandContent*> enemy;
    for (const IslandContent& i : WorldContent::Get().islands)
        if (!i.capturedByDefault) enemy.push_back(&i);
    std::sort(enemy.begin(), enemy.end(), [&](const IslandContent* a, const IslandContent* b) {
        return glm::distance(a->pos, home.pos) < glm::distance(b->pos, home.pos);
    });
    std::map<std::string, int> ring;
    int r = 1;
    float last = 0.0f;
    for (const IslandContent* i : enemy) {
        const float d = glm::distance(i->pos, home.pos);
        if (last > 0.0f && d > last + 200.0f) ++r;
        ring[i->id] = r;
        last = d;
    }
    return ring;
}

nlohmann::json Play(uint64_t seed, double hours, Difficulty::Level level) {
    const auto wall0 = std::chrono::steady_clock::now();
    bench::SeaRun sea(seed, [&sea](MemoryStore&) {
        Device::SetLocalClock([&sea] { return kStartClock + static_cast<int64_t>(sea.clock.Seconds()); });
    });
    // The wall seconds each hour of play took: flat when the frame's cost does not grow with the run.
    std::vector<double> wallByHour;
    auto hourStart = std::chrono::steady_clock::now();
    int64_t frames = 0;
    AutoPlayer player([&] {
        sea.clock.Advance(1.0 / AutoPlayer::kFps);
        sea.engine->Frame();
        if (++frames % (3600 * AutoPlayer::kFps) == 0) {
            const auto now = std::chrono::steady_clock::now();
            wallByHour.push_back(Round1(std::chrono::duration<double>(now - hourStart).count()));
            hourStart = now;
        }
    });
    Difficulty::Set(level);   // before the first defence is called out
    player.Step(5);
    const std::map<std::string, int> ring = Rings();
    std::map<int, int> ringSize, ringHeld;
    for (const auto& [id, r] : ring) ++ringSize[r];
    std::map<int, double> ringMinute;
    int deathsAtLast = 0;
    player.Play(hours * 3600.0, [&](const IslandContent& i) {
        const int r = ring.count(i.id) ? ring.at(i.id) : 0;
        const double minute = Round1(player.Played() / 60.0);
        const nlohmann::json state = AutoPlayer::State();
        const nlohmann::json line = {{"seed", seed},
                                     {"id", i.id},
                                     {"ring", r},
                                     {"min", minute},
                                     {"sinkings", player.deaths},
                                     {"sinkings_since_last", player.deaths - deathsAtLast},
                                     {"gold", state["gold"]},
                                     {"levels", state["levels"]}};
        deathsAtLast = player.deaths;
        std::printf("%s\n", line.dump().c_str());
        std::fflush(stdout);
        ++ringHeld[r];
        // A ring is done the first time all its islands are held at once (a raid may take one back).
        int heldNow = 0;
        for (const auto& [id, ir] : ring)
            if (ir == r && IslandCapturable::GetIslandById(id)->IsCaptured()) ++heldNow;
        if (heldNow == ringSize[r] && !ringMinute.count(r)) ringMinute[r] = minute;
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    nlohmann::json rings = nlohmann::json::object();
    for (const auto& [r, n] : ringSize)
        rings[std::to_string(r)] = ringMinute.count(r) ? nlohmann::json(ringMinute[r]) : nlohmann::json(nullptr);
    int held = 0;   // enemy islands held at the end
    for (const auto& [id, r] : ring) held += IslandCapturable::GetIslandById(id)->IsCaptured() ? 1 : 0;
    const nlohmann::json state = AutoPlayer::State();
    nlohmann::json summary = {{"seed", seed},
                              {"summary", true},
                              {"difficulty", Difficulty::Name(level)},
                              {"held", held},
                              {"captures", std::accumulate(ringHeld.begin(), ringHeld.end(), 0,
                                                           [](int a, const auto& kv) { return a + kv.second; })},
                              {"enemy_islands", ring.size()},
                              {"ring_min", rings},
                              {"all_min", AutoPlayer::AllHeld() ? nlohmann::json(Round1(player.Played() / 60.0)) : nlohmann::json(nullptr)},
                              {"played_min", Round1(player.Played() / 60.0)},
                              {"sinkings", player.deaths},
                              {"refits", player.refits},
                              {"ships_sunk", Stats().shipsSunk},
                              {"levels", state["levels"]},
                              {"gold", state["gold"]},
                              {"enemies_alive", state["enemies_alive"]},
                              {"wall_s", Round1(wall)},
                              {"wall_s_by_hour", wallByHour},
                              {"problems", player.problems.size()},
                              {"first_problem", player.problems.empty() ? "" : player.problems.front()}};
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
    Device::SetLocalClock({});
    return summary;
}

}  // namespace

int main(int argc, char** argv) {
    double hours = 10.0;
    Difficulty::Level level = Difficulty::Level::Normal;
    std::vector<uint64_t> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hours") == 0 && i + 1 < argc) {
            hours = std::atof(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--difficulty") == 0 && i + 1 < argc) {
            const std::optional<Difficulty::Level> l = Difficulty::Parse(argv[++i]);
            if (!l) {
                std::fprintf(stderr, "bench_campaign: --difficulty takes easy, normal or hard\n");
                return 2;
            }
            level = *l;
            continue;
        }
        seeds.push_back(std::strtoull(argv[i], nullptr, 10));
    }
    if (seeds.empty()) seeds = {1, 2, 3, 4, 5};
    for (uint64_t seed : seeds) Play(seed, hours, level);
    return 0;
}
