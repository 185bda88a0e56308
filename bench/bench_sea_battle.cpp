// One 60 Hz frame of the real sea scene in battle, headless, on one core: the shipped
// world (24 islands, the border, the HUD, the player's ship) plus fighting computer ships
// in pairs of hostile factions and cannon balls kept at a fixed count in flight, for
// 40, 100, 200, 400, 800 and 1600 ships in one run, every ship inside the sea's border.
//
// The anchor: a bare Box2D world holding copies of the same bodies and fixtures (ships as
// dynamic bodies pushed at their cruising speed, islands and zones static, the balls as
// kinematic sensors), stepped as often as the game steps in the same frames. Each line gives
// the game's frame, the anchor's and their ratio; the last line the cost per ship and the
// growth from 400 to 800 and from 800 to 1600 ships.
// Budgets: 40 ships at most 1.8x the anchor, 400 ships at most 3.1x, 800 ships at most 2.1x
// the 400-ship frame.
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <box2d/box2d.h>
#include <valgrind/callgrind.h>

#include "bench/SeaBench.h"
#include "engine/core/IdleWork.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace gw;

namespace {

using bench::FrameFigures;
using bench::Summarise;

// Copies every body and fixture of the game's world into a bare one: same types, poses,
// velocities, damping, shapes and filters. The game keeps cannon balls out of Box2D's tree
// (kinematic bodies without fixtures, tested by query); a bare Box2D program would make each
// a dynamic sensor circle flying at a ball's speed, which meets the same islands and zones.
struct BareWorld {
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<std::pair<b2Body*, b2Vec2>> pushed;   // ships and the force that keeps their speed
    std::vector<std::pair<b2Body*, b2Vec2>> flying;   // balls and their velocity

    explicit BareWorld(b2World& from) {
        world.SetAllowSleeping(true);
        world.SetContinuousPhysics(false);
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            bool ball = b->GetType() == b2_kinematicBody && !b->GetFixtureList();
            b2BodyDef def;
            def.type = ball ? b2_dynamicBody : b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.fixedRotation = b->IsFixedRotation();
            def.awake = b->IsAwake() || ball;
            def.allowSleep = !ball;
            b2Body* copy = world.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
            if (ball) {
                b2CircleShape shape;
                shape.m_radius = 0.04f;   // 0.4 world units
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.density = 1.0f;
                fd.isSensor = true;
                copy->CreateFixture(&fd);
                float a = Random::Range(0.0f, 6.2831853f);
                b2Vec2 v(3.0f * std::cos(a), 3.0f * std::sin(a));   // 30 world units a second
                copy->SetLinearVelocity(v);
                flying.push_back({copy, v});
            } else if (def.type == b2_dynamicBody) {
                b2Vec2 v = def.linearVelocity;
                if (v.LengthSquared() < 1e-6f) v = b2Vec2(std::cos(def.angle), std::sin(def.angle));
                pushed.push_back({copy, copy->GetMass() * std::max(def.linearDamping, 0.1f) * v});
            }
        }
    }
    void Step(float dt) {
        for (auto& [body, force] : pushed) body->ApplyForceToCenter(force, true);
        for (auto& [body, v] : flying) body->SetLinearVelocity(v);
        world.Step(dt, 8, 3);
    }
    int Touching() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching() ? 1 : 0;
        return n;
    }
};

struct Result {
    FrameFigures game, bare;
    size_t gamePairs = 0;
    size_t objects = 0;
    int barePairs = 0;
};

Result Run(int ships, int balls, int frames) {
    bench::SeaRun sea(99);
    bench::Battle battle(ships);
    for (int i = 0; i < 120; ++i) {
        battle.TopUp(balls);
        sea.Frames(1);
    }
    // The pictures and sounds the scene left to paint after its first frames: the steady
    // battle frame is measured, not the start-up's tail.
    while (IdleWork::RunOne()) {
    }
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    std::vector<int> steps;   // fixed steps the engine took in each measured frame
    steps.reserve(static_cast<size_t>(frames));
    double last = Time::State().fixedTime;
    CALLGRIND_TOGGLE_COLLECT;   // profiling: valgrind --tool=callgrind --collect-atstart=no counts these frames only
    for (int i = 0; i < frames; ++i) {
        battle.TopUp(balls);
        ms.push_back(sea.TimedFrame());
        double now = Time::State().fixedTime;
        steps.push_back(static_cast<int>(std::lround((now - last) / 0.02)));
        last = now;
    }
    CALLGRIND_TOGGLE_COLLECT;
    Result r;
    r.game = Summarise(ms);

    // The anchor: the same bodies in a bare world, the same steps per frame.
    BareWorld bare(*SceneManager::GetActiveScene().System<PhysicsWorld>().box2d());
    for (int i = 0; i < 120; ++i) bare.Step(0.02f);
    std::vector<double> bms;
    bms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < steps[static_cast<size_t>(i)]; ++k) bare.Step(0.02f);
        auto t1 = std::chrono::steady_clock::now();
        bms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    r.bare = Summarise(bms);
    r.gamePairs = SceneManager::GetActiveScene().System<PhysicsWorld>().touchingPairCount();
    r.barePairs = bare.Touching();
    r.objects = SceneManager::GetActiveScene().objectCount();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
    // Means, not medians, for the ratios: the engine steps physics in 5 of 6 frames, so a
    // frame's median hides the cost of the step in one case out of six.
    // Each count runs in a child process of its own: a fresh heap, so one count's frames do
    // not pay for the fragments the previous counts left in the allocator.
    double per[6] = {};
    const int counts[6] = {40, 100, 200, 400, 800, 1600};
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;   // one ship count only (profiling)
    for (int i = 0; i < 6; ++i) {
        if (only && counts[i] != only) continue;
        int fds[2];
        if (pipe(fds) != 0) return 1;
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            Result r = Run(counts[i], 300, frames);
            char line[512];
            int n = std::snprintf(line, sizeof line,
                                  "{\"ships\":%d,\"balls\":300,\"frame_mean_ms\":%.3f,\"frame_median_ms\":%.3f,"
                                  "\"frame_p99_ms\":%.3f,\"box2d_mean_ms\":%.3f,\"ratio\":%.2f,\"trigger_pairs\":%zu,"
                                  "\"box2d_touching\":%d,\"objects\":%zu}\n",
                                  counts[i], r.game.mean, r.game.median, r.game.p99, r.bare.mean,
                                  r.game.mean / r.bare.mean, r.gamePairs, r.barePairs, r.objects);
            if (write(fds[1], line, static_cast<size_t>(n)) != n) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        std::string out;
        char buf[512];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (out.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
        per[i] = std::strtod(out.c_str() + out.find("frame_mean_ms") + 15, nullptr);
    }
    if (only) return 0;
    std::printf("{\"us_per_ship_100\":%.2f,\"us_per_ship_800\":%.2f,\"us_per_ship_1600\":%.2f,"
                "\"growth_400_to_800\":%.2f,\"growth_800_to_1600\":%.2f}\n",
                per[1] * 1000.0 / 100.0, per[4] * 1000.0 / 800.0, per[5] * 1000.0 / 1600.0, per[4] / per[3],
                per[5] / per[4]);
    return 0;
}
