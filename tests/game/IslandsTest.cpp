/*
 * Checks how islands are defended, captured and looked up, and how the displays report on them.
 * Most tests build a small world with a hub for the player's faction and islands held by another.
 * Entering an island's zone makes its spawner put out towers and ships, and sinking the last of
 * them captures the island, which changes its stored flag and its faction. The local variables own
 * the factions while the hub and islands get plain pointers, so a faction has to outlive the calls
 * that use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ShipDefendersParams.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonBullet.h"
#include "engine/ui/Text.h"
#include "game/islands/CapturedIslandsCounter.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandDefenceInfo.h"
#include "game/islands/TowerCannonGroup.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::DefenderTemplates;
using testing::MakeHub;
using testing::MakeIsland;
using testing::NewFaction;

TEST(ShipDefendersParams, FormationCellsFollowTheAuthoredTable) {
    // A place in the formation and the grid cell it should map to, with q and r counted in steps
    // of a hexagonal grid.
    struct Case {
        int index, q, r;
    };
    // Including the authored repeats (19, 20, 28, 29), the (0, -4) of 30 and the wrap at 37.
    const Case cases[] = {{0, 0, 0},   {1, 1, 0},   {6, -1, 1},  {16, -2, 1}, {19, -2, 1}, {18, -1, 2},
                          {20, -1, 2}, {10, 2, -1}, {28, 2, -1}, {12, 1, -2}, {29, 1, -2}, {30, 0, -4},
                          {36, -3, 0}, {37, 0, 0},  {38, 1, 0}};
    const Vector3 centre{100.0f, 5.0f, -50.0f};
    for (const auto& c : cases) {
        const Vector3 p = ShipDefendersParams::GetShipPosition(centre, c.index, 3);
        // Neighbouring cells lie about 12.12 apart. Index 6 is cell (-1, 1), so x is 100 + 7 *
        // (-1.732 + 0.866), about 93.94, and z is -50 + 10.5 = -39.5. The height of the centre is
        // kept.
        EXPECT_NEAR(p.x, 100.0f + 7.0f * (1.7320508f * c.q + 0.8660254f * c.r), 1e-3f) << c.index;
        EXPECT_FLOAT_EQ(p.y, 5.0f) << c.index;
        EXPECT_NEAR(p.z, -50.0f + 10.5f * c.r, 1e-3f) << c.index;
    }
}

TEST(ShipDefendersParams, SkillRangesAndFloors) {
    TestWorld world;
    // The limits start beyond any expected value, low above and high below, so the first sample
    // replaces both.
    int lo[4] = {1000, 1000, 1000, 1000}, hi[4] = {-1000, -1000, -1000, -1000};
    // The exact ends of each range are expected, so there must be enough draws to hit them; the
    // widest, for cannons, has 25 values.
    for (int k = 0; k < 2000; ++k) {
        const int v[4] = {ShipDefendersParams::GetHull(10), ShipDefendersParams::GetSails(10),
                          ShipDefendersParams::GetControls(10), ShipDefendersParams::GetCannons(10)};
        for (int j = 0; j < 4; ++j) {
            lo[j] = std::min(lo[j], v[j]);
            hi[j] = std::max(hi[j], v[j]);
        }
    }
    // These ranges fit 5 * skill plus an offset. With skill 10 that is 50, with -15 to -6 for
    // hull, -5 to 9 for sails, 0 to 9 for controls and -125 to -101 for cannons.
    const int expectLo[4] = {35, 45, 50, -75}, expectHi[4] = {44, 59, 59, -51};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(lo[j], expectLo[j]) << j;
        EXPECT_EQ(hi[j], expectHi[j]) << j;
    }
    EXPECT_EQ(ShipDefendersParams::GetFishing(10), 50);
    // Skill 0 sits on the hull floor and never goes below the sails floor.
    for (int k = 0; k < 200; ++k) {
        // The same sum would give -15 to -6 at skill 0, all under the floor, so every draw comes
        // out as -1.
        EXPECT_EQ(ShipDefendersParams::GetHull(0), -1);
        EXPECT_GE(ShipDefendersParams::GetSails(0), -5);
    }
    // The bonus follows skill * 4 / 3, rounded and capped at 20: skill 2 gives 2.67 and so 3,
    // while skill 16 would give 21 and stays at 20.
    const int bonus[17] = {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 20};
    for (int s = 0; s <= 16; ++s) EXPECT_EQ(ShipDefendersParams::GetDefenderCannonsBonus(s), bonus[s]) << s;
}

TEST(IslandCapturable, StarsBySkill) {
    // The steps are at skill 4 and skill 12; skill 55 shows that the count stops at three.
    const int stars[16] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3};
    for (int s = 0; s < 16; ++s) EXPECT_EQ(IslandCapturable::GetStarsCount(s), stars[s]) << s;
    EXPECT_EQ(IslandCapturable::GetStarsCount(55), 3);
}

TEST(IslandCapturable, CaptureRaisesItsEventsOnceInOrderAndStoresTheFlag) {
    TestWorld world;
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    IslandCapturable* island = MakeIsland("north", pirates.get(), {});
    std::vector<std::string> order;
    island->onCapturedStateChanged.Subscribe([&] { order.push_back("changed"); });
    island->onIslandCaptured.Subscribe([&] { order.push_back("captured"); });
    // The question mark would show up in the compared list if the event carried a different
    // island.
    island->onIslandCapturedEvent.Subscribe([&](IslandCapturable* i) { order.push_back(i == island ? "event" : "?"); });
    IslandCapturable::onGlobalIslandCaptured().Subscribe([&](IslandCapturable*) { order.push_back("global"); });

    EXPECT_EQ(island->GetActualFaction(), pirates.get());
    island->SetCaptured();
    // The repeated call must raise nothing, or the list below would hold eight entries.
    island->SetCaptured();
    EXPECT_EQ(order, (std::vector<std::string>{"changed", "captured", "event", "global"}));
    EXPECT_EQ(world.store().GetInt("island_north", 0), 1);
    EXPECT_EQ(island->GetActualFaction(), own.get());

    order.clear();
    // Losing an island shares two of the events with capturing it, but neither the captured one
    // nor the global one.
    island->SetUncaptured();
    EXPECT_EQ(order, (std::vector<std::string>{"changed", "event"}));
    // The default passed here is 1, so a missing key would fail the check; the 0 has to be really
    // stored.
    EXPECT_EQ(world.store().GetInt("island_north", 1), 0);
    EXPECT_FALSE(island->IsCaptured());
}

TEST(IslandCapturable, StoredFlagsUseTheirKeys) {
    TestWorld world;
    // The flags are stored before the island exists, so it has to pick them up from the store by
    // its id.
    world.store().SetInt("island_east", 1);
    world.store().SetInt("vi_east", 1);
    auto f = NewFaction(11);
    IslandCapturable* island = MakeIsland("east", f.get(), {});
    EXPECT_TRUE(island->IsCaptured());
    EXPECT_TRUE(island->IsIslandVisited());
    island->isIslandAttacked->SetValue(true);
    EXPECT_EQ(world.store().GetInt("island_a_east", 0), 1);
    // The island id is set before the component is created, and a result of no success then clears
    // the attacked flag under that id.
    IslandBattleSettings::SetIslandId("east");
    GameObject::Create("Battle")->AddComponent<IslandBattleSettings>()->SetSuccessFlag(false);
    EXPECT_EQ(world.store().GetInt("island_a_east", 1), 0);
}

TEST(IslandCapturable, LookupsByIdAndPoint) {
    TestWorld world;
    auto f = NewFaction(11);
    IslandCapturable* a = MakeIsland("a", f.get(), {0, 0, 0});      // zone centre (0, 0, 50), radius 60
    IslandCapturable* b = MakeIsland("b", f.get(), {30, 0, 0});     // overlaps a
    EXPECT_EQ(IslandCapturable::GetIslandById("b"), b);
    EXPECT_EQ(IslandCapturable::GetIslandById("B"), nullptr);
    struct Case {
        Vector3 p;
        IslandCapturable* island;
    };
    // The zone centres are (0, 0, 50) and (30, 0, 50). The point at x 89 is 89 from the first,
    // outside its 60, but 59 from the second.
    const Case cases[] = {{{0, 0, 110}, a},        // exactly on a's radius
                          {{0, 60, 50}, a},        // on the radius straight up: the zone is a sphere
                          {{15, 0, 50}, a},        // inside both: the one enabled first
                          {{89, 0, 50}, b},        // only b
                          {{0, 0, 110.01f}, nullptr}};
    for (const auto& c : cases) {
        // A dummy non-null pointer, never dereferenced, shows that a miss writes null instead of
        // leaving the argument alone.
        IslandCapturable* found = reinterpret_cast<IslandCapturable*>(1);
        EXPECT_EQ(IslandCapturable::IsPointInsideIslandColliderZone(c.p, &found), c.island != nullptr);
        EXPECT_EQ(found, c.island);
    }
    // An inactive island drops out of both lookups, so the shared point now belongs to the other
    // one.
    a->gameObject().SetActive(false);
    IslandCapturable* found = nullptr;
    EXPECT_TRUE(IslandCapturable::IsPointInsideIslandColliderZone({15, 0, 50}, &found));
    EXPECT_EQ(found, b);
    EXPECT_EQ(IslandCapturable::GetIslandById("a"), nullptr);
}

TEST(IslandDefence, ThreeTowersThreeShipsAndABossUntilTheIslandFalls) {
    TestWorld world;
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    DefenderTemplates t;
    IslandCapturable* island = MakeIsland("last", pirates.get(), {0, 0, 0}, &t, 3);
    island->shipsSkill = 4;
    island->towersSkill = 2;
    int enterEvents = 0;
    SceneInfo::onCaptureZoneEnter().Subscribe([&](IslandCapturable*) { ++enterEvents; });

    island->OnZoneEntered();   // no other pirate island: this is the last one, so a boss comes
    world.Advance(1);
    ActionGameSpawnDefenders* spawner = island->GetDefendersSpawner();
    const auto& live = spawner->spawnedDamageRecievers();
    // Three towers, three ships and the boss, in that order; the index checks below depend on it.
    ASSERT_EQ(live.size(), 7u);
    int ships = 0, towers = 0;
    spawner->GetDefendersInfo(ships, towers);
    EXPECT_EQ(towers, 3);
    EXPECT_EQ(ships, 4);   // the boss counts as a ship
    EXPECT_EQ(enterEvents, 1);
    const Vector3 centre{0, 0, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(live[static_cast<size_t>(i)]->gameObject().name, "Tower");
        EXPECT_EQ(live[static_cast<size_t>(i)]->transform().position(), Vector3(10.0f * i, 0, -20.0f));
        EXPECT_EQ(live[static_cast<size_t>(i)]->faction(), pirates.get());
    }
    // The ships take formation places 0 to 2 and the boss takes place 3, right after them.
    for (int i = 0; i < 4; ++i) {
        const Vector3 expect = ShipDefendersParams::GetShipPosition(centre, i, 0);
        EXPECT_LT(Vec::Distance(live[static_cast<size_t>(3 + i)]->transform().position(), expect), 1e-3f) << i;
    }
    EXPECT_EQ(live[6]->gameObject().name, "Boss");
    EXPECT_EQ(live[6]->transform().parent(), nullptr);   // top level, not under the level holder
    ShipParams* boss = live[6]->GetComponent<ShipParams>();
    // The other boss values are built around 275, which is 5 * 55, but sails and controls stop at
    // 75.
    EXPECT_EQ(boss->sails, 75);
    EXPECT_EQ(boss->controls, 75);
    // The boss gets the full cannon bonus of 20, so its range is 170 to 194.
    EXPECT_GE(boss->cannons, 275 - 125 + 20);
    EXPECT_LE(boss->cannons, 275 - 101 + 20);
    EXPECT_GE(boss->hull, 275 - 15);
    EXPECT_EQ(boss->fishing, 275);
    ShipParams* tower = live[0]->GetComponent<ShipParams>();
    // Towers use their own skill: 5 * 2 = 10.
    EXPECT_EQ(tower->fishing, 10);

    // Entering again while defenders live spawns nothing more.
    island->OnZoneEntered();
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 7);
    EXPECT_EQ(enterEvents, 1);

    std::vector<std::string> order;
    spawner->onSpawnedShipDestroyed.Subscribe([&] { order.push_back("spawned"); });
    spawner->onShipDestroyed.Subscribe([&] { order.push_back("ship"); });
    spawner->onAllDefendersDestroyed.Subscribe([&] { order.push_back("all"); });
    // A copy, because the spawner's list is held by reference above and changes as defenders are
    // sunk.
    std::vector<Ref<DamageReciever>> victims(live.begin(), live.end());
    // Stops one short of the end, so the last defender is left to show that the island holds until
    // it goes.
    for (size_t i = 0; i + 1 < victims.size(); ++i) victims[i]->RecieveDamage(1e6f, true);
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 1);
    EXPECT_FALSE(island->IsCaptured());
    // Drops the events of the first six, leaving just those of the final kill to compare.
    order.clear();
    victims.back()->RecieveDamage(1e6f, true);
    EXPECT_EQ(order, (std::vector<std::string>{"spawned", "ship", "all"}));
    EXPECT_TRUE(island->IsCaptured());
    EXPECT_EQ(world.store().GetInt("island_last", 0), 1);

    // A captured island calls out nothing.
    island->OnZoneEntered();
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 0);
    EXPECT_EQ(enterEvents, 1);
}

TEST(IslandDefence, NoBossWhileTheFactionHoldsAnotherIsland) {
    TestWorld world;
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    DefenderTemplates t;
    IslandCapturable* island = MakeIsland("one", pirates.get(), {0, 0, 0}, &t, 0);
    IslandCapturable* other = MakeIsland("two", pirates.get(), {500, 0, 0});
    // With no towers and two ships, the count tells directly whether a boss came: 2 without, 3
    // with.
    island->shipsCount = 2;
    island->OnZoneEntered();
    EXPECT_EQ(island->GetDefendersSpawner()->GetAliveDefendersCount(), 2);
    // Once the other island is the player's, this one is the last of its faction.
    other->SetCaptured();
    // Living defenders would block a new spawn, so they are cleared and a frame is run before the
    // zone is entered again.
    island->GetDefendersSpawner()->DestroyDefenders();
    world.Advance(1);
    island->OnZoneEntered();
    EXPECT_EQ(island->GetDefendersSpawner()->GetAliveDefendersCount(), 3);
}

TEST(IslandDefence, DisablingTheSpawnerForgetsDefendersSilently) {
    TestWorld world;
    auto own = NewFaction(0), pirates = NewFaction(11);
    MakeHub(own.get());
    DefenderTemplates t;
    IslandCapturable* island = MakeIsland("x", pirates.get(), {}, &t, 1);
    island->OnZoneEntered();
    world.Advance(1);
    ActionGameSpawnDefenders* spawner = island->GetDefendersSpawner();
    // Taken before the spawner is disabled, since its list is empty afterwards.
    Ref<DamageReciever> tower = spawner->spawnedDamageRecievers().front();
    int events = 0;
    spawner->onAllDefendersDestroyed.Subscribe([&] { ++events; });
    spawner->SetEnabled(false);
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 0);
    tower->RecieveDamage(1e6f, true);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(tower);   // left in the scene
}

// A tower with two guns. The guns are attached while the tower is inactive, so they are in place
// when the group starts up, and the faction is given after that. The rig owns both factions, which
// the group and the enemies receive as plain pointers.
struct TowerRig {
    std::unique_ptr<Faction> own = NewFaction(11), enemy = NewFaction(0);
    TowerCannonGroup* group = nullptr;
    explicit TowerRig() {
        GameObject* g = GameObject::CreateInactive("Tower");
        GameObject::Create("Gun", &g->transform())->AddComponent<ShipCannon>();
        GameObject::Create("Gun", &g->transform())->AddComponent<ShipCannon>();
        group = g->AddComponent<TowerCannonGroup>();
        g->SetActive(true);
        group->OnShipFactionChanged(own.get());
    }
};

TEST(TowerCannonGroup, SightIsHorizontalAndInclusive) {
    TestWorld world;
    TowerRig rig;
    EXPECT_EQ(rig.group->cannons.size(), 2u);
    struct Case {
        Vector3 pos;
        bool inSight;
    };
    // The range is 20, measured without height: (12, 0, 16) is exactly 20 away, since 144 + 256 =
    // 400, and offsets of 30 up or 50 down do not count.
    const Case cases[] = {{{20, 30, 0}, true}, {{0, -50, 20}, true}, {{12, 0, 16}, true}, {{20.01f, 0, 0}, false}};
    for (const auto& c : cases) {
        GameObject* e = GameObject::Create("Enemy");
        e->transform().SetPosition(c.pos);
        e->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(rig.enemy.get()); });
        EXPECT_EQ(rig.group->CheckEnemyInSight(), c.inSight) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
        // Removed at once, or an enemy from an earlier case would still be in range when the last
        // case expects none.
        DestroyImmediate(e);
    }
    // Friends are never in sight.
    GameObject* f = GameObject::Create("Friend");
    f->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(rig.own.get()); });
    EXPECT_FALSE(rig.group->CheckEnemyInSight());
}

TEST(TowerCannonGroup, AVolleyWithoutTargetStillReloads) {
    TestWorld world;
    TowerRig rig;
    world.Advance(1);
    EXPECT_TRUE(rig.group->IsReadyToFire());
    TemplateRef<ShipCannonBullet> noBall;
    rig.group->DoFire(noBall, 10.0f, false);   // nothing in sight, not ignored: no volley
    EXPECT_TRUE(rig.group->IsReadyToFire());
    rig.group->DoFire(noBall, 10.0f, true);    // forced, but nobody to aim at
    EXPECT_FALSE(rig.group->IsReadyToFire());
    EXPECT_NEAR(rig.group->GetReloadTimeLeftNormalized(), 1.0f, 1e-3f);
    // Half of a three-second reload. The next wait brings the total to 3.1 seconds, just past the
    // end.
    world.AdvanceSeconds(1.5);
    EXPECT_NEAR(rig.group->GetReloadTimeLeftNormalized(), 0.5f, 0.02f);
    world.AdvanceSeconds(1.6);
    EXPECT_TRUE(rig.group->IsReadyToFire());
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(CapturedIslandsCounter, CountsAndHidesTheTotalUntilAllAreSeen) {
    TestWorld world;
    auto own = testing::NewFaction(0), pirates = testing::NewFaction(11);
    testing::MakeHub(own.get());
    std::vector<IslandCapturable*> islands;
    // Island 7 is the one not yet visited, and islands 0 to 4 are captured, hence five and a
    // hidden total.
    for (int i = 0; i < 12; ++i) {
        islands.push_back(testing::MakeIsland("c" + std::to_string(i), pirates.get(), {}));
        islands.back()->SetIslandVisited(i != 7);
        if (i < 5) islands.back()->SetCaptured();
    }
    GameObject* go = GameObject::CreateInactive("Counter");
    Text* text = GameObject::Create("Text", &go->transform())->AddComponent<Text>();
    auto* counter = go->AddComponent<CapturedIslandsCounter>([&](CapturedIslandsCounter& c) { c.counterText = text; });
    go->SetActive(true);
    EXPECT_EQ(text->text, "5 / ??");
    EXPECT_TRUE(text->enabled());
    islands[7]->SetIslandVisited(true);
    // Switching the counter off and on makes it read the islands afresh after the visit.
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    EXPECT_EQ(text->text, "5 / 12");
    for (auto* i : islands) i->SetCaptured();
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    EXPECT_EQ(text->text, "12 / 12");
    // With nothing left to capture the text is hidden, though its string is still brought up to
    // date.
    EXPECT_FALSE(text->enabled());
    // On the HUD it follows the islands while it stays enabled: a raid takes one back.
    islands[3]->SetUncaptured();
    world.Advance(1);
    EXPECT_EQ(text->text, "11 / 12");
    EXPECT_TRUE(text->enabled());
}

TEST(IslandDefenceInfo, CountsLiveDefendersAndHidesWhenTheDefenceIsGone) {
    TestWorld world;
    auto own = testing::NewFaction(0), pirates = testing::NewFaction(11);
    testing::MakeHub(own.get());
    testing::DefenderTemplates t;
    IslandCapturable* island = testing::MakeIsland("d", pirates.get(), {}, &t, 2);
    island->shipsCount = 1;
    island->shipsSkill = 12;
    // A second island of the same faction keeps the boss away, so the defence is exactly two
    // towers and one ship. It also serves for the exit check below.
    IslandCapturable* other = testing::MakeIsland("o", pirates.get(), {900, 0, 0});
    (void)other;
    GameObject* go = GameObject::CreateInactive("DefencePanel");
    GameObject* panel = GameObject::Create("State", &go->transform());
    Text* ships = GameObject::Create("Ships", &panel->transform())->AddComponent<Text>();
    Text* towers = GameObject::Create("Towers", &panel->transform())->AddComponent<Text>();
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) stars.emplace_back(GameObject::Create("Star", &panel->transform()));
    // The panel's parts are assigned while the object is inactive, so they are set before it is
    // switched on.
    go->AddComponent<IslandDefenceInfo>([&](IslandDefenceInfo& d) {
        d.stateDisplay = panel;
        d.shipsCount = ships;
        d.towersCount = towers;
        d.stars = stars;
    });
    go->SetActive(true);
    EXPECT_FALSE(panel->activeSelf());

    island->OnZoneEntered();
    world.Advance(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ships->text, "1");
    EXPECT_EQ(towers->text, "2");
    EXPECT_TRUE(stars[2]->activeSelf());   // skill 12: three stars
    // Copied because sinking a defender changes the spawner's list. Towers come first, so entries
    // 0 and 1 are towers and entry 2 is the ship.
    std::vector<Ref<DamageReciever>> live(island->GetDefendersSpawner()->spawnedDamageRecievers().begin(),
                                          island->GetDefendersSpawner()->spawnedDamageRecievers().end());
    live[0]->RecieveDamage(1e6f, true);
    // No frame is advanced here: the count has to change within the damage call itself.
    EXPECT_EQ(towers->text, "1");
    SceneInfo::OnCaptureZoneExit(other);   // another island's exit is ignored
    EXPECT_TRUE(panel->activeSelf());
    live[1]->RecieveDamage(1e6f, true);
    live[2]->RecieveDamage(1e6f, true);
    // The panel goes with the last defender, without waiting for the player to leave the zone.
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace gw
