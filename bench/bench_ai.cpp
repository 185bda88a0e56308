// Fighting AI fleets: one 60 Hz frame of game logic and physics with N ships of two hostile
// sides circling each other (helm, enemy search, movement, physics). The growth from 40 to
// 400 ships is the figure to watch: at most 10x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/Faction.h"
#include "game/combat/DamageReciever.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"

using namespace gw;

namespace {
struct Fleet {
    Faction sides[2];
    Template model{"bench_model", [](GameObject&) {}};
    ShipInfo info;
    ShipInfoSelector selector;
    Fleet() {
        sides[0].id = 0;
        sides[1].id = 11;
        info.mesh = &model;
        selector.ships.push_back(&info);
    }
    void Spawn(int n) {
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(i) * 2.399963f;   // golden-angle spiral
            const float r = 15.0f * std::sqrt(static_cast<float>(i));
            GameObject* go = GameObject::CreateInactive("Ship");
            go->SetLayer(Layers::Ships);
            go->transform().SetPositionAndRotation({r * std::cos(a), 0, r * std::sin(a)}, Quat::Euler(0, Random::Range(0.0f, 360.0f), 0));
            go->AddComponent<Rigidbody>([](Rigidbody& b) {
                b.drag = 0.25f;
                b.freezeRotation = true;
            });
            go->AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
                c.direction = 2;
                c.radius = 2.5f;
                c.height = 12.0f;
            });
            go->AddComponent<ShipParams>();
            Faction* side = &sides[i % 2];
            go->AddComponent<Ship>([&](Ship& s) {
                s.shipSelector = &selector;
                s.faction = side;
            });
            go->AddComponent<DamageReciever>();
            go->AddComponent<ShipMovement>();
            go->AddComponent<ControlledByAIShip>([](ControlledByAIShip& c) {
                c.shipState = ControlledByAI::STATE_AGRESSIVE;
                c._angleO = -90.0f;
                c.agroRadius = 60.0f;
                c.islandsLayerMask = Layers::Mask(Layers::Islands);
            });
            go->SetActive(true);
        }
    }
};
}  // namespace

static void BM_AiFleetFrame(benchmark::State& state) {
    RunContext run;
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
}
BENCHMARK(BM_AiFleetFrame)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
