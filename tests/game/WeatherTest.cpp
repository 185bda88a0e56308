/*
 * Tests the weather mist from the zone that causes it to the material that shows it. A WeatherZone
 * measures the distance to the player and reports a colour, with alpha fading by distance, to the
 * WeatherMistMaterial. The mist eases its current colour towards that report, or back to its own
 * colour when there is none, and copies it to the renderer's material. A report lasts for one
 * frame, so tests must read it before the world advances. The remaining tests cover the zones
 * built from WeatherContent and the errors raised for bad world.json values.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/MeshRenderer.h"
#include "game/art/WeatherArt.h"
#include "game/core/Content.h"
#include "game/environment/WeatherContent.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/environment/WeatherZone.h"
#include "game/debug/ScriptHooks.h"
#include "game/templates/WeatherTemplates.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A mist layer with its renderer, one zone at the origin with the default radii and colour,
// and the player's ship to move about.
struct MistFixture {
    // The world comes first because the player's initializer already creates an object in it.
    TestWorld world;
    GameObject* player = GameObject::Create("Player");
    WeatherMistMaterial* mist = nullptr;
    MeshRenderer* renderer = nullptr;
    WeatherZone* zone = nullptr;

    // The mist is built before the zone, which needs a pointer to it. The material's alpha of 0
    // becomes the layer's own colour, so without a zone the air is clear.
    MistFixture() {
        GameObject* m = GameObject::CreateInactive("Mist");
        renderer = m->AddComponent<MeshRenderer>([](MeshRenderer& r) {
            r.mesh = WeatherArt::MakeMistMesh(100.0f, 1);
            r.material = Material::Create(Color(1, 1, 1, 0), "mist");
        });
        mist = m->AddComponent<WeatherMistMaterial>([](WeatherMistMaterial& w) {
            w.positionScale = {0.5f, 0.25f};
            w.speed = {0.1f, -0.2f};
        });
        m->SetActive(true);
        zone = GameObject::Create("Zone")->AddComponent<WeatherZone>([&](WeatherZone& z) {
            z.player = player;
            z.weatherMaterial = mist;
        });
        // Starts well outside the zone, so no test begins with a report already made.
        PlaceAt(500.0f);
    }
    void PlaceAt(float x) { player->transform().SetPosition(Vector3(x, 0, 0)); }
    // Runs one frame and returns the alpha the zone reported, or -1 when it reported nothing.
    float ReportAt(float x) {
        PlaceAt(x);
        float seen = -1.0f;
        // Advance then runs the zone again at the same place, so a change such as leaving is used
        // up by this direct call and the next ReportAt starts from a settled state.
        zone->Update();   // the zone's own step, read before the layer clears it
        if (mist->reportedThisFrame()) seen = mist->reportedColour().a;
        world.Advance(1);
        return seen;
    }
};

TEST(WeatherZone, ReportsItsColourFadingFromRadiusMinToRadiusMax) {
    struct Case {
        float distance;
        float alpha;   // -1: no report
    };
    // The values follow from default radii of 50 and 100 and a default alpha of 0.5. At 75 the
    // alpha is 0.5 * (100 - 75) / 50 = 0.25, and at 99 it is 0.01. The outer radius itself already
    // counts as outside.
    const Case cases[] = {{10.0f, 0.5f}, {50.0f, 0.5f}, {75.0f, 0.25f}, {99.0f, 0.01f}, {100.0f, -1.0f}, {300.0f, -1.0f}};
    for (const Case& c : cases) {
        MistFixture f;
        f.world.Advance(1);
        EXPECT_NEAR(f.ReportAt(c.distance), c.alpha, 1e-4f) << "at " << c.distance;
        // The -1 that stands for no report also makes this comparison false, so one column serves
        // both checks.
        EXPECT_EQ(f.zone->isInside, c.alpha > 0.0f) << "at " << c.distance;
    }
}

TEST(WeatherZone, ReportsAlphaZeroOnceWhenThePlayerLeavesOrTheZoneIsDisabled) {
    MistFixture f;
    EXPECT_FLOAT_EQ(f.ReportAt(60.0f), 0.4f);
    EXPECT_TRUE(f.zone->isInside);
    EXPECT_FLOAT_EQ(f.ReportAt(150.0f), 0.0f);   // the frame it leaves
    EXPECT_FALSE(f.zone->isInside);
    EXPECT_FLOAT_EQ(f.ReportAt(150.0f), -1.0f);  // and then silence

    EXPECT_FLOAT_EQ(f.ReportAt(20.0f), 0.5f);
    // Disabling must report at once: no frame is run before the checks, and a disabled zone gets
    // no later update in which to do it.
    f.zone->SetEnabled(false);
    EXPECT_TRUE(f.mist->reportedThisFrame());
    EXPECT_FLOAT_EQ(f.mist->reportedColour().a, 0.0f);
    EXPECT_FALSE(f.zone->isInside);
}

TEST(WeatherMistMaterial, EasesTowardsTheReportedColourAndBackToItsOwn) {
    MistFixture f;
    // Differs from the layer's own white in red, green and blue, so the check of green shows that
    // the whole colour moves and not just the alpha.
    f.zone->weatherColor = Color(0.2f, 0.8f, 0.4f, 0.6f);
    f.world.Advance(1);
    EXPECT_FALSE(f.renderer->visible);   // clear air draws nothing
    f.PlaceAt(0.0f);
    f.world.Advance(1);
    // One frame moves the colour dt * 0.3 of the way.
    EXPECT_NEAR(f.mist->curColour.a, 0.6f * (1.0f / 60.0f) * 0.3f, 1e-5f);
    // After 20 s about e^-6 = 0.25% of the gap is left, so alpha is near 0.5985, well within the
    // tolerance of 0.02.
    f.world.AdvanceSeconds(20.0);
    EXPECT_NEAR(f.mist->curColour.a, 0.6f, 0.02f);
    EXPECT_NEAR(f.mist->curColour.g, 0.8f, 0.02f);
    EXPECT_TRUE(f.renderer->visible);
    const Material& m = *f.renderer->material;
    EXPECT_EQ(m.color, f.mist->curColour);
    // The texture scrolls with the layer's position and with time.
    f.mist->transform().SetPosition(Vector3(10.0f, 0.0f, 20.0f));
    f.world.Advance(1);
    // Read after the frame, so it is the same time the layer used. The layer's x drives the
    // horizontal scroll and its z the vertical one; at (10, 20) both position parts come to 5.
    float t = Time::timeSinceLevelLoad();
    EXPECT_NEAR(f.renderer->material->GetFloat("_ScrollValueX"), 10.0f * 0.5f + 0.1f * t, 1e-4f);
    EXPECT_NEAR(f.renderer->material->GetFloat("_ScrollValueY"), 20.0f * 0.25f - 0.2f * t, 1e-4f);
    // Out of the zone it eases back to its own colour, transparent here.
    f.PlaceAt(400.0f);
    f.world.AdvanceSeconds(30.0);
    EXPECT_LT(f.mist->curColour.a, 0.01f);
    // By now the easing alone leaves an alpha of roughly 0.6 * e^-12, about 4e-6, and the renderer
    // must be off at such a remainder.
    f.world.AdvanceSeconds(10.0);
    EXPECT_FALSE(f.renderer->visible);
}

// Reports are not blended or ranked by slot: the latest one for a valid slot wins, and slot 9 is
// ignored without disturbing it.
TEST(WeatherMistMaterial, TheLastReportOfAFrameCounts) {
    MistFixture f;
    f.mist->SetWeatherMistColour(0, Color(1, 0, 0, 1));
    f.mist->SetWeatherMistColour(2, Color(0, 0, 1, 1));
    f.mist->SetWeatherMistColour(9, Color(0, 1, 0, 1));   // no such slot
    EXPECT_EQ(f.mist->reportedColour(), Color(0, 0, 1, 1));
    EXPECT_EQ(WeatherMistMaterial::main(), f.mist);
}

TEST(WeatherZone, MistZonesAreListedAsTheWeatherKindOfTheZonesLine) {
    TestWorld world;
    WeatherTemplates::Build(GameObject::Create("Player"));
    int listed = 0;
    for (const auto& z : Hooks().ZonesLine()) {
        // The line may hold zones of other kinds, so those are skipped before counting.
        if (z["kind"] != "weather") continue;
        ++listed;
        EXPECT_GT(z["radius"].get<float>(), 0.0f);
    }
    EXPECT_EQ(listed, static_cast<int>(WeatherContent::Get().zones.size()));
    // Guards against the equality above passing with zero zones on both sides.
    EXPECT_GE(listed, 1);
}

TEST(WeatherContent, ShippedWeatherLoadsAndBadValuesNameTheField) {
    {
        // Scoped so that this world is gone before the loop below creates its own.
        TestWorld world;
        const WeatherContent& w = WeatherContent::Get();
        EXPECT_FALSE(w.zones.empty());
        EXPECT_LE(w.delay.x, w.delay.y);
    }
    struct Case {
        const char* weather;
        const char* field;
    };
    const char* ok = R"("delay": [180, 300], "length": [60, 90], "fadeIn": 10, "fadeOut": 10,
                        "mist": {"height": 1.5, "radius": 400, "speed": [0.01, 0]})";
    // Deliberately left open: the outer object and "weather" still lack their closing braces,
    // which are added after each case's tail.
    const std::string base = std::string(R"({"weather": {"snowStartPosition": 500, )") + ok;
    // Entries that begin with a brace are whole documents; the others are tails for base. The
    // empty tail gives valid weather without zones. Fields are checked in order: the first
    // document also lacks a length, but its reversed delay is what gets named.
    const Case cases[] = {
        {R"({"weather": {"snowStartPosition": 500, "delay": [300, 180]}})", "weather.delay"},
        {R"({"weather": {"snowStartPosition": 500, "delay": [180, 300], "length": [60, 90], "fadeIn": 0}})",
         "weather.fadeIn"},
        {"", "weather.zones"},
        {R"(, "zones": [{"id": "a", "pos": [0, 0], "radiusMin": 100, "radiusMax": 50, "color": [1, 1, 1, 0.5]}])",
         "weather.zones[0].radiusMax"},
        {R"(, "zones": [{"id": "a", "pos": [0, 0], "radiusMin": 10, "radiusMax": 50, "color": [1, 1, 2]}])",
         "weather.zones[0].color[2]"},
        {R"(, "zones": [{"id": "a", "pos": [0, 0], "radiusMin": 10, "radiusMax": 50}])", "weather.zones[0].color"},
    };
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("gw_weather_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        TestWorld world;
        Content::SetDataDir(dir.string());
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with a brace.
        std::string text = std::string(c.weather).rfind("{", 0) == 0 ? std::string(c.weather) : base + c.weather + "}}";
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // written and closed before Load reads it.
        std::ofstream(dir / "world.json") << text;
        try {
            WeatherContent::Load();
            ADD_FAILURE() << "loaded: " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "world.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gw
