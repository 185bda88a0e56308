// One fixed physics step of a crowded sea: ships pushed by their helms, cannon balls in
// flight (kinematic triggers), solid islands and trigger zones. Budget: the whole 60 Hz
// frame of logic and physics under 1 ms with 40 ships and 300 balls; 400 ships at most ten
// times the cost of 40.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace gw;

namespace {

// Fills the active scene with a fixed set of 24 islands plus the given numbers of ships and balls,
// which BM_PhysicsStep then pushes and steps. Ships draw from Random before balls do, so a
// different ship count also changes where the balls start, even with the same seed.
void BuildSea(int ships, int balls) {
    for (int i = 0; i < 24; ++i) {
        GameObject* island = GameObject::Create("Island");
        island->SetLayer(Layers::Islands);
        // Integer division makes a grid of 6 columns by 4 rows: i = 8 gives column 2, row 1, so x
        // = -250 and z = -300.
        island->transform().SetPosition(Vector3((i % 6) * 500.0f - 1250.0f, 0, (i / 6) * 600.0f - 900.0f));
        island->AddComponent<PolygonCollider>([](PolygonCollider& p) {
            for (int k = 0; k < 12; ++k) {
                float t = static_cast<float>(k) * 2.0f * Mathf::PI / 12.0f;
                // The sine keeps each corner between 45 and 75 from the centre, so the outline is
                // uneven instead of a regular 12-gon.
                float r = 60.0f + 15.0f * std::sin(static_cast<float>(k) * 2.1f);
                p.points.emplace_back(std::cos(t) * r, std::sin(t) * r);
            }
        });
        for (int z = 0; z < 3; ++z) {  // capture, parking and attack zones
            GameObject* zone = GameObject::Create("Zone", &island->transform());
            zone->SetLayer(Layers::Triggers);
            zone->AddComponent<CircleCollider>([z](CircleCollider& c) {
                c.isTrigger = true;
                // Radii 90, 130 and 170, all wider than the island's farthest corner at 75, so a
                // ship can be inside several zones without touching land.
                c.radius = 90.0f + 40.0f * static_cast<float>(z);
                c.height = 40.0f;
            });
        }
    }
    for (int i = 0; i < ships; ++i) {
        GameObject* ship = GameObject::Create("Ship");
        ship->SetLayer(Layers::Ships);
        // Places are drawn without checking for overlap, so a ship may start on an island or
        // inside another ship.
        ship->transform().SetPosition(Vector3(Random::Range(-1500.0f, 1500.0f), 0, Random::Range(-1200.0f, 1200.0f)));
        ship->transform().SetRotation(Quat::Euler(0, Random::Range(0.0f, 360.0f), 0));
        ship->AddComponent<Rigidbody>([](Rigidbody& r) {
            r.drag = 0.25f;
            r.freezeRotation = true;
        });
        ship->AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
            c.direction = 2;
            c.radius = 2.5f;
            c.height = 12.0f;
        });
    }
    for (int i = 0; i < balls; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(Layers::Projectiles);
        ball->transform().SetPosition(Vector3(Random::Range(-1500.0f, 1500.0f), 2, Random::Range(-1200.0f, 1200.0f)));
        auto* rb = ball->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        ball->AddComponent<CircleCollider>([](CircleCollider& c) {
            c.isTrigger = true;
            c.radius = 0.4f;
        });
        // The direction is random but the speed is 60 for every ball, or 1.2 units in a 0.02 s
        // step, three times its radius.
        Vector2 d = Random::OnUnitCircle() * 60.0f;
        rb->SetVelocity(Vector3(d.x, 0, d.y));
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    RunContext run;
    // Seeded before BuildSea draws anything, so repeated runs with the same ship count start from
    // the same layout.
    Random::InitState(7);
    VirtualClock clock;
    Engine engine(clock);
    const int ships = static_cast<int>(state.range(0));
    BuildSea(ships, 300);
    // One frame runs outside the timed loop, which keeps first-frame work out of the figures.
    engine.Frame();
    PhysicsWorld* world = PhysicsWorld::Active();
    std::vector<Rigidbody*> bodies;
    // Keeps the ships only: islands have no Rigidbody and balls are kinematic.
    for (GameObject* g : SceneManager::GetActiveScene().roots())
        if (auto* rb = g->GetComponent<Rigidbody>(); rb && !rb->isKinematic) bodies.push_back(rb);
    for (auto _ : state) {
        // Drag slows the ships, so they are pushed anew before each step; this loop and the
        // contact dispatch are timed along with the step.
        for (Rigidbody* rb : bodies) rb->AddForce(rb->transform().forward() * 5.0f);
        world->PhysicsStep(0.02f);
        world->DispatchContacts();
    }
    state.counters["ships"] = ships;
}

}  // namespace

// Both runs have 300 balls, so only the ship count differs between them.
BENCHMARK(BM_PhysicsStep)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
