/*
 * Checks the fog over the sea, which is split into one cell per island: the cell whose island lies
 * nearest the ship becomes explored, and the mesh keeps the cells still unexplored. FogRig builds
 * islands, ship, camera and fog; it needs a live TestWorld, and frames must then be advanced
 * before fog state is read. The tests move the ship, advance, and compare the fog's own
 * bookkeeping, the islands' visited flags, the stored values and the mesh area that FogArea
 * measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/geometry/Polygon.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/maps/FOWVoronoi.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::MakeHub;
using testing::MakeIsland;
using testing::NewFaction;

// Islands with their zone centres at the given points under one parent, the player's ship
// and the fog with its camera.
struct FogRig {
    std::unique_ptr<Faction> own = NewFaction(1), pirates = NewFaction(0);
    GameObject* player = nullptr;
    GameObject* world = nullptr;
    Camera* camera = nullptr;
    FOWVoronoi* fog = nullptr;
    std::vector<IslandCapturable*> islands;

    // The i-th centre becomes island "i" plus its index, and the tests rely on this: the visited
    // flag of the second island is stored under "vi_i1".
    void Build(const std::vector<Vector3>& centres, Vector3 playerAt) {
        player = GameObject::Create("Player");
        player->transform().SetPosition(playerAt);
        MakeHub(own.get(), player);
        world = GameObject::Create("Islands");
        for (size_t i = 0; i < centres.size(); ++i) {
            IslandCapturable* isl = MakeIsland("i" + std::to_string(i), pirates.get(), centres[i]);
            // With no offset the zone centre is exactly the given point, so the expected distances
            // and areas can be worked out from the centres alone.
            isl->zoneOffset = Vec::Zero;
            isl->transform().SetParent(&world->transform());
            islands.push_back(isl);
        }
        camera = GameObject::Create("FogCamera")->AddComponent<Camera>([](Camera& c) { c.renderOnRequest = true; });
        // Created inactive so that the MeshRenderer, the player, the islands' parent and the
        // camera are all in place before the fog first becomes active.
        GameObject* go = GameObject::CreateInactive("Fog");
        go->AddComponent<MeshRenderer>();
        fog = go->AddComponent<FOWVoronoi>([&](FOWVoronoi& f) {
            f.player = player;
            f.worldMap = world;
            f.renderCamera = camera;
        });
        go->SetActive(true);
    }
    const Mesh& mesh() const { return *fog->mf->mesh; }
};

// Area of the fog seen from above, with the check that every triangle runs clockwise there.
double FogArea(const Mesh& m) {
    double area = 0.0;
    // Takes whole triples of indices only. Height is dropped and x, z serve as plane coordinates,
    // where a clockwise triangle has a negative signed area; subtracting it makes the sum
    // positive.
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        std::vector<Vector2> tri;
        for (size_t k = 0; k < 3; ++k) tri.emplace_back(m.positions[m.triangles[t + k]].x, m.positions[m.triangles[t + k]].z);
        const double a = Polygon::SignedArea(tri);
        EXPECT_LE(a, 1e-3) << "triangle " << t / 3 << " is not clockwise from above";
        area -= a;
    }
    return area;
}

// The border between the two sites lies at x = 500, so 499 and 501 fall one unit to either side of
// it.
TEST(FogOfWar, TheNearestIslandIsExplored) {
    struct Case {
        float x;
        int explored;
    } cases[] = {{499.0f, 0}, {501.0f, 1}};
    for (const Case& c : cases) {
        // A new world for each case, since the first one stores island 0 as visited and the second
        // expects it unvisited.
        TestWorld w;
        FogRig rig;
        rig.Build({{0, 0, 0}, {1000, 0, 0}}, {c.x, 0, 0});
        w.Advance(2);
        // Sites are kept shifted by 2000 on both axes: the island at the origin of the world sits
        // at (2000, 2000), the middle of a square 4000 wide.
        EXPECT_EQ(rig.fog->m_points[0], Vector2(2000, 2000));
        EXPECT_EQ(rig.islands[c.explored]->IsIslandVisited(), true) << c.x;
        EXPECT_EQ(rig.islands[1 - c.explored]->IsIslandVisited(), false) << c.x;
        EXPECT_EQ(w.store().GetInt("vi_i" + std::to_string(c.explored), 0), 1);
        // What is left is the other island's half of the square.
        EXPECT_NEAR(FogArea(rig.mesh()), 4000.0 * (c.explored == 0 ? 1500.0 : 2500.0), 1.0);
    }
}

// The search cursor moves on by three sites per frame, 0 to 3 to 6. A jump tests all nine sites in
// one frame and leaves the cursor where it was.
TEST(FogOfWar, SearchBudgetPerFrameAndAfterAJump) {
    TestWorld w;
    FogRig rig;
    std::vector<Vector3> centres;
    // Sites stand 300 apart, from -1200 for site 0 to 1200 for site 8.
    for (int i = 0; i < 9; ++i) centres.emplace_back(-1200.0f + 300.0f * static_cast<float>(i), 0.0f, 0.0f);
    rig.Build(centres, {-1200, 0, 10});
    w.Advance(1);
    EXPECT_EQ(rig.fog->index, 3);          // three sites tested in the first frame
    EXPECT_EQ(rig.fog->nearestZone, 0);
    rig.player->transform().SetPosition({-1180, 0, 10});   // 20 units: an ordinary move
    w.Advance(1);
    EXPECT_EQ(rig.fog->index, 6);
    rig.player->transform().SetPosition({-680, 0, 10});    // 500 units: a jump, every site at once
    w.Advance(1);
    EXPECT_EQ(rig.fog->index, 6);
    // At x = -680 site 2 (-600) is 80 away along x and site 1 (-900) is 220. Site 1 was passed
    // over by the jump and must stay unexplored.
    EXPECT_EQ(rig.fog->nearestZone, 2);
    EXPECT_TRUE(rig.islands[2]->IsIslandVisited());
    EXPECT_FALSE(rig.islands[1]->IsIslandVisited());
    // Half way between sites 2 and 3 the current holder keeps the place.
    rig.player->transform().SetPosition({-450, 0, 0});
    w.Advance(1);
    rig.player->transform().SetPosition({-450, 0, 10});
    // Twenty frames of three tests go round the nine sites more than six times, so site 3 is
    // compared repeatedly at an equal distance. Only a strictly nearer site may take over.
    w.Advance(20);
    EXPECT_EQ(rig.fog->nearestZone, 2);
    EXPECT_FALSE(rig.islands[3]->IsIslandVisited());
}

TEST(FogOfWar, OnlyActiveIslandChildrenAreSites) {
    TestWorld w;
    FogRig rig;
    rig.Build({{0, 0, 0}, {600, 0, 0}, {-600, 0, 0}}, {0, 0, 0});
    // Switched off after Build has already activated the fog, so this also requires that the sites
    // are gathered no earlier than the next frame.
    rig.islands[1]->gameObject().SetActive(false);
    GameObject::Create("Rock", &rig.world->transform());   // a child with no island
    w.Advance(1);
    ASSERT_EQ(rig.fog->islands.size(), 2u);
    EXPECT_EQ(rig.fog->islands[1].get(), rig.islands[2]);
}

TEST(FogOfWar, MeshCoversTheUnexploredCellsAndShrinksToNothing) {
    TestWorld w;
    FogRig rig;
    rig.Build({{0, 0, 0}, {800, 0, 300}, {-700, 0, -500}, {1900, 0, 0}}, {0, 0, 0});
    w.Advance(1);
    EXPECT_TRUE(rig.camera->TakeRenderRequest());   // drawn once at the start
    size_t vertices = 0, triangles = 0;
    double unexplored = 0.0;
    // Starts at 1 because the ship stands on site 0, whose cell is already explored. Cells share
    // no vertices, and a ring of n corners is cut into n - 2 triangles: 4 corners give 4 vertices
    // and 2 triangles.
    for (size_t k = 1; k < 4; ++k) {
        const auto& ring = rig.fog->voronoi.Region(rig.fog->m_points[k]);
        vertices += ring.size();
        triangles += ring.size() - 2;
        unexplored += Polygon::SignedArea(ring);
    }
    EXPECT_EQ(rig.mesh().vertexCount(), vertices);
    EXPECT_EQ(rig.mesh().triangleCount(), triangles);
    EXPECT_NEAR(FogArea(rig.mesh()), unexplored, 1.0);
    for (const Vector3& p : rig.mesh().positions) {
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_LE(p.x, 2000.0f);   // the easternmost cell ends at the square's edge
    }
    // The request was taken above, so one found after these frames could only come from a needless
    // redraw.
    w.Advance(5);
    EXPECT_FALSE(rig.camera->TakeRenderRequest());   // no new cell, no drawing
    // Each move is longer than the 500 units that count as a jump in the search budget test, so a
    // single frame is enough to find the new cell.
    for (const Vector3& at : {Vector3(800, 0, 300), Vector3(-700, 0, -500), Vector3(1900, 0, 0)}) {
        rig.player->transform().SetPosition(at);
        w.Advance(1);
        EXPECT_TRUE(rig.camera->TakeRenderRequest());
    }
    EXPECT_EQ(rig.fog->exploredCount(), 4);
    EXPECT_EQ(rig.mesh().vertexCount(), 0u);
}

// The first rig explores island 1, the second starts on island 0. Both cells can be explored in
// the second run only if island 1 was read back from the store.
TEST(FogOfWar, ExploredSeaSurvivesARestartAndTheDevelopmentReset) {
    TestWorld w;
    {
        FogRig rig;
        rig.Build({{0, 0, 0}, {1000, 0, 0}}, {1000, 0, 0});
        w.Advance(2);
        EXPECT_TRUE(rig.islands[1]->IsIslandVisited());
        for (GameObject* root : w.scene().roots()) DestroyImmediate(root);   // the scene ends; the store stays
    }
    FogRig again;
    again.Build({{0, 0, 0}, {1000, 0, 0}}, {0, 0, 0});
    w.Advance(2);
    EXPECT_EQ(again.fog->visitedMask, (std::vector<bool>{true, true}));
    EXPECT_EQ(again.mesh().vertexCount(), 0u);

    again.fog->DbgClearVisitedMask();   // forget it all: only the cell under the ship is explored again
    EXPECT_EQ(again.fog->visitedMask, (std::vector<bool>{true, false}));
    EXPECT_FALSE(again.islands[1]->IsIslandVisited());
    // The fallback is 1, so this passes only if the reset wrote a 0; a key that was merely missing
    // would fail.
    EXPECT_EQ(w.store().GetInt("vi_i1", 1), 0);
    EXPECT_GT(again.mesh().vertexCount(), 0u);
}

}  // namespace
}  // namespace gw
