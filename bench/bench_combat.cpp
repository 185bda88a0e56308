// A whole 60 Hz frame of a sea battle: fighting ships in pairs of hostile factions, each
// with two broadsides on auto-fire with predicted aim, hit points and models, and the sky
// full of cannon balls (kept at a fixed count in flight) that splash, burst and hit.
// Budget: logic and physics of one frame under 1 ms with 40 ships and 300 balls; 400 ships
// at most ten times the cost of 40.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/combat/ShipFire.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"
#include "game/templates/SeaShips.h"

using namespace gw;

namespace {

struct Battle {
    std::vector<Ref<ShipCannonBullet>> balls;
    const Template* ball = nullptr;
};

// The sea's pirate template at hull level 2, lying still: only its guns work.
void BuildBattle(Battle& b, int ships) {
    SeaShips::Register();
    b.ball = Templates::Find(SeaShips::kBall);
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    Faction* sides[2] = {Factions::Player(), Factions::Find("pirates")};
    for (int i = 0; i < ships; ++i) {
        // Pairs 14 units apart, beam to beam, spread over the sea.
        const int pair = i / 2, side = i % 2;
        const Vector3 centre((pair % 10) * 90.0f - 450.0f, 0, (pair / 10) * 90.0f - 450.0f);
        GameObject* go = Instantiate(*pirate, centre + Vector3(side ? 7.0f : -7.0f, 0, 0), Quat::Identity());
        go->GetComponent<ShipParams>()->InitParams(10, 0, 0, 0, 0);
        go->GetComponent<Ship>()->faction = sides[side];
        go->GetComponent<DamageReciever>()->SetFaction(sides[side]);
        go->GetComponent<DamageReciever>()->invulnerabilityTime = 1e9f;   // nobody sinks
        go->GetComponent<ControlledByAIShip>()->SetEnabled(false);
        go->GetComponent<ShipFire>()->useAutoAiming = true;
    }
}

// Keeps `count` balls in flight on long arcs across the battle.
void TopUpBalls(Battle& b, int count) {
    size_t live = 0;
    for (auto& r : b.balls)
        if (r && !r->spent()) b.balls[live++] = r;
    b.balls.resize(live);
    Faction* f = Factions::Find("merchants");   // friendly to the fleet: they fly through everyone
    while (static_cast<int>(b.balls.size()) < count) {
        Vector3 from(Random::Range(-450.0f, 450.0f), 1.5f, Random::Range(-450.0f, 450.0f));
        Vector2 d = Random::OnUnitCircle() * 35.0f;
        GameObject* go = Instantiate(*b.ball, from, Quat::Identity());
        auto* ball = go->GetComponent<ShipCannonBullet>();
        ball->Init(from, from + Vector3(d.x, -1.5f, d.y), 10.0f, f);
        b.balls.emplace_back(ball);
    }
}

void BM_BattleFrame(benchmark::State& state) {
    RunContext run;
    Log::SetEcho(false);
    MemoryStore store;
    Storage::SetBorrowed(&store);
    Random::InitState(7);
    VirtualClock clock;
    Engine engine(clock);
    Battle battle;
    const int ships = static_cast<int>(state.range(0));
    const int balls = static_cast<int>(state.range(1));
    BuildBattle(battle, ships);
    for (int i = 0; i < 120; ++i) {   // two seconds in: every group has seen its enemy and fired
        TopUpBalls(battle, balls);
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
    for (auto _ : state) {
        TopUpBalls(battle, balls);
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
    state.counters["ships"] = ships;
    state.counters["balls"] = balls;
    state.counters["receivers"] = static_cast<double>(DamageReciever::All().size());
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Args({40, 300})->Args({400, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
