// The living sea's components: showers, rocking on the swell, surface animations, the
// decorations, gulls, the motion helpers and cloth.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/art/EnvironmentArt.h"
#include "game/core/SceneInfo.h"
#include "game/environment/AnimationEvents.h"
#include "game/environment/BirdSeagull.h"
#include "game/environment/ClearPSAfterPlayerTeleportation.h"
#include "game/environment/ClothLocalExternalAcceleration.h"
#include "game/environment/Floating.h"
#include "game/environment/InheritRotation.h"
#include "game/environment/Lighthouse.h"
#include "game/environment/ObjectRotation.h"
#include "game/environment/SlideOnWater.h"
#include "game/environment/SlowMo.h"
#include "game/environment/StayOnXZPlane.h"
#include "game/environment/SurfaceAnimations.h"
#include "game/environment/Underwater.h"
#include "game/environment/WeatherRain.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A hub with the player's ship, so components that reach the player through it find one.
struct Sea {
    TestWorld world;
    GameObject* ship = nullptr;
    SceneInfo* hub = nullptr;
    explicit Sea(uint64_t seed = 1234) : world(seed) {
        ship = GameObject::Create("Ship");
        // The hub is made inactive and given the ship before it is switched on, so it never wakes
        // without a player.
        GameObject* h = GameObject::CreateInactive("Hub");
        hub = h->AddComponent<SceneInfo>([&](SceneInfo& s) { s.playersTransform = ship; });
        h->SetActive(true);
    }
};

// One rain and one snow emitter under a WeatherRain, with counters on its three events. The
// handlers capture this object's address, so it must stay where it was built and not be copied or
// moved.
struct Showers {
    Sea sea;
    ParticleSystem* rain = nullptr;
    ParticleSystem* snow = nullptr;
    WeatherRain* weather = nullptr;
    int rainStarts = 0, snowStarts = 0, ends = 0;
    explicit Showers(float z = 0.0f, uint64_t seed = 7) : sea(seed) {
        // The ship's z decides the kind of shower: the tests below get rain at 0 and snow at 600.
        sea.ship->transform().SetPosition(Vector3(0, 0, z));
        auto emitter = [](const char* n, float rate) {
            GameObject* go = GameObject::CreateInactive(n);
            auto* p = go->AddComponent<ParticleSystem>([&](ParticleSystem& s) {
                // This is the full rate, which the fade-in climbs back to. With playOnAwake off,
                // the emitter does not start by itself.
                s.settings.emissionRate = rate;
                s.settings.playOnAwake = false;
            });
            go->SetActive(true);
            return p;
        };
        rain = emitter("Rain", 800.0f);
        snow = emitter("Snow", 200.0f);
        GameObject* go = GameObject::CreateInactive("Showers");
        weather = go->AddComponent<WeatherRain>([&](WeatherRain& w) {
            w.psRain = {rain};
            w.psSnow = {snow};
        });
        // Subscribed while the object is still inactive, so no event can be raised before its
        // counter listens.
        weather->onStartRain.Subscribe([this] { ++rainStarts; });
        weather->onStartSnow.Subscribe([this] { ++snowStarts; });
        weather->onEndEffect.Subscribe([this] { ++ends; });
        go->SetActive(true);
        sea.world.Advance(1);
    }
};

TEST(WeatherRain, ShowersComeAfterTheirDelayFadeInFallAndFadeOut) {
    Showers s;
    s.sea.world.AdvanceSeconds(179.0);
    EXPECT_FALSE(s.weather->isRainy);   // never before the shortest wait
    double waited = 179.0;
    // Steps a second at a time, so the shower may already be up to a second old when the loop sees
    // it.
    while (!s.weather->isRainy && waited < 301.0) {
        s.sea.world.AdvanceSeconds(1.0);
        waited += 1.0;
    }
    EXPECT_TRUE(s.weather->isRainy);
    EXPECT_LE(waited, 301.0);
    EXPECT_EQ(s.rainStarts, 1);   // near the origin it rains
    EXPECT_EQ(s.snowStarts, 0);
    s.sea.world.AdvanceSeconds(5.0);   // halfway through the ten-second fade
    // The fade climbs 80 a second towards 800, so five seconds give 400. The margin of 60 is three
    // quarters of a second of fade, for the start falling between two steps.
    EXPECT_NEAR(s.rain->settings.emissionRate, 400.0f, 60.0f);
    EXPECT_FLOAT_EQ(s.snow->settings.emissionRate, 200.0f);   // the other emitters are left alone
    // Eleven seconds in all, past the end of the ten-second fade, so the rate must be exactly the
    // full one.
    s.sea.world.AdvanceSeconds(6.0);
    EXPECT_FLOAT_EQ(s.rain->settings.emissionRate, 800.0f);
    // 60 to 90 s of rain and 10 s of fading out.
    double rained = 0;
    while (s.weather->isRainy && rained < 120.0) {
        s.sea.world.AdvanceSeconds(1.0);
        rained += 1.0;
    }
    // Fade-in, shortest rain and fade-out make 10 + 60 + 10 = 80 s. Eleven are already spent and
    // up to one more went by before the start was noticed, which leaves 68. The longest is 110 -
    // 11 = 99, with a little room for the one-second steps.
    EXPECT_GE(rained, 68.0);
    EXPECT_LE(rained, 102.0);
    EXPECT_EQ(s.ends, 1);
    EXPECT_NEAR(s.rain->settings.emissionRate, 0.0f, 1e-3f);
}

TEST(WeatherRain, ItSnowsInTheNorth) {
    Showers s(600.0f);
    s.weather->DbgInstantWeather();   // at once, no wait
    EXPECT_TRUE(s.weather->isRainy);
    EXPECT_EQ(s.snowStarts, 1);
    EXPECT_EQ(s.rainStarts, 0);
    // Past the ten-second fade, so the snow has reached its own full rate and not the rain's.
    s.sea.world.AdvanceSeconds(11.0);
    EXPECT_FLOAT_EQ(s.snow->settings.emissionRate, 200.0f);
}

TEST(WeatherRain, ATeleportEndsTheShowerOnceAndTheNextNeedsANewWait) {
    Showers s;
    s.weather->DbgInstantWeather();
    s.sea.world.AdvanceSeconds(3.0);
    // Three seconds into the fade, so the rate is still on its way up; a value between none and
    // full shows whether the teleport changes it.
    float rate = s.rain->settings.emissionRate;
    // The event is handled within the call: the shower has ended before another frame runs.
    SceneInfo::CastPlayerTeleported();
    EXPECT_EQ(s.ends, 1);
    EXPECT_FALSE(s.weather->isRainy);
    s.sea.world.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(s.rain->settings.emissionRate, rate);   // the rates stay where the fade left them
    SceneInfo::CastPlayerTeleported();                       // not raining: nothing
    EXPECT_EQ(s.ends, 1);
    // With the second above this makes 179 s since the teleport, still under the shortest wait.
    // The one start counted is the shower forced at the beginning.
    s.sea.world.AdvanceSeconds(178.0);
    EXPECT_EQ(s.rainStarts, 1);   // no shower before a whole new wait
}

TEST(SlideOnWater, FeelsTheWaveAtTheBowAndTheSternCornersAndTiltsWithIt) {
    TestWorld world;
    GameObject* go = GameObject::Create("Boat");
    go->transform().SetPosition(Vector3(10, 0, 20));
    auto* s = go->AddComponent<SlideOnWater>();
    world.Advance(1);
    // The starting time is drawn from 0 to 10 and the speed from 1 to 1.05, so boats do not rock
    // in step. The extra 1 leaves room for the frame already run.
    EXPECT_GE(s->time, 0.0f);
    EXPECT_LT(s->time, 10.0f + 1.0f);
    EXPECT_GE(s->timeScale, 1.0f);
    EXPECT_LT(s->timeScale, 1.05f);
    Vector3 b, r, q;
    // The frame above may have tilted the boat, and the sample points turn with it; level and
    // facing +z, their places can be written down exactly.
    go->transform().SetRotation(Quat::Identity());
    s->SamplePoints(b, r, q);   // heading along +z with the defaults
    // From the boat at (10, 20), the bow point lies 2 ahead and the stern points 2 behind, 1 to
    // each side.
    EXPECT_NEAR(b.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.z, 22.0f, 1e-4f);
    EXPECT_NEAR(r.x, 11.0f, 1e-4f);
    EXPECT_NEAR(r.z, 18.0f, 1e-4f);
    EXPECT_NEAR(q.x, 9.0f, 1e-4f);
    EXPECT_NEAR(q.z, 18.0f, 1e-4f);
    // The height: sin k x 0.6 + cos k x 0.6, k = (time x 1.9 + dx + dz) x 1.1.
    float k = (s->time * 1.9f + 0.0f + 2.0f) * 1.1f;
    // The wave is taken from the point's offset to the boat, here 0 and 2, not from its place in
    // the world. At time 0, for example, k = 2 x 1.1 = 2.2 and the height is about 0.13.
    EXPECT_NEAR(b.y, std::sin(k) * 0.6f + std::cos(k) * 0.6f, 1e-4f);
    // The boat takes the wave's slope, its heading kept.
    world.AdvanceSeconds(1.0);
    Quaternion target = s->TargetRotation();
    // The boat eases after a target that moves with the wave, so it is only asked to be near it;
    // the yaw, which the wave must not touch, is checked closely.
    EXPECT_LT(Quat::Angle(go->transform().rotation(), target), 25.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(Vec::Yaw(go->transform().forward()), 0.0f), 0.0f, 0.5f);

    go->transform().SetLocalPosition(Vector3(4, 2, 0));
    // Glides the local position back to zero over two seconds instead of jumping: x goes from 4 to
    // 2 after one second and is at 0 after 2.1.
    s->ResetPosition();
    world.AdvanceSeconds(1.0);
    EXPECT_NEAR(go->transform().localPosition().x, 2.0f, 0.1f);   // halfway after a second
    world.AdvanceSeconds(1.1);
    EXPECT_NEAR(glm::length(go->transform().localPosition()), 0.0f, 1e-4f);
}

TEST(SurfaceAnimations, FoamStepsEveryTenthOfASecondAndWrapsAfterTheLastFrame) {
    TestWorld world;
    GameObject* go = GameObject::CreateInactive("Foam");
    auto* r = go->AddComponent<MeshRenderer>([](MeshRenderer& m) { m.material = Material::Create(Color::White()); });
    auto* foam = go->AddComponent<IslandCoastTexture>([](IslandCoastTexture& f) { f.offset.y = 0.25f; });
    go->SetActive(true);
    EXPECT_EQ(foam->totalFrames, 120);
    // Frames of 0.04 s never land on the 0.1 s limit itself: two give 0.08, below it, and three
    // give 0.12, above it. Rounding therefore cannot shift a step.
    world.SetFrameTime(0.04);
    world.Advance(6);   // 0.24 s: a step each time more than 0.1 s has gathered (0.12 s)
    EXPECT_EQ(foam->frame, 2);
    // Frame 2 times the tile width of 0.1; the y keeps the offset set on the component.
    EXPECT_NEAR(r->material->GetTextureOffset("_MainTex").x, 0.2f, 1e-5f);
    EXPECT_NEAR(r->material->GetTextureOffset("_MainTex").y, 0.25f, 1e-5f);
    EXPECT_NEAR(r->material->textureScale.x, 0.1f, 1e-6f);
    // The last of the 120 frames, numbered from 0. Three more frames of 0.04 s are enough for one
    // step.
    foam->frame = 119;
    world.Advance(3);
    EXPECT_EQ(foam->frame, 0);   // wrapped
}

TEST(SurfaceAnimations, TexturesScrollWithTimeAndPosition) {
    TestWorld world;
    // Each object gets a material of its own, so the three scrollers cannot write over each
    // other's offsets. It stays inactive until its scroller is added and set.
    auto make = [](const char* n) {
        GameObject* go = GameObject::CreateInactive(n);
        go->AddComponent<MeshRenderer>([](MeshRenderer& m) { m.material = Material::Create(Color::White()); });
        return go;
    };
    GameObject* water = make("Water");
    water->AddComponent<WaterAnim>([](WaterAnim& w) { w.u = true; });
    GameObject* layer = make("Layer");
    layer->transform().SetPosition(Vector3(100, 0, 40));
    layer->AddComponent<ScrollMaterialOffset>([](ScrollMaterialOffset& s) {
        s.color = Color(1, 0, 0, 0.5f);
        s.positionScale = {0.01f, 0.02f};
        s.speed = {0.1f, 0.0f};
    });
    GameObject* slide = make("Slide");
    slide->transform().SetPosition(Vector3(3, 0, 5));
    slide->AddComponent<SlideTextureOffsetPos>([](SlideTextureOffsetPos& s) {
        s.scroll_speed = {0.5f, 0.25f};
        s.scroll_multiplier = {0.1f, 0.2f};
    });
    for (GameObject* g : {water, layer, slide}) g->SetActive(true);
    world.AdvanceSeconds(3.0);
    // Read after the last frame, so it is the same time the components last used.
    float t = Time::timeSinceLevelLoad();
    const Material& w = *water->GetComponent<MeshRenderer>()->material;
    // Half a texture a second, wrapped at 1: after 3 s, 1.5 becomes 0.5. It runs on the game's
    // time, unlike the other two, and only along x because only u is on.
    EXPECT_NEAR(w.GetTextureOffset("_MainTex").x, std::fmod(Time::time() * 0.5f, 1.0f), 1e-4f);
    EXPECT_FLOAT_EQ(w.GetTextureOffset("_MainTex").y, 0.0f);
    const Material& l = *layer->GetComponent<MeshRenderer>()->material;
    // Position and time add up: 100 x 0.01 = 1 plus 0.1 a second, so 1.3 after 3 s. Along y the
    // speed is 0, which leaves 40 x 0.02 = 0.8.
    EXPECT_NEAR(l.GetFloat("_ScrollValueX"), 1.0f + 0.1f * t, 1e-3f);
    EXPECT_NEAR(l.GetFloat("_ScrollValueY"), 0.8f, 1e-4f);
    EXPECT_EQ(l.color, Color(1, 0, 0, 0.5f));
    const Material& s = *slide->GetComponent<MeshRenderer>()->material;
    // The object's x and z times the multiplier give 3 x 0.1 = 0.3 and 5 x 0.2 = 1, to which the
    // scroll is added. The sum is not wrapped: after 3 s they are about 1.8 and 1.75.
    EXPECT_NEAR(s.GetTextureOffset("_MainTex").x, 0.5f * t + 0.3f, 1e-3f);
    EXPECT_NEAR(s.GetTextureOffset("_MainTex").y, 0.25f * t + 1.0f, 1e-3f);
}

TEST(Decorations, FloatingBobsLighthouseTurnsUnderwaterSwitchesOnCrossing) {
    TestWorld world;
    GameObject* buoy = GameObject::Create("Buoy");
    buoy->transform().SetPosition(Vector3(5, 1, 7));
    buoy->AddComponent<Floating>();
    GameObject* beam = GameObject::Create("Beam");
    beam->AddComponent<Lighthouse>();
    GameObject* cam = GameObject::CreateInactive("Camera");
    GameObject* veil = GameObject::Create("Veil");
    GameObject* seaObj = GameObject::Create("Sea");
    auto above = Material::Create(Color::White()), below = Material::Create(Color::Black());
    auto* sea = seaObj->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = above; });
    // Added to an inactive object, so the veil and both materials are in place before the
    // component wakes and hides the veil.
    auto* u = cam->AddComponent<Underwater>([&](Underwater& w) {
        w.underwater = veil;
        w.horizenDown = sea;
        w.horizenDownMat1 = above;
        w.horizenDownMat2 = below;
    });
    cam->SetActive(true);
    EXPECT_FALSE(veil->activeSelf());   // hidden from the start
    world.AdvanceSeconds(1.0);
    float ymin = 100, ymax = -100;
    // Long enough for the buoy to pass both its highest and its lowest point; a shorter run could
    // miss one of them.
    for (int i = 0; i < 240; ++i) {
        world.Advance(1);
        Vector3 p = buoy->transform().position();
        EXPECT_FLOAT_EQ(p.x, 5.0f);
        EXPECT_FLOAT_EQ(p.z, 7.0f);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Half a unit either way from the height of 1 it was placed at.
    EXPECT_NEAR(ymin, 0.5f, 0.05f);
    EXPECT_NEAR(ymax, 1.5f, 0.05f);
    // Forty degrees a second, taken round at 360: 5 s give 200 degrees.
    EXPECT_NEAR(beam->transform().eulerAngles().y, std::fmod(40.0f * Time::time(), 360.0f), 1.0f);

    cam->transform().SetPosition(Vector3(0, -30, 0));
    // The camera's height is looked at once a frame, so each crossing needs a frame before the
    // veil and the sea's material change.
    world.Advance(1);
    EXPECT_TRUE(u->isUnder());
    EXPECT_TRUE(veil->activeSelf());
    EXPECT_EQ(sea->material, below);
    cam->transform().SetPosition(Vector3(0, -27, 0));   // at the level is above
    world.Advance(1);
    EXPECT_FALSE(veil->activeSelf());
    EXPECT_EQ(sea->material, above);
}

TEST(BirdSeagull, FliesOutCirclesAndLeaves) {
    Sea sea;
    sea.world.Advance(1);
    GameObject* go = GameObject::CreateInactive("Gull");
    auto* gull = go->AddComponent<BirdSeagull>();
    // With time stopped StartFly does nothing, not even later: the gull has to be asked again once
    // time runs.
    Time::SetTimeScale(0.0f);
    gull->StartFly();
    EXPECT_FALSE(go->activeSelf());   // not while paused
    Time::SetTimeScale(1.0f);
    gull->StartFly();
    ASSERT_TRUE(go->activeSelf());
    Vector3 p = go->transform().position();
    EXPECT_NEAR(p.y, 10.0f, 1e-4f);
    // The ship stands at the origin, so the gull appears 10 up, on a circle of 5 around the point
    // 50 ahead.
    EXPECT_NEAR(std::sqrt(p.x * p.x + (p.z - 50.0f) * (p.z - 50.0f)), 5.0f, 1e-3f);   // ahead of the ship
    Vector3 first = gull->target;
    // The point it makes for lies on a circle of 25 around the ship itself.
    EXPECT_NEAR(std::sqrt(first.x * first.x + first.z * first.z), 25.0f, 1e-3f);
    // It reaches its point and picks another, circling the ship.
    int picks = 0;
    Vector3 last = first;
    for (int i = 0; i < 60 * 20; ++i) {
        sea.world.Advance(1);
        // A new point is noticed by the target changing; the new one is then kept for the next
        // comparison.
        if (gull->target != last) ++picks, last = gull->target;
        EXPECT_LT(std::abs(go->transform().eulerAngles().x - 0.0f), 1e-3f);   // level
    }
    EXPECT_GE(picks, 2);
    EXPECT_TRUE(go->activeSelf());
    // Only marks the gull to leave. It stays active and flies on to its present point, which is
    // why the time below has to pass.
    gull->EndFly();
    EXPECT_TRUE(gull->disableOnTargetReached);
    sea.world.AdvanceSeconds(15.1);
    EXPECT_FALSE(go->activeSelf());   // at its point, or after 15 s at the latest

    // Parking sends every gull home at once.
    GameObject* g2 = GameObject::CreateInactive("Gull2");
    auto* b2 = g2->AddComponent<BirdSeagull>();
    b2->StartFly();
    // The same gull flies again after it has left, so it can be used over and over.
    go->GetComponent<BirdSeagull>()->StartFly();
    sea.world.Advance(2);
    // No frame is run after the event: both gulls must be gone when the call returns, without
    // flying to their points first.
    SceneInfo::CastCustomEvent("parked");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(g2->activeSelf());
}

TEST(MotionHelpers, RotationsHeightsEventsAndSlowMotion) {
    // ObjectRotation with random_direction: either way round, about half and half.
    int clockwise = 0;
    // Each seed gives one spinner in a world of its own. An even chance means about 100 of 200,
    // give or take 7, so the limits of 70 and 130 lie some four deviations out. Fixed seeds make
    // the count the same on each run.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        TestWorld world(seed);
        auto* r = GameObject::Create("Spinner")->AddComponent<ObjectRotation>([](ObjectRotation& o) { o.random_direction = true; });
        world.Advance(1);
        clockwise += r->speed > 0 ? 1 : 0;
    }
    EXPECT_GT(clockwise, 70);
    EXPECT_LT(clockwise, 130);

    TestWorld world;
    GameObject* src = GameObject::Create("Hull");
    GameObject* fig = GameObject::Create("Figurehead");
    fig->transform().SetEulerAngles(Vector3(0, 90, 0));
    auto* inherit = fig->AddComponent<InheritRotation>([&](InheritRotation& i) {
        i.source = src;
        // Each part of delta says how far that angle goes from the figurehead's own towards the
        // hull's: 0 keeps it, 1 takes it over.
        i.delta = Vector3(0.0f, 0.5f, 2.0f);   // z held to 1
        i.isRestoringBaseRotation = true;
    });
    src->transform().SetEulerAngles(Vector3(10, 30, 20));
    world.Advance(1);
    Vector3 e = fig->transform().eulerAngles();
    // From its own (0, 90, 0) towards (10, 30, 20): x stays 0, y goes half the way from 90 to 30
    // and is 60, z goes all the way to 20. Without the limit of 1 on z it would be 40.
    EXPECT_NEAR(e.x, 0.0f, 0.1f);
    EXPECT_NEAR(e.y, 60.0f, 0.1f);
    EXPECT_NEAR(e.z, 20.0f, 0.1f);
    // Switching it off puts the first rotation back at once, with no frame in between, because
    // isRestoringBaseRotation is set.
    inherit->SetEnabled(false);
    EXPECT_NEAR(fig->transform().eulerAngles().y, 90.0f, 0.1f);

    GameObject* parent = GameObject::Create("Rocking");
    GameObject* wake = GameObject::Create("Wake", &parent->transform());
    wake->AddComponent<StayOnXZPlane>([](StayOnXZPlane& s) { s.globalYPos = 0.25f; });
    // Lifts the parent to 3. The wake must follow it sideways but keep its own height in the
    // world.
    parent->transform().SetPosition(Vector3(4, 3, 2));
    world.Advance(1);
    EXPECT_FLOAT_EQ(wake->transform().position().y, 0.25f);
    EXPECT_FLOAT_EQ(wake->transform().position().x, 4.0f);

    GameObject* anim = GameObject::Create("Animated");
    anim->AddComponent<Animator>();
    auto* events = anim->AddComponent<AnimationEvents>();
    int one = 0, extra = 0;
    events->onEvent1.Subscribe([&] { ++one; });
    events->additionalEvents.resize(2);
    events->additionalEvents[1].Subscribe([&] { ++extra; });
    // The event's name picks the handler to run. For CastEventAdditional the number after it is
    // the index into additionalEvents, so 1 raises the second.
    anim->GetComponent<Animator>()->onEvent.Raise(AnimationEvent{0.0f, "CastEvent1", 0.0f});
    anim->GetComponent<Animator>()->onEvent.Raise(AnimationEvent{0.0f, "CastEventAdditional", 1.0f});
    events->CastEventAdditional(5);   // none: nothing
    EXPECT_EQ(one, 1);
    EXPECT_EQ(extra, 1);

    GameObject* aid = GameObject::CreateInactive("SlowMo");
    auto* music = aid->AddComponent<AudioSource>();
    aid->AddComponent<SlowMo>([&](SlowMo& s) { s.audios = {music}; });
    aid->SetActive(true);
    // A press anywhere switches slow motion on, and the next one switches it off again. The
    // music's pitch drops to half along with it.
    Input::QueuePointer({PointerEvent::Type::Down, 0, {100, 100}});
    world.Advance(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), SlowMo::kSlow);
    EXPECT_FLOAT_EQ(music->pitch, 0.5f);
    // The pointer has to be lifted before it can go down again; both are queued together and
    // handled in the one frame.
    Input::QueuePointer({PointerEvent::Type::Up, 0, {100, 100}});
    Input::QueuePointer({PointerEvent::Type::Down, 0, {100, 100}});
    world.Advance(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(music->pitch, 1.0f);
}

TEST(ClearPSAfterPlayerTeleportation, ClearsTheTrailAndPlaysAgainSoonAfter) {
    Sea sea;
    GameObject* wake = GameObject::CreateInactive("Wake");
    auto* ps = wake->AddComponent<ParticleSystem>([](ParticleSystem& p) { p.settings.emissionRate = 60.0f; });
    wake->AddComponent<ClearPSAfterPlayerTeleportation>();
    wake->SetActive(true);
    // Half a second at 60 a second gives about 30 particles, so there is a trail to clear.
    sea.world.AdvanceSeconds(0.5);
    ASSERT_GT(ps->particleCount(), 0);
    // The trail is gone and the emitter stopped as soon as the call returns. It starts again by
    // itself within the 0.15 s below.
    SceneInfo::CastPlayerTeleported();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
    sea.world.AdvanceSeconds(0.15);
    EXPECT_TRUE(ps->isEmitting());
}

TEST(Cloth, TheWindFillsTheSailWhileItsYardHoldsAndFarAwayItRests) {
    TestWorld world;
    GameObject* go = GameObject::CreateInactive("Sail");
    // A yaw of 90 degrees turns the sail's own +z to the world's +x, so a mix-up of local and
    // world directions shows in the checks on the wind.
    go->transform().SetEulerAngles(Vector3(0, 90, 0));   // the ship heads along +x
    auto mesh = Mesh::Create("sail");
    for (int j = 0; j <= 3; ++j)   // a flat 4 x 4 sail hanging from y = 0
        for (int i = 0; i <= 3; ++i) mesh->AddVertex(Vector3(i - 1.5f, -static_cast<float>(j), 0.0f), Vec::Forward, Color::White());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Points are numbered along the rows, four to a row, and a is the corner of the cell.
            // For j = 1 and i = 2 it is 6, and the cell's triangles are 6, 10, 11 and 6, 11, 7.
            uint32_t a = static_cast<uint32_t>(j * 4 + i);
            mesh->AddTriangle(a, a + 4, a + 5);
            mesh->AddTriangle(a, a + 5, a + 1);
        }
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.mesh = mesh; });
    // An emblem a hair in front of the sail's lower middle, which must move with it.
    GameObject* emblem = GameObject::Create("Emblem", &go->transform());
    // The patch lies 0.01 in front of the flat sail, so it would vanish behind the cloth if it did
    // not move with it.
    auto patch = Mesh::Create("emblem");
    patch->AddVertex(Vector3(-0.4f, -2.4f, 0.01f), Vec::Forward, Color::White());
    patch->AddVertex(Vector3(0.4f, -2.4f, 0.01f), Vec::Forward, Color::White());
    patch->AddVertex(Vector3(0.0f, -1.8f, 0.01f), Vec::Forward, Color::White());
    patch->AddTriangle(0, 1, 2);
    auto* layer = emblem->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.mesh = patch; });
    // The emblem's renderer is handed over before the sail is activated, so the cloth knows its
    // follower from the start.
    auto* cloth = go->AddComponent<Cloth>([&](Cloth& c) { c.followers = {layer}; });
    // Given in the sail's own directions; the component turns it to the world's for the cloth.
    go->AddComponent<ClothLocalExternalAcceleration>([](ClothLocalExternalAcceleration& w) { w.localAcceleration = {0, 0, 9}; });
    go->SetActive(true);
    EXPECT_EQ(cloth->pointCount(), 16u);
    EXPECT_NE(go->GetComponent<MeshRenderer>()->mesh, mesh);   // an own copy
    world.AdvanceSeconds(2.0);
    float belly = 0;
    for (size_t i = 0; i < cloth->pointCount(); ++i) {
        // Pinned points must be exactly where they rest, not just close. The free ones give the
        // belly, the furthest that any of them is pushed along +z.
        if (cloth->IsPinned(i)) {
            EXPECT_EQ(cloth->PointLocal(i), cloth->RestLocal(i));
        } else {
            belly = std::max(belly, cloth->PointLocal(i).z);
        }
    }
    EXPECT_GT(belly, 0.1f);   // pushed forward along its own +z by the wind from astern
    EXPECT_LT(belly, 2.0f);   // but held by its edges and its shape
    // The patch began at 0.01, so each of its corners beyond 0.05 has been carried along.
    for (const Vector3& v : layer->mesh->positions) EXPECT_GT(v.z, 0.05f);   // the emblem went with the cloth
    // The follower is bent in a copy as well, so the mesh it was given stays as it was for other
    // users.
    EXPECT_NE(layer->mesh, patch);
    // Its wind turned with the ship: world +x.
    EXPECT_NEAR(cloth->externalAcceleration.x, 9.0f, 1e-3f);
    EXPECT_NEAR(cloth->externalAcceleration.z, 0.0f, 1e-3f);
    // Far from the camera it holds still.
    GameObject* cam = GameObject::Create("Main Camera");
    // The camera is added only now, with the tag that marks the main one; until here the sail
    // moved with no camera in the scene.
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition(Vector3(500, 0, 0));
    // One frame for the cloth to notice how far the camera is, before its shape is recorded.
    world.Advance(1);
    std::vector<Vector3> before = go->GetComponent<MeshRenderer>()->mesh->positions;
    world.AdvanceSeconds(0.5);
    // The points are compared exactly: at rest the cloth is not moved at all, though its wind
    // still blows.
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->mesh->positions, before);
}

}  // namespace
}  // namespace gw
