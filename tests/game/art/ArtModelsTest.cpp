/*
 * Builds ships, islands, effects, pictures, towers and gates through the art code and judges them
 * by measurement: mesh bounds, pixel alpha, names in the hierarchy, and equality between two
 * builds. Tests that create game objects declare a TestWorld first, so it outlives everything they
 * build. Where a later line indexes or dereferences a result, an ASSERT usually stands before it,
 * because an EXPECT would carry on into a bad access.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/art/ClothArt.h"
#include "game/art/EffectsArt.h"
#include "game/art/IslandModel.h"
#include "game/art/MapArt.h"
#include "game/art/SeaArt.h"
#include "game/art/ShipModel.h"
#include "game/art/SpriteArt.h"
#include "game/art/TeleportArt.h"
#include "game/art/TowerModel.h"
#include "game/ui/Icons.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(ShipModel, GrowsWithTheHullLevel) {
    ShipHullPlan prev = ShipArt::PlanForLevel(0);
    EXPECT_EQ(prev.masts, 1);
    // Each level is compared with the one below it. Masts rise only from 1 to 3 over 15 steps, so
    // at least 13 steps keep the count; that is why masts use GE while length must grow strictly.
    for (int level = 1; level <= 15; ++level) {
        ShipHullPlan s = ShipArt::PlanForLevel(level);
        EXPECT_GT(s.length, prev.length) << level;
        EXPECT_GE(s.masts, prev.masts) << level;
        prev = s;
    }
    // After the loop prev holds the plan of level 15, the highest one.
    EXPECT_EQ(prev.masts, 3);
    EXPECT_EQ(ShipArt::PlanForLevel(99).level, 15);   // out-of-range levels clamp
    EXPECT_EQ(ShipArt::PlanForLevel(-3).level, 0);
}

TEST(ShipModel, BuildsNamedAnchorsSailsAndFlagUnderTheParent) {
    TestWorld world;
    struct Case {
        int level, guns, bow, stern;
        std::vector<std::string> groups;
    } cases[] = {
        {0, 1, 0, 0, {"CannonsRight", "CannonsLeft"}},
        {7, 4, 1, 0, {"CannonsRight", "CannonsLeft", "CannonsBow"}},
        {15, 8, 2, 2, {"CannonsRight", "CannonsLeft", "CannonsBow", "CannonsStern"}},
    };
    for (const auto& c : cases) {
        GameObject* ship = GameObject::Create("Ship");
        ShipHullPlan plan = ShipArt::PlanForLevel(c.level);
        // The table's gun counts overwrite those in the plan, so the groups expected below follow
        // from the counts: with bow and stern at 0, only the two side groups are built.
        plan.gunsPerSide = c.guns;
        plan.bowGuns = c.bow;
        plan.sternGuns = c.stern;
        ShipModelParts parts = ShipArt::BuildShipModel(&ship->transform(), plan);
        ASSERT_TRUE(parts.root);
        EXPECT_EQ(parts.root->transform().parent(), &ship->transform());
        // Has to be an ASSERT, since the loop below indexes cannonGroups by the expected count.
        ASSERT_EQ(parts.cannonGroups.size(), c.groups.size()) << c.level;
        for (size_t i = 0; i < c.groups.size(); ++i) {
            const auto& g = parts.cannonGroups[i];
            EXPECT_EQ(g.name, c.groups[i]);
            // Looks the group up by its path from the ship and compares addresses, so the returned
            // handle must be the very object in the hierarchy.
            EXPECT_EQ(ship->transform().Find("Model/" + g.name), &g.group->transform());
            // Every gun faces out of the hull, in its group's direction.
            Vector3 out = Vec::FromYaw(g.angle);
            // The dot product of two unit vectors is 1 only when they point the same way; the
            // tolerance of 1e-4 allows a gun to be about 0.8 degrees off.
            for (const auto& gun : g.guns) EXPECT_NEAR(glm::dot(gun->transform().forward(), out), 1.0f, 1e-4f);
        }
        EXPECT_EQ(parts.cannonGroups[0].guns.size(), static_cast<size_t>(c.guns));
        // The bow group comes after both sides, at index 2. The level 0 case has only two groups,
        // so the index may be used only when bow guns were asked for.
        if (c.bow) {
            EXPECT_EQ(parts.cannonGroups[2].guns.size(), static_cast<size_t>(c.bow));
        }
        EXPECT_EQ(static_cast<int>(parts.sails.size()), parts.plan.masts);
        for (const auto& s : parts.sails) {   // new ships show their sails furled
            EXPECT_FALSE(s.opened->activeSelf());
            EXPECT_TRUE(s.closed->activeSelf());
        }
        ShipArt::SetSailsOpen(parts, true);
        // The opened sail is tested with activeInHierarchy, which also fails if one of its parents
        // is switched off.
        for (const auto& s : parts.sails) EXPECT_TRUE(s.opened->activeInHierarchy() && !s.closed->activeSelf());
        ASSERT_TRUE(parts.flag && parts.flagRenderer && parts.hull && parts.trim && parts.details);
        for (const MeshRenderer* r : {parts.hull.get(), parts.trim.get(), parts.details.get()}) {
            std::string why;
            EXPECT_TRUE(r->mesh->Valid(&why)) << why;
            EXPECT_GT(r->mesh->triangleCount(), 10u);
        }
        // Destroyed at once, so the next case does not share the world with an older object also
        // named Ship.
        DestroyImmediate(ship);
    }
}

TEST(IslandModel, IsRaisedFromItsOutlineTheSameWayEveryTime) {
    TestWorld world;
    auto outline = IslandArt::RoundOutline(30.0f, 12, 5);
    IslandModelInfo a, b;
    auto ma = IslandArt::MakeIslandMesh(outline, 9, &a);
    auto mb = IslandArt::MakeIslandMesh(outline, 9, &b);
    ASSERT_TRUE(ma->Valid());
    // Compared exactly, with no tolerance: random state carried over from the first call into the
    // second would show up here.
    EXPECT_EQ(ma->positions, mb->positions);
    EXPECT_GE(a.hills, 1);
    EXPECT_GE(a.trees, 6);
    EXPECT_GE(a.houses, 2);
    Bounds bo = ma->bounds();
    EXPECT_LT(bo.min.y, 0.0f);                                   // the beach runs under the water line
    EXPECT_GT(bo.max.y, 4.0f);                                   // hills rise above it
    // For a radius of 30 the limit is 30 * 1.2 + 10 = 46.
    EXPECT_LE(bo.max.x, a.radius * 1.2f + 10.0f);                 // within the outline plus beach and jetty
    // Two points enclose no area. The result is an empty mesh and not a null one, as it is
    // dereferenced right away.
    EXPECT_EQ(IslandArt::MakeIslandMesh({{0, 0}, {1, 0}}, 1)->vertexCount(), 0u);   // not a polygon: nothing

    // The island of the scene is raised when first drawn, and then the same.
    IslandModelInfo built = IslandArt::BuildIsland(nullptr, outline, 9);
    ASSERT_TRUE(built.mesh);
    // The renderer holds the same mesh object as the returned info, so filling it through Ensure
    // below also fills what gets drawn.
    EXPECT_EQ(built.root->GetComponent<MeshRenderer>()->mesh, built.mesh);
    // Must be asked before Ensure, which is what raises the mesh.
    EXPECT_FALSE(built.mesh->built());
    built.mesh->Ensure();
    EXPECT_EQ(built.mesh->positions, ma->positions);
    EXPECT_EQ(built.mesh->colors, ma->colors);
    EXPECT_EQ(built.mesh->triangles, ma->triangles);
}

TEST(EffectsArt, OneShotEffectsRemoveThemselvesAndLoopingOnesStay) {
    TestWorld world;
    // Has to run before the lookups by name below.
    EffectsArt::RegisterTemplates();
    struct Case {
        const char* name;
        bool oneShot;
    } cases[] = {{"fx_muzzle_flash", true}, {"fx_splash", true}, {"fx_explosion", true}, {"fx_smoke_trail", false}};
    for (const auto& c : cases) {
        const Template* t = Templates::Find(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        GameObject* go = Instantiate(*t, Vec::Zero, Quat::Identity());
        ASSERT_NE(go, nullptr) << c.name;
        // A Ref turns false once its object is destroyed, while the raw pointer would dangle. The
        // life of the effect is therefore read from ref, and go is used only after ref has been
        // asserted.
        Ref<GameObject> ref(go);
        world.Advance(2);
        ASSERT_TRUE(ref);
        EXPECT_GT(go->GetComponent<ParticleSystem>()->particleCount(), 0) << c.name;
        world.Advance(240);
        // After 242 steps in all, a one-shot effect must be gone and a looping one still there;
        // the looping one is then destroyed by hand.
        EXPECT_EQ(static_cast<bool>(ref), !c.oneShot) << c.name;
        if (ref) DestroyImmediate(ref.get());
    }
}

TEST(SpriteArt, PicturesHaveOpaqueShapesOnClearEdges) {
    // Pixels are stored row by row with four bytes each, alpha last. In a picture 32 wide, (16, 0)
    // reads byte 16 * 4 + 3 = 67 and (0, 16) reads byte 16 * 32 * 4 + 3 = 2051.
    auto alphaAt = [](const Texture& t, int x, int y) { return t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + 3]; };
    std::shared_ptr<Texture> pics[] = {
        SpriteArt::Button(Color(0.9f, 0.5f, 0.2f, 1)),
        SpriteArt::IconTexture(SpriteArt::Icon::Coin),
        SpriteArt::IconTexture(SpriteArt::Icon::Heart),
        SpriteArt::IconTexture(SpriteArt::Icon::Anchor),
        SpriteArt::Flag(Color::Red(), Color::White(), SpriteArt::Emblem::Skull, Color::White()),
        SpriteArt::Bar(),
    };
    for (const auto& t : pics) {
        // The centre must be nearly opaque, except in textures named "icon", whose shape may leave
        // the middle clear. Those are still held to the area count below.
        EXPECT_EQ(alphaAt(*t, t->width() / 2, t->height() / 2) > 200 || t->name() == "icon", true) << t->name();
        int opaque = 0;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) opaque += alphaAt(*t, x, y) > 128;
        // More than a tenth of the picture must be opaque: for 64 by 64 pixels, 4096 / 10 gives
        // 409, so at least 410.
        EXPECT_GT(opaque, t->width() * t->height() / 10) << t->name();
    }
    auto coin = SpriteArt::IconTexture(SpriteArt::Icon::Coin);
    EXPECT_EQ(alphaAt(*coin, 0, 0), 0);   // icons sit on transparency
}

// The minimap tiles its grid picture: painted when first read, it must still repeat.
TEST(MapArt, GridTileRepeatsWithItsLinesOnTwoEdges) {
    auto t = MapArt::GridTile(32);
    EXPECT_EQ(t->wrap, Texture::Wrap::Repeat);
    auto alphaAt = [&](int x, int y) { return t->pixels()[(static_cast<size_t>(y) * t->width() + x) * 4 + 3]; };
    // One line runs along x = 0 and one along y = 0, with the middle clear. When the tile repeats,
    // its neighbours supply the lines on the other two sides.
    EXPECT_GT(alphaAt(0, 16), 0);
    EXPECT_GT(alphaAt(16, 0), 0);
    EXPECT_EQ(alphaAt(16, 16), 0);
}

// The maps may name the flag pictures before any flag is built: every emblem is there all the same.
TEST(MapArt, FlagSpritesAreTheShipsFlagPictures) {
    TestWorld world;
    MapArt::RegisterFlagSprites();
    EXPECT_TRUE(Icons::Has(ClothArt::kFlagBase));
    for (const std::string& e : ClothArt::EmblemNames()) EXPECT_TRUE(Icons::Has(e)) << e;
}

TEST(TowerModel, HasATurretWithAMuzzleOnTop) {
    TestWorld world;
    TowerModelParts t = TowerArt::BuildTowerModel(nullptr);
    ASSERT_TRUE(t.root && t.turret && t.muzzle);
    EXPECT_GT(t.muzzle->transform().position().y, 7.0f);
    // A quarter turn about the vertical axis carries the muzzle's forward offset over to x. That
    // happens only if the muzzle hangs under the turret and sits away from its axis.
    t.turret->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
    EXPECT_GT(t.muzzle->transform().position().x, 1.5f);   // turning the turret swings the muzzle
}

// A ship arrives at a gate's centre facing the gate's heading, the camera behind it: the
// pillars stand clear of the line ahead and astern, so none hides the ship.
TEST(TeleportGate, NoPillarStandsAheadOrAsternOfTheArrival) {
    TestWorld world;
    GameObject* gate = TeleportArt::BuildGate(nullptr, 12.0f);
    Transform* pillars = gate->transform().Find("Pillars");
    ASSERT_NE(pillars, nullptr);
    const Mesh& m = *pillars->gameObject().GetComponent<MeshRenderer>()->mesh;
    // Without vertices the loop below would pass without checking anything.
    ASSERT_GT(m.vertexCount(), 0u);
    for (const Vector3& p : m.positions) {
        // Points nearer the centre than half the radius of 12 are skipped. Of the rest, a vertex
        // at (0, 12) fails because its x is 0, while one at (8, 8) passes.
        if (std::hypot(p.x, p.z) < 6.0f) continue;
        EXPECT_GT(std::fabs(p.x), 2.5f) << "a pillar on the gate's axis at " << p.x << ", " << p.z;
    }
}

// Gates of one radius draw the same pillars and glow (the sea has twenty alike); another
// radius gets its own, sized to it.
TEST(TeleportGate, GatesOfOneRadiusShareTheirMeshes) {
    TestWorld world;
    auto meshOf = [](GameObject* gate, const char* part) {
        // Returns the mesh handle itself, so the comparisons below tell whether two gates share
        // one object, not whether their shapes look alike.
        return gate->transform().Find(part)->gameObject().GetComponent<MeshRenderer>()->mesh;
    };
    GameObject* a = TeleportArt::BuildGate(nullptr, 12.0f);
    GameObject* b = TeleportArt::BuildGate(nullptr, 12.0f);
    GameObject* wide = TeleportArt::BuildGate(nullptr, 20.0f);
    for (const char* part : {"Pillars", "Glow"}) {
        EXPECT_EQ(meshOf(a, part), meshOf(b, part)) << part;
        EXPECT_NE(meshOf(a, part), meshOf(wide, part)) << part;
    }
    // The radius grows by 8, from 12 to 20, and the pillars must reach at least 5 further out.
    EXPECT_GT(meshOf(wide, "Pillars")->bounds().max.x, meshOf(a, "Pillars")->bounds().max.x + 5.0f);
}

}  // namespace
}  // namespace gw
