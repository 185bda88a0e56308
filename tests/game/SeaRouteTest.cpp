// sail_to's course round what is solid in the sea: a table of routes on a small sea with an
// island, a rock zone's cluster, a bay and a hulk the planner cannot see, each of which must
// arrive within its time limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SeaScene.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/SeaRoute.h"
#include "game/templates/MonsterTemplates.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

GameObject* Solid(const char* name, Vector3 at, std::vector<Vector2> outline) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(Layers::Islands);
    go->transform().SetPosition(at);
    go->AddComponent<PolygonCollider>([&](PolygonCollider& p) {
        p.points = std::move(outline);
        p.height = 2.0f;
        p.friction = 0.0f;
    });
    return go;
}

std::vector<Vector2> Round(float radius) {
    std::vector<Vector2> out;
    for (int i = 0; i < 20; ++i) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(i) / 20.0f;
        out.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    return out;
}

// A bay: a ring of land open to the east (+x), 35 units of water inside.
std::vector<Vector2> Bay() {
    std::vector<Vector2> out;
    for (int d = 40; d <= 320; d += 20) out.emplace_back(std::cos(d * Mathf::Deg2Rad) * 60.0f, std::sin(d * Mathf::Deg2Rad) * 60.0f);
    for (int d = 320; d >= 40; d -= 20) out.emplace_back(std::cos(d * Mathf::Deg2Rad) * 35.0f, std::sin(d * Mathf::Deg2Rad) * 35.0f);
    return out;
}

struct Route {
    const char* name;
    Vector3 start;
    float yaw;            // heading at the start, degrees (0: +z)
    Vector2 goal;
    double limit;         // seconds of play
    bool rocksLater;      // the rock zone is switched on once the ship is under way
};

Route current;
Ref<GameObject> currentRocks;   // found by the test even while switched off

// The sea of the table: an island, a rock cluster of the game's own layouts, a bay and a
// heavy hulk drifting in a channel (a moving body: no plan knows of it).
void BuildRouteSea(Scene&) {
    SeaSceneSetup setup;
    setup.shipPos = current.start;
    setup.shipYaw = current.yaw;
    setup.seaSize = 1400.0f;
    setup.seaCells = 40;
    SeaScene::Build(setup);
    Solid("Island", Vector3(0, 0, 100), Round(30.0f));
    Solid("Bay", Vector3(-300, 0, 100), Bay());
    MonsterTemplates::Register();
    GameObject* rocks = Instantiate(*MonsterTemplates::RocksLayout(2), Vector3(300, 0, 100), Quat::Identity());
    rocks->name = "Rocks";
    currentRocks = rocks;
    if (current.rocksLater) rocks->SetActive(false);
    // Another cluster, with a pocket among its rocks a ship can be jammed in (shoved there in a fight).
    Instantiate(*MonsterTemplates::RocksLayout(1), Vector3(300, 0, 400), Quat::Identity())->name = "Pocket";
    GameObject* hulk = GameObject::Create("Hulk");
    hulk->SetLayer(Layers::Ships);
    hulk->transform().SetPosition(Vector3(600, 0, 100));
    hulk->AddComponent<Rigidbody>([](Rigidbody& r) {
        r.mass = 500.0f;
        r.drag = 20.0f;
        r.freezeRotation = true;
    });
    hulk->AddComponent<CircleCollider>([](CircleCollider& c) {
        c.radius = 9.0f;
        c.height = 6.0f;
    });
}

struct SeaRouteTest : ::testing::Test {
    TestWorld world;
    void SetUp() override {
        RegisterScenes();
        SceneManager::Register("route-test", BuildRouteSea);
    }
};

TEST_F(SeaRouteTest, SailToArrivesRoundWhatIsSolid) {
    const Route routes[] = {
        {"past an island", {0, 0, 20}, 0, {0, 190}, 25, false},
        {"through a rock zone", {300, 0, 20}, 0, {300, 185}, 25, false},
        {"through rocks that come up on the way", {300, 0, -80}, 0, {300, 185}, 35, true},
        {"into a bay from behind it", {-420, 0, 100}, 90, {-300, 100}, 40, false},
        {"past a hulk lying in the way", {600, 0, 40}, 0, {600, 170}, 40, false},
        {"out of a pocket among the rocks", {290.5f, 0, 416.9f}, 300, {300, 250}, 40, false},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        current = r;
        ASSERT_TRUE(world.LoadScene("route-test"));
        world.Advance(2);
        GameObject* ship = SceneInfo::player();
        GameObject* rocks = currentRocks.get();
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(rocks, nullptr);
        double t = 0.0;
        bool done = false;
        float nearestRock = 1e9f;   // the hull's centre to the nearest rock's edge
        std::vector<CircleCollider*> rockColliders = rocks->GetComponentsInChildren<CircleCollider>(true);
        ASSERT_FALSE(rockColliders.empty());
        while (!done && t < r.limit) {
            done = Hooks().sailTo(r.goal, t);
            world.Advance(1);
            t += 1.0 / 60.0;
            const Vector3 p = ship->transform().position();
            if (r.rocksLater && !rocks->activeSelf() && p.z > -40.0f) rocks->SetActive(true);
            for (CircleCollider* c : rockColliders) {
                const Vector3 at = c->transform().position();
                nearestRock = std::min(nearestRock, glm::length(Vector2(p.x - at.x, p.z - at.z)) - c->radius);
            }
        }
        const Vector3 p = ship->transform().position();
        EXPECT_TRUE(done) << "still under way after " << t << " s at " << p.x << ", " << p.z;
        EXPECT_LT(glm::distance(Vector2(p.x, p.z), r.goal), 12.0f) << "ended at " << p.x << ", " << p.z;
        if (r.start.x == 300.0f) {
            EXPECT_GT(nearestRock, 8.0f) << "too close to the rocks";
        }
        if (r.start.x == 600.0f) {
            EXPECT_GE(ship->GetComponent<ControlledByPlayerShip>()->pilot().stucks(), 1) << "never met the hulk";
        }
    }
}

// A point ashore: the ship sails to the water's edge nearest it and the command ends there,
// instead of circling the island until it gives up.
TEST_F(SeaRouteTest, AGoalAshoreEndsAtTheNearestWater) {
    current = {"ashore", {0, 0, -20}, 0, {0, 100}, 40, false};
    ASSERT_TRUE(world.LoadScene("route-test"));
    world.Advance(2);
    double t = 0.0;
    bool done = false;
    while (!done && t < 40.0) {
        done = Hooks().sailTo(Vector2(0, 100), t);
        world.Advance(1);
        t += 1.0 / 60.0;
    }
    const Vector3 p = SceneInfo::player()->transform().position();
    EXPECT_TRUE(done);
    EXPECT_LT(t, 15.0);
    const float fromCentre = glm::length(Vector2(p.x, p.z - 100.0f));
    EXPECT_GT(fromCentre, 30.0f) << "aground";
    EXPECT_LT(fromCentre, 55.0f) << "stopped short of the shore";
}

// The planner alone: a course round the island keeps its clearance at every leg, and a
// goal inside the rocks ends in open water.
TEST_F(SeaRouteTest, ACourseKeepsItsClearance) {
    current = {"plan", {0, 0, -200}, 0, {0, -200}, 0, false};
    ASSERT_TRUE(world.LoadScene("route-test"));
    world.Advance(2);
    SeaRoute::Settings s;
    const SeaRoute round = SeaRoute::Find(Vector2(0, 20), Vector2(0, 190), s);
    ASSERT_TRUE(round.found());
    EXPECT_TRUE(round.reachesGoal());
    EXPECT_GE(round.points().size(), 2u) << "straight through the island";
    Vector2 from(0, 20);
    for (const Vector2& q : round.points()) {
        // Each leg passes the island's centre at its radius and the clearance, or more.
        const Vector2 ab = q - from, c(0, 100);
        const float t = std::clamp(glm::dot(c - from, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        EXPECT_GT(glm::length(from + ab * t - c), 30.0f + s.clearance - 5.0f);   // within a cell
        from = q;
    }
    const SeaRoute rocks = SeaRoute::Find(Vector2(300, 20), Vector2(300, 100), s);
    EXPECT_FALSE(rocks.reachesGoal());
    EXPECT_TRUE(rocks.Fits(rocks.end()));
}

}  // namespace
}  // namespace gw
