/*
 * Builds small scenes, lets the physics world step them, and checks which contacts the components
 * were told of. ContactLog and EnterOrder collect the callbacks, PushEveryStep feeds a steady
 * force, and MakeZone makes trigger boxes. A test places its objects, advances the world so that
 * fixed steps move the bodies and find the pairs, and then reads the logs; raycasts and overlaps
 * are asked for directly. Where one case would disturb the next, each gets its own TestWorld.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Counts callbacks on the object that carries it. Put on both partners of a contact, it shows that
// each side is told.
struct ContactLog : Component {
    int enters = 0, exits = 0, hits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++hits; }
};

struct PushEveryStep : Component {
    Vector3 force{0.0f};
    // The force is added anew in each fixed step to act as a steady push. The Rigidbody is used
    // without a check, so the object must carry one.
    void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(force); }
};

// Layer and position are set before the collider is added, and its size and trigger flag in the
// set-up lambda, so the zone never exists half configured as a solid box at the origin.
GameObject* MakeZone(const Vector3& at, const Vector3& size) {
    GameObject* zone = GameObject::Create("Zone");
    zone->SetLayer(Layers::Triggers);
    zone->transform().SetPosition(at);
    zone->AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.size = size;
        b.isTrigger = true;
    });
    return zone;
}

struct PassCase {
    const char* name;
    float height;       // the mover's height; the zone spans y -5..5
    bool kinematic;     // a cannon ball rather than a ship
    int expected;       // enters and exits each
};

TEST(PhysicsTest, TriggerEnterAndExitAsABodyPassesThroughAZone) {
    const PassCase cases[] = {
        {"ship at sea level", 0.0f, false, 1},
        {"ship far above", 50.0f, false, 0},
        {"ball at sea level", 2.0f, true, 1},
        {"ball above", 20.0f, true, 0},
    };
    for (const PassCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        TestWorld world;
        GameObject* zone = MakeZone(Vector3(0, 0, 0), Vector3(10, 10, 10));
        auto* zoneLog = zone->AddComponent<ContactLog>();
        GameObject* mover = GameObject::Create("Mover");
        mover->transform().SetPosition(Vector3(-20, pc.height, 0));
        auto* rb = mover->AddComponent<Rigidbody>([&](Rigidbody& r) { r.isKinematic = pc.kinematic; });
        mover->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 1.0f; });
        auto* moverLog = mover->AddComponent<ContactLog>();
        // At 20 units a second from x -20 the mover is at 0 after one second, in the middle of the
        // zone, and at 20 after two, well past the edge at 5.
        rb->SetVelocity(Vector3(20, 0, 0));
        world.AdvanceSeconds(1.0);  // halfway: inside
        EXPECT_EQ(zoneLog->enters, pc.expected);
        EXPECT_EQ(zoneLog->exits, 0);
        world.AdvanceSeconds(1.0);  // through and out
        // The tolerance of 1 leaves room for a fixed step more or less, which is 20 × 0.02 = 0.4
        // units.
        EXPECT_NEAR(mover->transform().position().x, 20.0f, 1.0f);
        // The height must not change at all, for the non-kinematic ship as for the ball: nothing
        // pulls a body down here.
        EXPECT_FLOAT_EQ(mover->transform().position().y, pc.height);
        EXPECT_EQ(zoneLog->enters, pc.expected);
        EXPECT_EQ(zoneLog->exits, pc.expected);
        EXPECT_EQ(moverLog->enters, pc.expected);
        EXPECT_EQ(moverLog->exits, pc.expected);
    }
}

TEST(PhysicsTest, RaycastHitsOnlyTheMaskedLayers) {
    TestWorld world;
    GameObject* rock = GameObject::Create("Rock");
    rock->SetLayer(Layers::Islands);
    rock->transform().SetPosition(Vector3(10, 0, 0));
    // Centred on (10, 0, 0), the box spans x 9 to 11 and y -2 to 2. A ray along x from 0 therefore
    // hits after 9, one at height 3 passes over, one straight down from y 10 hits after 8, and one
    // at x 13 misses.
    rock->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(2, 4, 2); });
    world.Advance(1);

    struct RayCase {
        const char* name;
        Vector3 origin, dir;
        uint32_t mask;
        bool hits;
        float distance;
    };
    const RayCase cases[] = {
        {"across, island mask", {0, 0, 0}, {1, 0, 0}, Layers::Mask(Layers::Islands), true, 9.0f},
        {"across, ship mask", {0, 0, 0}, {1, 0, 0}, Layers::Mask(Layers::Ships), false, 0.0f},
        {"across, above the rock", {0, 3, 0}, {1, 0, 0}, Layers::Everything, false, 0.0f},
        {"straight down onto it", {10, 10, 0}, {0, -1, 0}, Layers::Everything, true, 8.0f},
        {"straight down beside it", {13, 10, 0}, {0, -1, 0}, Layers::Everything, false, 0.0f},
        {"down, too short", {10, 10, 0}, {0, -1, 0}, Layers::Everything, false, 0.0f},
    };
    for (const RayCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        RaycastHit hit;
        // The short length is picked by the case's name, so renaming the case means changing this
        // string too. 5 units down from y 10 end at y 5, above the top at 2; with 50 the ray would
        // hit.
        float length = std::string(rc.name) == "down, too short" ? 5.0f : 50.0f;
        bool got = Physics::Raycast(rc.origin, rc.dir, length, rc.mask, &hit);
        EXPECT_EQ(got, rc.hits);
        // The hit is read only when the ray reports one; the distance 0 in the cases that miss is
        // just a filler.
        if (got) {
            EXPECT_NEAR(hit.distance, rc.distance, 1e-3f);
            EXPECT_EQ(hit.collider->gameObject().name, "Rock");
        }
    }
}

TEST(PhysicsTest, AForceAgainstDragSettlesAtItsTerminalSpeed) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    auto* rb = ship->AddComponent<Rigidbody>([](Rigidbody& r) {
        r.mass = 2.0f;
        r.drag = 0.5f;
    });
    ship->AddComponent<CircleCollider>();
    ship->AddComponent<PushEveryStep>([](PushEveryStep& p) { p.force = Vector3(0, 0, 10); });
    // The gap to the final speed shrinks as e^(-0.5 t), so after 30 s next to nothing of it is
    // left and the tolerance only has to cover the stepping.
    world.AdvanceSeconds(30);
    // Terminal speed F / (m × drag) = 10 / (2 × 0.5).
    EXPECT_NEAR(rb->velocity().z, 10.0f, 0.05f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
    // Run-up included, the distance is about 10 × 30 - 10 / 0.5 = 280 units, so 200 leaves a wide
    // margin.
    EXPECT_GT(ship->transform().position().z, 200.0f);
}

TEST(PhysicsTest, SolidIslandStopsAShipAndReportsTheCollision) {
    TestWorld world;
    GameObject* island = GameObject::Create("Island");
    island->SetLayer(Layers::Islands);
    island->transform().SetPosition(Vector3(0, 0, 30));
    // A concave outline (an L) to exercise the triangulation.
    island->AddComponent<PolygonCollider>([](PolygonCollider& p) {
        // The points are x and z offsets from the island's position. The inner corner is at (0, 0)
        // and the notch covers x 0 to 10, z 0 to 10.
        p.points = {{-10, -5}, {10, -5}, {10, 0}, {0, 0}, {0, 10}, {-10, 10}};
        p.height = 20.0f;
    });
    auto* islandLog = island->AddComponent<ContactLog>();
    GameObject* ship = GameObject::Create("Ship");
    ship->AddComponent<Rigidbody>([](Rigidbody& r) { r.drag = 1.0f; });
    ship->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 2.0f; });
    auto* shipLog = ship->AddComponent<ContactLog>();
    ship->AddComponent<PushEveryStep>([](PushEveryStep& p) { p.force = Vector3(0, 0, 20); });
    world.AdvanceSeconds(10);
    // The island's near edge lies at z 30 - 5 = 25, and the ship's centre stops one radius of 2
    // before it, at 23.
    EXPECT_NEAR(ship->transform().position().z, 30.0f - 5.0f - 2.0f, 0.2f);
    // The force keeps pressing the ship against the island until the end, yet one hit is counted:
    // a contact that lasts is reported when it begins, not in each step.
    EXPECT_EQ(shipLog->hits, 1);
    EXPECT_EQ(islandLog->hits, 1);
    // Relative to the island the two points are (-5, 5), in the upright of the L, and (5, 5), in
    // the notch. A collider that filled in the outline's hull would hold both.
    EXPECT_TRUE(island->GetComponent<PolygonCollider>()->ContainsPoint(Vector3(-5, 0, 35)));
    EXPECT_FALSE(island->GetComponent<PolygonCollider>()->ContainsPoint(Vector3(5, 0, 35)));  // the notch
}

TEST(PhysicsTest, OverlapSphereFindsCollidersByLayerAndHeight) {
    TestWorld world;
    auto make = [](const char* name, int layer, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        o->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 1.0f; });
    };
    make("near ship", Layers::Ships, {3, 0, 0});
    make("far ship", Layers::Ships, {30, 0, 0});
    make("near loot", Layers::Pickups, {0, 0, 3});
    make("high ship", Layers::Ships, {0, 40, 0});
    world.Advance(1);
    std::vector<Collider*> found;
    // The near ship is 3 units away. The loot is as close but on another layer, and the others are
    // 30 units along x and 40 units up.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0), 5.0f, found, Layers::Mask(Layers::Ships)), 1);
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name, "near ship");
    // Without a mask the loot counts as well, which makes two; the far and the high ship stay out
    // of reach.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 5.0f).size(), 2u);
}

TEST(PhysicsTest, DestroyedBodyLeavesItsPairsQuietly) {
    TestWorld world;
    GameObject* zone = MakeZone(Vector3(0), Vector3(10, 10, 10));
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* mover = GameObject::Create("Mover");
    // With no position set, the mover starts at the origin and so inside the zone, which gives the
    // one enter.
    mover->AddComponent<Rigidbody>();
    mover->AddComponent<CircleCollider>();
    world.Advance(3);
    EXPECT_EQ(zoneLog->enters, 1);
    Destroy(mover);
    world.Advance(3);
    // Destroying a partner ends the pair without an exit callback. Code that balances enters
    // against exits has to deal with destroyed objects itself.
    EXPECT_EQ(zoneLog->exits, 0);
    EXPECT_EQ(zone->scene()->FindSystem<PhysicsWorld>()->touchingPairCount(), 0u);
}

// Records the names of the zones a ball meets, in callback order.
struct EnterOrder : Component {
    std::vector<std::string> names;
    void OnTriggerEnter(Collider& other) override { names.push_back(other.gameObject().name); }
};

TEST(PhysicsTest, TriggerCallbacksComeInTheOrderTheCollidersJoined) {
    // Zones made (allocated) in one order and switched on in either order: the ball meets them
    // in the order they joined the world, never in the order of their addresses.
    for (bool firstMadeJoinsFirst : {true, false}) {
        SCOPED_TRACE(firstMadeJoinsFirst ? "made and joined alike" : "made first, joined last");
        TestWorld world;
        GameObject* zones[2];
        for (int i = 0; i < 2; ++i) {
            zones[i] = GameObject::CreateInactive(i == 0 ? "first" : "second");
            zones[i]->SetLayer(Layers::Triggers);
            zones[i]->AddComponent<BoxCollider>([](BoxCollider& b) {
                b.size = Vector3(10, 10, 10);
                b.isTrigger = true;
            });
        }
        // Created inactive, the zones join the world only on activation, which lets the joining
        // order differ from the order of creation.
        zones[firstMadeJoinsFirst ? 0 : 1]->SetActive(true);
        zones[firstMadeJoinsFirst ? 1 : 0]->SetActive(true);
        GameObject* ball = GameObject::Create("Ball");
        ball->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        ball->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 1.0f; });
        auto* order = ball->AddComponent<EnterOrder>();
        // Both zones and the ball sit at the origin, so both contacts are there from the start and
        // nothing but the joining order can decide which is reported first.
        world.Advance(3);
        EXPECT_EQ(order->names, (firstMadeJoinsFirst ? std::vector<std::string>{"first", "second"}
                                                     : std::vector<std::string>{"second", "first"}));
    }
}

// A cannon ball keeps a list of the still pieces near it; what comes, goes or moves later must
// still meet it: a zone made after the ball's list, a zone that moves onto it, a ship sailing
// into it, and a zone destroyed (the ball must not touch what is gone).
TEST(PhysicsTest, ABallMeetsPiecesThatComeMoveOrGoAfterItsListWasMade) {
    struct Case {
        const char* name;
        std::function<GameObject*()> before;                 // made before the ball's first step
        // Takes the pointer by reference, so that a case can fill in a zone it makes late or clear
        // one it destroys.
        std::function<void(GameObject*&)> then;              // done after the ball has stepped
        int enters;
    };
    const Case cases[] = {
        {"a zone made later", [] { return nullptr; },
         [](GameObject*& z) { z = MakeZone(Vector3(0), Vector3(4, 10, 4)); }, 1},
        {"a zone moved onto the ball", [] { return MakeZone(Vector3(60, 0, 0), Vector3(4, 10, 4)); },
         [](GameObject*& z) { z->transform().SetPosition(Vector3(0)); }, 1},
        {"a ship sailing in",
         [] {
             GameObject* ship = GameObject::Create("Ship");
             // At 40 units a second the ship covers the 30 units to the ball's x in 0.75 s. Its
             // box reaches 4 units either way in z, which takes in the ball's path from -3.5 to
             // -2.
             ship->transform().SetPosition(Vector3(30, 0, 0));
             ship->AddComponent<Rigidbody>();
             ship->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(4, 4, 8); });
             return ship;
         },
         [](GameObject*& s) { s->GetComponent<Rigidbody>()->SetVelocity(Vector3(-40, 0, 0)); }, 1},
        {"a zone moved on after another zone went",
         [] {
             MakeZone(Vector3(-60, 0, 0), Vector3(4, 10, 4))->name = "Gone";
             return MakeZone(Vector3(60, 0, 0), Vector3(4, 10, 4));
         },
         [](GameObject*& z) {
             // One still piece goes and another moves between the same two steps, so the ball has
             // to learn of both changes at once.
             DestroyImmediate(GameObject::Find("Gone"));
             z->transform().SetPosition(Vector3(0));
         },
         1},
        {"a zone destroyed", [] { return MakeZone(Vector3(0), Vector3(4, 10, 4)); },
         [](GameObject*& z) {
             DestroyImmediate(z);
             z = nullptr;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject* other = c.before();
        GameObject* ball = GameObject::Create("Ball");
        // With a radius of 0.5 the ball reaches to z -3, one unit short of a zone edge at -2. The
        // loop below moves it on by 1.5 in all, so it ends half a unit inside.
        ball->transform().SetPosition(Vector3(0, 0, -3.5f));
        ball->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        ball->AddComponent<CircleCollider>([](CircleCollider& cc) {
            cc.radius = 0.5f;
            cc.isTrigger = true;
        });
        auto* log = ball->AddComponent<ContactLog>();
        world.Advance(3);   // the ball has stepped and listed what is near it
        c.then(other);
        // The ball creeps to the zone's edge, never leaving the box of its first list.
        for (int i = 0; i < 60; ++i) {
            ball->transform().SetPosition(ball->transform().position() + Vector3(0, 0, 1.5f / 60.0f));
            world.Advance();
        }
        EXPECT_EQ(log->enters, c.enters);
    }
}

// A fleet big enough that the moving pieces outgrow the smallest hash table: a ball meets
// the ship under it wherever it sits in the fleet, and nothing over open water.
TEST(PhysicsTest, BallsMeetTheShipUnderThemInABigFleet) {
    TestWorld world;
    constexpr int kSide = 26;   // 676 ships, 40 units apart
    for (int i = 0; i < kSide * kSide; ++i) {
        GameObject* ship = GameObject::Create("Ship");
        // Fills the square row by row: the remainder gives the column along x, the quotient the
        // row along z. Ship 325 is in column 13 of row 12, at (520, 480), where one of the balls
        // is put.
        ship->transform().SetPosition(Vector3((i % kSide) * 40.0f, 0, (i / kSide) * 40.0f));
        ship->AddComponent<Rigidbody>();
        ship->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(4, 4, 8); });
    }
    struct Case {
        const char* name;
        Vector3 at;
        int enters;
    };
    // A ship's box reaches 2 units from its centre in x and 4 in z, so the point (20, 20) is clear
    // of all four ships around it.
    const Case cases[] = {
        {"over the first ship", Vector3(0, 0, 0), 1},
        {"over a ship in the middle", Vector3(13 * 40.0f, 0, 12 * 40.0f), 1},
        {"over the last ship", Vector3(25 * 40.0f, 0, 25 * 40.0f), 1},
        {"between ships", Vector3(20, 0, 20), 0},
        {"far outside the fleet", Vector3(-600, 0, 3000), 0},
    };
    std::vector<ContactLog*> logs;
    for (const Case& c : cases) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetPosition(c.at);
        ball->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        // Here the ball is the trigger and the ship is solid, the reverse of the zone tests: one
        // trigger in the pair is enough for OnTriggerEnter.
        ball->AddComponent<CircleCollider>([](CircleCollider& cc) {
            cc.radius = 0.5f;
            cc.isTrigger = true;
        });
        // The logs are kept in the order of the cases, since the last loop matches them by index.
        logs.push_back(ball->AddComponent<ContactLog>());
    }
    world.Advance(3);
    for (size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(logs[i]->enters, cases[i].enters);
    }
}

}  // namespace
}  // namespace gw
