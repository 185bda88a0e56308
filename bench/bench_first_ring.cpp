// The game's first hour, measured: how long a new player who plays well takes to hold every
// island of the first ring (the six enemy islands nearest home). The player (AutoPlayer)
// starts from an empty store with nothing set, hunts pirates round home, docks there to
// sell the loot and buy upgrade steps through the windows' buttons, repairs in port, and
// takes the nearest island still standing; then again, until the ring is held or two hours
// of play have passed. The sea scene runs headless at 60 frames a simulated second; the
// device's clock follows the game's, so markets, fishing grounds and the daily reward run
// on as they would for someone playing.
//
//   bench_first_ring [seed ...]     (default seeds 1 to 5)
//
// One JSON line per seed (each capture with its minute of play) and a summary line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/SeaBench.h"
#include "engine/device/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/debug/AutoPlayer.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"

using namespace gw;

namespace {

constexpr double kBudget = 120.0 * 60.0;      // seconds of play at most
constexpr int64_t kStartClock = 1780308000;   // the device's clock at the start: a morning, far from midnight
constexpr int kRing = 6;

struct Result {
    bool held = false;
    double minutes = 0.0;   // of play when the last island of the ring fell (or the budget)
    nlohmann::json line;
};

Result Play(uint64_t seed) {
    // The device's clock is set before the scene loads (it reads the clock then); the run's
    // own clock is made by then, so the device's may follow it.
    bench::SeaRun sea(seed, [&sea](MemoryStore&) {
        Device::SetLocalClock([&sea] { return kStartClock + static_cast<int64_t>(sea.clock.Seconds()); });
    });
    AutoPlayer player([&] {
        sea.clock.Advance(1.0 / AutoPlayer::kFps);
        sea.engine->Frame();
    });
    player.budget = kBudget;
    player.Step(5);

    const IslandContent& home = AutoPlayer::Home();
    std::vector<const IslandContent*> ring;
    for (const IslandContent& i : WorldContent::Get().islands)
        if (!i.capturedByDefault) ring.push_back(&i);
    std::sort(ring.begin(), ring.end(), [&](const IslandContent* a, const IslandContent* b) {
        return glm::length(a->pos - home.pos) < glm::length(b->pos - home.pos);
    });
    ring.resize(kRing);
    auto held = [&] {
        int n = 0;
        for (const IslandContent* i : ring) n += IslandCapturable::GetIslandById(i->id)->IsCaptured() ? 1 : 0;
        return n;
    };

    // The minute each island of the ring fell, noted after every phase of play (some fall on
    // the way, to a fight that drifted into their zone).
    nlohmann::json captures = nlohmann::json::array();
    std::vector<std::string> fallen;
    auto note = [&] {
        for (const IslandContent* i : ring)
            if (IslandCapturable::GetIslandById(i->id)->IsCaptured() &&
                std::find(fallen.begin(), fallen.end(), i->id) == fallen.end()) {
                fallen.push_back(i->id);
                captures.push_back({{"id", i->id}, {"min", std::round(player.Played() / 6.0) / 10.0}});
            }
    };
    while (held() < kRing && player.Played() < kBudget) {
        // Between captures: a short hunt, then home to sell, upgrade and repair.
        player.Hunt(player.Played() + 3.0 * 60.0, AutoPlayer::Gold() + AutoPlayer::HoldValueAtHome() + 400);
        note();
        if (player.DockAtHome()) {
            player.Trade();
            player.BuyUpgrades();
            player.RepairAndSail();
        }
        note();
        const IslandContent* next = nullptr;
        for (const IslandContent* i : ring)
            if (!IslandCapturable::GetIslandById(i->id)->IsCaptured() &&
                (!next || glm::distance(i->pos, home.pos) < glm::distance(next->pos, home.pos)))
                next = i;
        if (!next) break;
        player.Capture(*next);
        note();
    }
    player.TakeRewardsOffered();
    Result r;
    r.held = held() == kRing;
    r.minutes = player.Played() / 60.0;
    const nlohmann::json state = AutoPlayer::State();
    r.line = {{"seed", seed},
              {"ring_held", held()},
              {"minutes", std::round(r.minutes * 10.0) / 10.0},
              {"captures", captures},
              {"levels", state["levels"]},
              {"gold", state["gold"]},
              {"ships_sunk", Stats().shipsSunk},
              {"deaths", Stats().deaths},
              {"problems", player.problems}};
    Device::SetLocalClock({});
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint64_t> seeds;
    for (int i = 1; i < argc; ++i) seeds.push_back(std::strtoull(argv[i], nullptr, 10));
    if (seeds.empty()) seeds = {1, 2, 3, 4, 5};
    std::vector<double> minutes;
    int held = 0;
    for (uint64_t seed : seeds) {
        Result r = Play(seed);
        std::printf("%s\n", r.line.dump().c_str());
        std::fflush(stdout);
        minutes.push_back(r.minutes);
        held += r.held ? 1 : 0;
    }
    std::sort(minutes.begin(), minutes.end());
    const double median = minutes.size() % 2 ? minutes[minutes.size() / 2]
                                             : (minutes[minutes.size() / 2 - 1] + minutes[minutes.size() / 2]) / 2.0;
    nlohmann::json summary = {{"seeds", seeds.size()},
                              {"ring_held", held},
                              {"median_min", std::round(median * 10.0) / 10.0},
                              {"fastest_min", std::round(minutes.front() * 10.0) / 10.0},
                              {"slowest_min", std::round(minutes.back() * 10.0) / 10.0}};
    std::printf("%s\n", summary.dump().c_str());
    return 0;
}
