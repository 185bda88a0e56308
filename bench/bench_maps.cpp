// The maps' costs, headless, on one core:
// - the minimap's per-frame update (holder, player's marker, every marker following its
//   moving target) with 200 markers, beside a bare loop that works out the same 200 map
//   places and rotations into an array; the update must allocate nothing;
// - the canvas work those 200 moving markers cause (their triangles rebuilt each frame);
// - what the maps add to building the sea scene (island pictures, minimap, world map, fog);
// - the fog: the diagram built at the start and the mesh rebuilt when a cell is explored,
//   with 24 and with 200 islands, beside Boost's bare sweep over the same sites.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <boost/polygon/voronoi.hpp>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/art/IslandModel.h"
#include "game/art/MapArt.h"
#include "game/core/SceneInfo.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/maps/FOWVoronoi.h"
#include "game/maps/MinimapDisplay.h"
#include "game/templates/MapTemplates.h"

using namespace gw;

// Counts every allocation of the program, so a benchmark can show that a step makes none.
// (GCC sees the replaced delete inlined as free() and would call it mismatched.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Run {
    RunContext run;
    MemoryStore store;
    VirtualClock clock;
    std::unique_ptr<Engine> engine;
    Run() {
        Log::SetEcho(false);
        Storage::SetBorrowed(&store);
        engine = std::make_unique<Engine>(clock);
    }
    void Frame() {
        clock.Advance(1.0 / 60);
        engine->Frame();
    }
};

// The shipped minimap on a HUD canvas, with n ship markers on targets scattered around the ship.
struct MinimapScene {
    Canvas* canvas = nullptr;
    MinimapDisplay* display = nullptr;
    std::vector<GameObject*> targets;
    GameObject* ship = nullptr;

    explicit MinimapScene(int n) {
        ship = GameObject::Create("Ship");
        GameObject::Create("Hub")->AddComponent<SceneInfo>([&](SceneInfo& h) { h.playersTransform = ship; });
        canvas = UiFactory::MakeCanvas("HUD");
        MapSetup setup;
        setup.hud = &canvas->transform();
        setup.ship = ship;
        setup.islands = GameObject::Create("Islands");
        display = MapTemplates::Build(setup).minimap;
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> d(-800.0f, 800.0f);
        for (int i = 0; i < n; ++i) {
            GameObject* t = GameObject::Create("Target");
            t->transform().SetPosition({d(rng), 0.0f, d(rng)});
            targets.push_back(t);
            MinimapDisplay::AddMarker(t, {}, Color::White(), false, false);
        }
    }
    void Move(int frame) {   // every target sails a little, as ships do
        const float step = (frame % 2 ? 0.5f : -0.5f);
        for (GameObject* t : targets) t->transform().SetPosition(t->transform().position() + Vector3(step, 0.0f, step));
        ship->transform().SetPosition(ship->transform().position() + Vector3(0.3f, 0.0f, 0.0f));
    }
};

void BM_MinimapUpdate(benchmark::State& state) {
    Run r;
    MinimapScene m(static_cast<int>(state.range(0)));
    r.Frame();
    int frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.Move(++frame);
        state.ResumeTiming();
        const long before = g_allocations.load();
        m.display->LateUpdate();
        allocations += g_allocations.load() - before;
    }
    state.counters["markers"] = static_cast<double>(m.display->markers.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MinimapUpdate)->Arg(200)->Unit(benchmark::kMicrosecond);

// The anchor: the same map places and rotations into a plain array.
void BM_MinimapUpdateBare(benchmark::State& state) {
    Run r;
    MinimapScene m(static_cast<int>(state.range(0)));
    std::vector<Vector3> places(m.targets.size());
    std::vector<Quaternion> turns(m.targets.size());
    int frame = 0;
    const float scale = m.display->scale;
    for (auto _ : state) {
        state.PauseTiming();
        m.Move(++frame);
        state.ResumeTiming();
        for (size_t i = 0; i < m.targets.size(); ++i) {
            const Transform& t = m.targets[i]->transform();
            const Vector3 p = t.position();
            places[i] = Vector3(p.x * scale, p.z * scale, 0.0f);
            turns[i] = Quat::Euler(0.0f, 0.0f, -Vec::Yaw(t.forward()));
        }
        benchmark::DoNotOptimize(places.data());
        benchmark::DoNotOptimize(turns.data());
    }
}
BENCHMARK(BM_MinimapUpdateBare)->Arg(200)->Unit(benchmark::kMicrosecond);

// What the interface then does with the moved markers: layout, triangles, the draw list.
void BM_MinimapCanvas(benchmark::State& state) {
    Run r;
    MinimapScene m(static_cast<int>(state.range(0)));
    r.Frame();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.Move(++frame);
        m.display->LateUpdate();
        state.ResumeTiming();
        m.canvas->BuildDrawList();
    }
}
BENCHMARK(BM_MinimapCanvas)->Arg(200)->Unit(benchmark::kMicrosecond);

// n islands scattered over the fog square, none explored, the ship far out.
struct FogScene {
    FOWVoronoi* fog = nullptr;
    std::vector<Vector2> sites;
    explicit FogScene(int n) {
        GameObject* ship = GameObject::Create("Ship");
        ship->transform().SetPosition({-1990.0f, 0.0f, -1990.0f});
        GameObject* world = GameObject::Create("Islands");
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> d(-1900.0f, 1900.0f);
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::CreateInactive("Island", &world->transform());
            go->transform().SetPosition({d(rng), 0.0f, d(rng)});
            auto* spawner = go->AddComponent<ActionGameSpawnDefenders>();
            go->AddComponent<IslandCapturable>([&](IslandCapturable& c) {
                c.id = "b" + std::to_string(i);
                c.defendersSpawner = spawner;
                c.zoneOffset = Vec::Zero;
            });
            go->SetActive(true);
            sites.push_back(FOWVoronoi::GetV2(go->transform().position()));
        }
        GameObject* f = GameObject::CreateInactive("Fog");
        fog = f->AddComponent<FOWVoronoi>([&](FOWVoronoi& c) {
            c.player = ship;
            c.worldMap = world;
        });
        f->SetActive(true);
    }
};

void BM_FogDiagram(benchmark::State& state) {
    Run r;
    FogScene s(static_cast<int>(state.range(0)));
    for (auto _ : state) s.fog->InitDiagram();
}
BENCHMARK(BM_FogDiagram)->Arg(24)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_FogRebuild(benchmark::State& state) {
    Run r;
    FogScene s(static_cast<int>(state.range(0)));
    s.fog->InitDiagram();
    for (auto _ : state) s.fog->GenerateMesh();
    state.counters["cells"] = static_cast<double>(s.fog->islands.size());
}
BENCHMARK(BM_FogRebuild)->Arg(24)->Arg(200)->Unit(benchmark::kMicrosecond);

// The anchor: Boost's sweep alone over the same sites, scaled to integers the same way.
void BM_FogBareSweep(benchmark::State& state) {
    Run r;
    FogScene s(static_cast<int>(state.range(0)));
    std::vector<boost::polygon::point_data<int32_t>> points;
    for (Vector2 p : s.sites)
        points.emplace_back(static_cast<int32_t>(p.x * 1024.0f), static_cast<int32_t>(p.y * 1024.0f));
    for (auto _ : state) {
        boost::polygon::voronoi_diagram<double> vd;
        boost::polygon::construct_voronoi(points.begin(), points.end(), &vd);
        benchmark::DoNotOptimize(vd.num_cells());
    }
}
BENCHMARK(BM_FogBareSweep)->Arg(24)->Arg(200)->Unit(benchmark::kMicrosecond);

// What the maps add to building the sea scene: the 24 islands' pictures, and the map pieces
// (minimap, world map window, fog camera and texture, route arrow).
void BM_IslandPictures(benchmark::State& state) {
    Run r;
    std::vector<std::vector<Vector2>> outlines;
    for (int i = 0; i < 24; ++i) outlines.push_back(IslandArt::RoundOutline(45.0f + static_cast<float>(i), 14, 1000 + i));
    for (auto _ : state)
        for (const auto& o : outlines) benchmark::DoNotOptimize(MapArt::IslandIcon(o, 200.0f).get());
}
BENCHMARK(BM_IslandPictures)->Unit(benchmark::kMillisecond);

void BM_MapPieces(benchmark::State& state) {
    Run r;
    for (auto _ : state) {
        MinimapScene m(0);
        benchmark::DoNotOptimize(m.display);
    }
}
BENCHMARK(BM_MapPieces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
