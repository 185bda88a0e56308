// One 60 Hz frame of the real sea scene in battle, headless, on one core: the shipped
// world (24 islands, the border, the HUD, the player's ship) plus fighting computer ships
// in pairs of hostile factions and cannon balls kept at a fixed count in flight.
// Prints the median and 99th percentile of the frame time for 40 and for 400 ships.
// Budget: 40 ships and 300 balls under 1 ms; 400 ships at most ten times the 40-ship cost.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannonBullet.h"
#include "engine/core/Log.h"
#include "game/ship/Ship.h"
#include "game/templates/SeaShips.h"

using namespace gw;

namespace {

struct Figures {
    double median = 0, p99 = 0, mean = 0;
};

Figures Run(int ships, int balls, int frames) {
    RunContext run;
    Log::SetEcho(false);
    Random::InitState(99);
    MemoryStore store;
    Storage::SetBorrowed(&store);
    VirtualClock clock;
    Engine engine(clock);
    RegisterGame();
    std::string error;
    if (!LoadGameContent(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    SceneManager::LoadNow("main");
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    const Template* ball = Templates::Find(SeaShips::kBall);
    Faction* sides[2] = {Factions::Find("pirates"), Factions::Find("crimson_crown")};
    // Pairs of enemies 30 units apart, spread over open water south-east of home.
    for (int i = 0; i < ships; ++i) {
        int pair = i / 2, side = i % 2;
        Vector3 centre(200.0f + (pair % 20) * 60.0f, 0, -300.0f - (pair / 20) * 60.0f);
        GameObject* go = Instantiate(*pirate, centre + Vector3(side ? 15.0f : -15.0f, 0, 0), Quat::Euler(0, side ? 0.0f : 180.0f, 0));
        if (Ship* s = go->GetComponent<Ship>()) s->faction = sides[side];
        if (auto* d = go->GetComponent<DamageReciever>()) {
            d->SetFaction(sides[side]);
            d->defaultHP = 1e9f;  // keep the battle going for the whole measurement
        }
    }
    std::vector<Ref<ShipCannonBullet>> inFlight;
    auto topUp = [&] {
        inFlight.erase(std::remove_if(inFlight.begin(), inFlight.end(), [](auto& r) { return !r || r->spent(); }),
                       inFlight.end());
        while (static_cast<int>(inFlight.size()) < balls) {
            Vector3 from(Random::Range(-1500.0f, 1500.0f), 3.0f, Random::Range(-1400.0f, 1400.0f));
            Vector3 to = from + Vector3(Random::Range(-80.0f, 80.0f), 0, Random::Range(-80.0f, 80.0f));
            GameObject* go = Instantiate(*ball, from, Quat::Identity());
            auto* b = go->GetComponent<ShipCannonBullet>();
            b->Init(from, to, 1.0f, sides[0]);
            inFlight.emplace_back(b);
        }
    };
    for (int i = 0; i < 120; ++i) {
        topUp();
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        topUp();
        clock.Advance(1.0 / 60.0);
        auto t0 = std::chrono::steady_clock::now();
        engine.Frame();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    for (double v : ms) f.mean += v;
    f.mean /= static_cast<double>(ms.size());
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
    Figures a = Run(40, 300, frames);
    Figures b = Run(400, 300, frames);
    std::printf("{\"ships40_median_ms\":%.3f,\"ships40_p99_ms\":%.3f,\"ships40_mean_ms\":%.3f,"
                "\"ships400_median_ms\":%.3f,\"ships400_p99_ms\":%.3f,\"ships400_mean_ms\":%.3f,\"growth\":%.2f}\n",
                a.median, a.p99, a.mean, b.median, b.p99, b.mean, b.median / a.median);
    return 0;
}
