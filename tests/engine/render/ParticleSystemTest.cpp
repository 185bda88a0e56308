/*
 * Drives particle systems through simulated time and checks how many particles live, where they
 * are and how they look. Tests fill a settings struct, build a system from it and let time pass,
 * either by whole frames of a TestWorld or by one direct Simulate call, then read the particles
 * back. The expected counts take 60 frames as one second.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The settings are copied inside AddComponent's callback, so a test can go on changing its own
// struct and build a second, different system from it.
ParticleSystem* MakeSystem(const ParticleSettings& s) {
    auto* go = GameObject::Create("Fx");
    return go->AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
}

TEST(ParticleSystem, StopLetsLiveParticlesRunOut) {
    TestWorld world;
    ParticleSettings s;
    s.emissionRate = 60.0f;
    s.lifetime = {0.5f, 0.5f};
    ParticleSystem* ps = MakeSystem(s);
    world.Advance(60);
    EXPECT_NEAR(ps->particleCount(), 30, 2);   // 60/s living 0.5 s
    ps->Stop();
    world.Advance(1);
    int after = ps->particleCount();
    EXPECT_GT(after, 20);                        // not cleared at once
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // With the frame above this makes 32 frames, about 0.53 s after Stop and longer than the 0.5 s
    // lifetime, so even the youngest particle has expired.
    world.Advance(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, BurstsFireOncePerCycle) {
    TestWorld world;
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.lifetime = {10.0f, 10.0f};
    s.duration = 1.0f;
    // The later burst is listed first, so firing must not depend on list order. When looping, 5
    // fire at 0 s, 3 at 0.5 s and 5 again as the second cycle starts: 5, 8, 13, then 16 after 91
    // frames.
    s.bursts = {{0.5f, 3}, {0.0f, 5}};
    struct Case {
        bool looping;
        int frames;
        int expected;
    } cases[] = {{true, 1, 5}, {true, 31, 8}, {true, 61, 13}, {true, 91, 16}, {false, 91, 8}};
    for (const auto& c : cases) {
        s.looping = c.looping;
        ParticleSystem* ps = MakeSystem(s);
        world.Advance(c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected) << "looping " << c.looping << " frames " << c.frames;
        EXPECT_EQ(ps->isEmitting(), c.looping || c.frames < 60);
        DestroyImmediate(&ps->gameObject());
    }
}

TEST(ParticleSystem, NeverExceedsItsCapacity) {
    TestWorld world;
    ParticleSettings s;
    s.maxParticles = 16;
    s.emissionRate = 1000.0f;
    s.lifetime = {5.0f, 5.0f};
    ParticleSystem* ps = MakeSystem(s);
    // Half a second at 1000/s asks for 500 particles and none expires within 5 s to free a place,
    // so both the rate and Emit meet the limit of 16.
    world.Advance(30);
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST(ParticleSystem, GameTimeStopsInPauseAndRealTimeDoesNot) {
    TestWorld world;
    ParticleSettings s;
    s.emissionRate = 60.0f;
    s.lifetime = {5.0f, 5.0f};
    ParticleSystem* game = MakeSystem(s);
    s.useUnscaledTime = true;
    ParticleSystem* real = MakeSystem(s);
    Time::SetTimeScale(0.0f);
    world.Advance(30);
    EXPECT_EQ(game->particleCount(), 0);
    EXPECT_NEAR(real->particleCount(), 30, 1);
    Time::SetTimeScale(1.0f);
}

TEST(ParticleSystem, WorldParticlesStayBehindAndLocalOnesFollow) {
    TestWorld world;
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {5.0f, 5.0f};
    s.playOnAwake = false;
    ParticleSystem* w = MakeSystem(s);
    s.space = ParticleSettings::Space::Local;
    ParticleSystem* l = MakeSystem(s);
    w->Emit(1);
    l->Emit(1);
    w->transform().SetPosition({10, 0, 0});
    l->transform().SetPosition({10, 0, 0});
    world.Advance(1);
    EXPECT_NEAR(w->WorldPosition(w->particles()[0]).x, 0.0f, 1e-4f);
    EXPECT_NEAR(l->WorldPosition(l->particles()[0]).x, 10.0f, 1e-4f);
}

TEST(ParticleSystem, GravitySizeAndColourFollowTheParticlesAge) {
    TestWorld world;
    ParticleSettings s;
    s.playOnAwake = false;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {1.0f, 1.0f};
    s.size = {2.0f, 2.0f};
    s.sizeOverLife = {1.0f, 3.0f};
    s.colorStart = {1, 0, 0, 1};
    s.colorEnd = {0, 0, 1, 0};
    s.gravity = 1.0f;
    ParticleSystem* ps = MakeSystem(s);
    ps->Emit(1);
    // Half of the 1 s life passes: velocity is -9.81 x 0.5, size is 2 times the midpoint of 1 and
    // 3, and red and alpha are halfway from 1 to 0.
    ps->Simulate(0.5f);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.velocity.y, -4.905f, 1e-3f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_NEAR(ps->SizeOf(p), 4.0f, 1e-4f);
    Color c = ps->ColorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, LeavesTheRegistryWhenDestroyed) {
    TestWorld world;
    ParticleSystem* ps = MakeSystem({});
    EXPECT_EQ(RenderRegistry::Get().particles.items.size(), 1u);
    Destroy(&ps->gameObject());
    world.Advance(1);
    EXPECT_TRUE(RenderRegistry::Get().particles.items.empty());
}

}  // namespace
}  // namespace gw
