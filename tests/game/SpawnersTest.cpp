#include <gtest/gtest.h>

#include <memory>

#include "game/ai/ActionGameSpawnShip.h"
#include "game/ai/ActionSafeZone.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/maps/WorldBorder.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::DefenderTemplates;
using testing::MakeHub;
using testing::NewFaction;

struct RoamRig {
    std::unique_ptr<Faction> own = NewFaction(0), pirates = NewFaction(11);
    DefenderTemplates t;
    GameObject* player = nullptr;
    PirateZoneSpawner* spawner = nullptr;
    SceneInfo* hub = nullptr;
    RoamRig() {
        player = GameObject::Create("Player");
        hub = MakeHub(own.get(), player);
        // Stays inactive until player, faction and templates are set, so the spawner never wakes
        // without them.
        GameObject* go = GameObject::CreateInactive("Roaming");
        spawner = go->AddComponent<PirateZoneSpawner>([&](PirateZoneSpawner& s) {
            s.player = player;
            s.pirateFaction = pirates.get();
            s.enemyShipTemplates = {&t.ship};
        });
        go->SetActive(true);
    }
    // Counts the children of the level holder, where spawned ships are placed.
    int Ships() const { return SceneInfo::levelHolder()->transform().childCount(); }
};

TEST(PirateZoneSpawner, SafeZoneHoldsGroupsAndAFreshWaitFollowsIt) {
    TestWorld world;
    RoamRig rig;
    ActionSafeZone* zone = GameObject::Create("Harbour")->AddComponent<ActionSafeZone>();
    zone->OnSafeZoneEnter();
    rig.player->transform().SetPosition({0, 0, 1000});   // travelled far, waited long
    world.AdvanceSeconds(60);
    EXPECT_EQ(rig.Ships(), 0);
    zone->OnSafeZoneExit();
    world.AdvanceSeconds(14.9);
    EXPECT_EQ(rig.Ships(), 0);   // at least 15 s of fresh wait
    // 14.9 + 15.2 = 30.1 s, just past the longest wait of 30 s, so a group must have come whatever
    // was drawn.
    world.AdvanceSeconds(15.2);
    EXPECT_GE(rig.Ships(), 1);
    EXPECT_EQ(rig.spawner->spawnedGroups, 1);
}

TEST(PirateZoneSpawner, OnlyStraightLineTravelCounts) {
    TestWorld world;
    RoamRig rig;
    // Past the longest wait, so from here on distance alone holds the spawner back.
    world.AdvanceSeconds(31);
    // Sailing a tight circle around the start: lots of travel, little distance.
    for (int f = 0; f < 600; ++f) {
        // 600 steps of 0.05 rad on a radius of 100 make about 3000 m of sailing, yet the ship is
        // never more than 200 m, the circle's diameter, from where it started.
        const float a = static_cast<float>(f) * 0.05f;
        rig.player->transform().SetPosition({100.0f * std::sin(a), 0, 100.0f * std::cos(a) - 100.0f});
        world.Advance(1);
    }
    EXPECT_EQ(rig.spawner->spawnedGroups, 0);
    rig.player->transform().SetPosition({0, 0, rig.spawner->dist + 1.0f});
    world.Advance(1);
    EXPECT_EQ(rig.spawner->spawnedGroups, 1);
    EXPECT_EQ(rig.spawner->lastActionPos, rig.player->transform().position());
}

TEST(PirateZoneSpawner, SkillAndGroupSizeByDistance) {
    TestWorld world;
    RoamRig rig;
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(rig.spawner->GetShipSkillAtPos({0, 0, 499}), 0);
        const int far = rig.spawner->GetShipSkillAtPos({2000, 0, 0});
        EXPECT_GE(far, 11);
        EXPECT_LE(far, 14);
    }
    rig.player->transform().SetPosition({0, 0, 1600});
    int sizes[3] = {0, 0, 0};
    for (int k = 0; k < 60; ++k) {
        const int before = rig.Ships();
        // Called directly, which skips the wait and the distance check.
        rig.spawner->SpawnGroup();
        const int n = rig.Ships() - before;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 2);
        // The two asserts above keep n at 1 or 2, inside the array.
        ++sizes[n];
    }
    EXPECT_GT(sizes[1], 0);
    EXPECT_GT(sizes[2], 0);
    // Groups appear ahead of the bow (heading 0: +z) within the spawn ring.
    for (Transform* s : SceneInfo::levelHolder()->transform().children()) {
        const Vector3 d = s->position() - rig.player->transform().position();
        const float r = glm::length(Vector2(d.x, d.z));
        // The ring of 200 to 400 m applies to the group's centre; the 16 m leave room for ships
        // placed around it.
        EXPECT_GE(r, 200.0f - 16.0f);
        EXPECT_LE(r, 400.0f + 16.0f);
        EXPECT_GT(d.z, 0.0f);
        EXPECT_EQ(s->gameObject().GetComponent<Ship>()->faction.get(), rig.pirates.get());   // no islands: pirates
    }
}

TEST(PirateZoneSpawner, GroupBeyondTheBorderComesBackTowardIt) {
    TestWorld world;
    RoamRig rig;
    GameObject::Create("Border")->AddComponent<WorldBorder>([](WorldBorder& b) {
        b.center = {0, 0};
        b.size = {500, 500};
    });
    rig.player->transform().SetPositionAndRotation({100, 0, 400}, Quat::Euler(0, 90, 0));   // heading out along +x
    // Centres fall at x = 300 to 500 with z = 400. Even the nearest has 300² + 400² = 500², so it
    // is already on the border's radius.
    rig.spawner->spawnAngleDelta = 0.0f;   // every drawn centre lies straight ahead, beyond the border
    for (int k = 0; k < 20; ++k) rig.spawner->SpawnGroup();
    for (Transform* s : SceneInfo::levelHolder()->transform().children()) {
        // Put on the line from the player toward the edge point of the drawn centre, a fresh
        // 200 to 400 from the player (the edge point lies between 300 and 500 along +x).
        const Vector3 d = s->position() - Vector3(100, 0, 400);
        EXPECT_GE(glm::length(d), 200.0f - 0.01f);
        EXPECT_LE(glm::length(d), 400.0f + 0.01f);
        const Vector3 dir = d / glm::length(d);
        EXPECT_GT(dir.x, 0.0f);
        EXPECT_LT(dir.z, 0.0f);   // toward the edge point, which lies below the player's line
    }
}

TEST(PirateZoneSpawner, ShipsFarBehindThePlayerAreTakenAwayAndOthersStay) {
    TestWorld world;
    RoamRig rig;
    rig.spawner->time = 1e9f;   // no group of its own meanwhile
    rig.spawner->SpawnGroup();   // ahead of the bow (+z), 200 to 400 away
    const int made = rig.Ships();
    ASSERT_GE(made, 1);
    // Far, but ahead: still there. A stranger the spawner did not make stays whatever happens.
    GameObject* stranger = GameObject::Create("Guard");
    stranger->transform().SetParent(&SceneInfo::levelHolder()->transform());
    stranger->transform().SetPosition({0, 0, -5000});
    rig.player->transform().SetPosition({0, 0, -2000});
    world.AdvanceSeconds(2);
    EXPECT_EQ(rig.Ships(), made + 1);
    EXPECT_EQ(rig.spawner->removedShips, 0);
    // Near and behind: still there.
    rig.player->transform().SetPosition({0, 0, 600});
    world.AdvanceSeconds(2);
    EXPECT_EQ(rig.Ships(), made + 1);
    // Far behind: gone, all but the stranger.
    rig.player->transform().SetPosition({0, 0, 400 + rig.spawner->despawnDistance + 50});
    world.AdvanceSeconds(2);
    EXPECT_EQ(rig.Ships(), 1);
    EXPECT_EQ(rig.spawner->removedShips, made);
}

TEST(ActionGameSpawnShip, ReportsTheGroupGoneOnceAndAgainOnDisable) {
    TestWorld world;
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    DefenderTemplates t;
    ActionGameSpawnShip* action = GameObject::Create("Spawn")->AddComponent<ActionGameSpawnShip>([&](ActionGameSpawnShip& a) {
        a.enemyShipTemplate = &t.ship;
        a.factionGroups.groups.push_back({1.0f, pirates.get(), 0.0f});
        // Equal limits take the chance out of the count; skill stays random.
        a.shipsCountMin = a.shipsCountMax = 3;
        a.shipSkillMin = 2;
        a.shipSkillMax = 4;
    });
    int reports = 0;
    action->onSpawnedShipDestroyed.Subscribe([&] { ++reports; });
    action->SpawnEnemyShip();
    world.Advance(1);
    // A copy of its own, so the test still has all three ships whatever the action does to its
    // list as they are destroyed.
    std::vector<Ref<DamageReciever>> ships(action->spawnedDamageRecievers().begin(), action->spawnedDamageRecievers().end());
    ASSERT_EQ(ships.size(), 3u);
    for (auto& s : ships) {
        EXPECT_EQ(s->faction(), pirates.get());
        const int fishing = s->GetComponent<ShipParams>()->fishing;
        // Five steps per skill level: skills 2 to 4 give 10, 15 and 20.
        EXPECT_TRUE(fishing == 10 || fishing == 15 || fishing == 20);
        EXPECT_LE(glm::length(Vector2(s->transform().position().x, s->transform().position().z)), 35.0f + 15.0f);
    }
    ships[0]->RecieveDamage(1e6f, true);
    ships[1]->RecieveDamage(1e6f, true);
    EXPECT_EQ(reports, 0);
    // The report comes with the last ship of the group, within the call that destroys it.
    ships[2]->RecieveDamage(1e6f, true);
    EXPECT_EQ(reports, 1);
    action->SetEnabled(false);
    // Disabling reports once more, even though the group was already gone, so listeners have to
    // cope with a repeat.
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace gw
