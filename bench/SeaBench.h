#pragma once
// The set-up the sea-scene benchmarks share: a run of the real "main" scene, headless, on a
// store in memory and a clock that moves only when told; a battle of computer ships in pairs
// of hostile factions with cannon balls kept at a count in flight; the frame time figures.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/scenes/WorldContent.h"
#include "game/ship/Ship.h"
#include "game/templates/SeaShips.h"

namespace gw::bench {

constexpr int kFps = 60;

// One run of the sea scene. Construct it as a local: the run's state lives as long as it does.
struct SeaRun {
    RunContext run;
    MemoryStore store;
    VirtualClock clock;
    std::unique_ptr<Engine> engine;

    // prepare sets the store's keys before the engine starts (the scene reads them at load).
    explicit SeaRun(uint64_t seed, const std::function<void(MemoryStore&)>& prepare = {}) {
        Log::SetEcho(false);
        Random::InitState(seed);
        Storage::SetBorrowed(&store);
        if (prepare) prepare(store);
        engine = std::make_unique<Engine>(clock);
        RegisterGame();
        std::string error;
        if (!LoadGameContent(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(2);
        }
        SceneManager::LoadNow("main");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / kFps);
            engine->Frame();
        }
    }

    // One frame, its wall time in milliseconds.
    double TimedFrame() {
        clock.Advance(1.0 / kFps);
        auto t0 = std::chrono::steady_clock::now();
        engine->Frame();
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
};

// Every component of a kind in the active scene, inactive objects included.
template <typename T>
std::vector<T*> All() {
    std::vector<T*> out;
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
    return out;
}

// The centres of the battle's pairs, n of them: a lattice of 60 units, every cell inside the
// sea border with room to spare. First the block of 20 columns south-east of home, row by
// row; the cells of it beyond the border are left out, and the pairs that would have had them
// (from about 400 ships on) take the other cells of the lattice, nearest to the block first.
inline std::vector<Vector3> BattleCells(int n) {
    const WorldContent& w = WorldContent::Get();
    constexpr float kStep = 60.0f, kMargin = 40.0f;   // a pair spans 30 units plus the ships
    auto inside = [&](float x, float z) {
        const float ex = (x - w.borderCenter.x) / (w.borderSize.x - kMargin);
        const float ez = (z - w.borderCenter.y) / (w.borderSize.y - kMargin);
        return ex * ex + ez * ez <= 1.0f;
    };
    struct Cell {
        int block;       // 0: in the block, by row; 1: elsewhere, by distance to the block
        float key;
        Vector3 at;
    };
    std::vector<Cell> cells;
    const int span = static_cast<int>(std::max(w.borderSize.x, w.borderSize.y) * 2.0f / kStep) + 2;
    const Vector3 blockCentre(200.0f + 9.5f * kStep, 0, -300.0f - 9.5f * kStep);
    for (int j = -span; j <= span; ++j)
        for (int i = -span; i <= span; ++i) {
            const Vector3 at(200.0f + static_cast<float>(i) * kStep, 0, -300.0f - static_cast<float>(j) * kStep);
            if (!inside(at.x - 15.0f, at.z) || !inside(at.x + 15.0f, at.z)) continue;
            if (i >= 0 && i < 20 && j >= 0) cells.push_back({0, static_cast<float>(j * 20 + i), at});
            else cells.push_back({1, glm::length(at - blockCentre), at});
        }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.block != b.block ? a.block < b.block : a.key < b.key;
    });
    std::vector<Vector3> out;
    for (size_t k = 0; k < cells.size() && static_cast<int>(out.size()) < n; ++k) out.push_back(cells[k].at);
    if (static_cast<int>(out.size()) < n) {
        std::fprintf(stderr, "the sea holds %zu pairs, not %d\n", out.size(), n);
        std::exit(2);
    }
    return out;
}

// A battle: pirates in pairs of enemies 30 units apart on the cells above, inside the sea's
// border, that never sink; cannon balls flying over the whole sea, topped up to a count.
struct Battle {
    Faction* sides[2] = {nullptr, nullptr};
    const Template* ball = nullptr;
    std::vector<Ref<ShipCannonBullet>> inFlight;

    explicit Battle(int ships) {
        const Template* pirate = Templates::Find(SeaShips::kPirate);
        ball = Templates::Find(SeaShips::kBall);
        sides[0] = Factions::Find("pirates");
        sides[1] = Factions::Find("crimson_crown");
        const std::vector<Vector3> cells = BattleCells((ships + 1) / 2);
        for (int i = 0; i < ships; ++i) {
            int pair = i / 2, side = i % 2;
            const Vector3 centre = cells[static_cast<size_t>(pair)];
            GameObject* go = Instantiate(*pirate, centre + Vector3(side ? 15.0f : -15.0f, 0, 0),
                                         Quat::Euler(0, side ? 0.0f : 180.0f, 0));
            if (Ship* s = go->GetComponent<Ship>()) s->faction = sides[side];
            if (auto* d = go->GetComponent<DamageReciever>()) {
                d->SetFaction(sides[side]);
                d->defaultHP = 1e9f;   // keep the battle going for the whole measurement
            }
        }
    }

    void TopUp(int balls) {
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
    }
};

struct FrameFigures {
    double median = 0, p99 = 0, mean = 0;
};

inline FrameFigures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    FrameFigures f;
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    for (double v : ms) f.mean += v;
    f.mean /= static_cast<double>(ms.size());
    return f;
}

}  // namespace gw::bench
