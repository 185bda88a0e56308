// Fighting AI fleets: one 60 Hz frame of game logic and physics with N of the sea's pirate
// ships, two hostile sides circling each other (helm, enemy search, movement, physics; guns silent). The growth from 40 to
// 400 ships is the figure to watch: at most 10x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipFire.h"
#include "game/ship/Ship.h"
#include "game/templates/SeaShips.h"

using namespace gw;

namespace {
// The sea's pirate template, its guns silent: the figure is the helm, the search, movement
// and physics of ships as the game builds them.
struct Fleet {
    Faction* sides[2] = {nullptr, nullptr};
    const Template* pirate = nullptr;
    Fleet() {
        SeaShips::Register();
        sides[0] = Factions::Find("pirates");
        sides[1] = Factions::Find("crimson_crown");
        pirate = Templates::Find(SeaShips::kPirate);
    }
    void Spawn(int n) {
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(i) * 2.399963f;   // golden-angle spiral
            const float r = 15.0f * std::sqrt(static_cast<float>(i));
            GameObject* go = Instantiate(*pirate, {r * std::cos(a), 0, r * std::sin(a)},
                                         Quat::Euler(0, Random::Range(0.0f, 360.0f), 0));
            Faction* side = sides[i % 2];
            go->GetComponent<Ship>()->faction = side;
            go->GetComponent<DamageReciever>()->SetFaction(side);
            go->GetComponent<ShipFire>()->SetEnabled(false);
            go->GetComponent<ControlledByAIShip>()->shipState = ControlledByAI::STATE_AGRESSIVE;
        }
    }
};
}  // namespace

static void BM_AiFleetFrame(benchmark::State& state) {
    RunContext run;
    Log::SetEcho(false);
    MemoryStore store;
    Storage::SetBorrowed(&store);
    VirtualClock clock;
    Engine engine(clock);
    Random::InitState(7);
    Fleet fleet;
    fleet.Spawn(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) {   // settle into the chase
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    state.counters["ships"] = static_cast<double>(state.range(0));
    // How many are under way and how many still afloat: the fleet really fights.
    int moving = 0, alive = 0;
    for (DamageReciever* r : DamageReciever::All()) {
        alive += r->IsAlive() ? 1 : 0;
        if (auto* rb = r->GetComponent<Rigidbody>()) moving += glm::length(rb->velocity()) > 1.0f ? 1 : 0;
    }
    state.counters["moving"] = moving;
    state.counters["alive"] = alive;
}
BENCHMARK(BM_AiFleetFrame)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
