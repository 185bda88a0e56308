// Fishing and the sea's dangers in the sea scene itself, from the shipped content, played
// through the scripted-play hooks: every zone is listed; a monster zone's monster is fought
// with the fight autopilot and its loot collected; a rock zone's treasure stays taken over
// a restart for an hour.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/ai/SpawnPlace.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/RocksZone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/scenes/SeaZonesContent.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
struct DangersSceneFixture : ::testing::Test {
    TestWorld world{19};
    int64_t now = 1'900'000'000;
    void SetUp() override {
        Device::SetLocalClock([this] { return now; });
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        // A well-found ship: the fight is about the monster's behaviour, not the upgrades.
        for (const char* k : {"pp_hull", "pp_cannons", "pp_cntrls"}) world.store().SetInt(k, 75);
        world.store().SetInt("pp_sails", 25);
        world.store().SetInt("dailyTimer", 2147483647);   // the daily reward would open its window
    }
    void Load() {
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(5);
        ASSERT_NE(SceneInfo::player(), nullptr);
    }
    int Loot() {
        int n = ScriptRunner::StateLine()["gold"].get<int>();
        for (CargoResource* r : CargoKinds::All()) n += r->count();
        return n;
    }
    // Runs an autopilot until it ends or the condition holds; false when time ran out.
    template <typename Done>
    bool Drive(std::function<bool(double)> pilot, double seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            world.Advance(1);
            if (done()) return true;
            if (pilot && pilot(i / 60.0)) return done();
        }
        return done();
    }
};
}  // namespace

TEST_F(DangersSceneFixture, EveryZoneOfTheWorldIsListed) {
    Load();
    const nlohmann::json zones = Hooks().ZonesLine();
    std::map<std::string, int> kinds;
    for (const auto& z : zones) {
        ++kinds[z["kind"].get<std::string>()];
        EXPECT_GT(z["radius"].get<float>(), 0.0f);
        EXPECT_EQ(z["pos"].size(), 3u);
    }
    EXPECT_GE(kinds["fishing"], 3);
    EXPECT_GE(kinds["rocks"], 6);
    std::set<std::string> monsterZones;
    for (const auto& z : zones)
        if (z["kind"] == "monster") monsterZones.insert(z["id"].get<std::string>().substr(0, 2));
    EXPECT_GE(monsterZones.size(), 3u);
}

TEST_F(DangersSceneFixture, SailIntoAMonsterZoneFightTheMonsterCollectItsLoot) {
    Load();
    const MonsterZoneContent& m1 = SeaZonesContent::Get().monsterZones.front();
    GameObject* zoneObj = GameObject::Find("MonsterZones/" + m1.id);
    ASSERT_NE(zoneObj, nullptr);
    MonstersZone* zone = zoneObj->GetComponent<MonstersZone>();
    zone->respawnTimer = 0.0f;   // past its quiet time
    // Just outside the zone, then in under sail.
    const Vector3 p0(m1.points.front().x, 0.0f, m1.points.front().y);
    const Vector3 home(0.0f);
    const Vector3 out = Vec::Normalized(home - p0);
    SceneInfo::TeleportPlayer(p0 + out * 200.0f, Quat::Euler(0.0f, Vec::Yaw(-out), 0.0f));
    world.Advance(2);
    const Vector2 inside(p0.x + out.x * 80.0f, p0.z + out.z * 80.0f);
    ASSERT_TRUE(Drive([inside](double e) { return Hooks().sailTo(inside, e); }, 40.0, [zone] { return bool(zone->monster); }))
        << "the monster rose as the ship came within the attack radius";
    Ref<TentacleMonster> monster(zone->monster.get());
    if (Hooks().stopAutopilot) Hooks().stopAutopilot();
    int killed = 0;
    Vector3 dropAt(0.0f);
    monster->onKilled.Subscribe([&] {
        ++killed;
        dropAt = monster->dropSpawner->transform().position();
    });
    const int before = Loot();
    ASSERT_TRUE(Drive([](double e) { return Hooks().fight(e); }, 150.0, [&] { return killed > 0; }))
        << "the fight autopilot beat the monster";
    EXPECT_FALSE(ScriptRunner::StateLine()["dead"].get<bool>());
    world.Advance(5);
    // Back to where it sank, and the autopilot picks its drops up.
    const Vector2 drops(dropAt.x, dropAt.z);
    Drive([drops](double e) { return Hooks().sailTo(drops, e); }, 40.0, [] { return false; });
    Drive([](double e) { return Hooks().fight(e); }, 30.0, [&] { return Loot() > before; });
    if (Hooks().stopAutopilot) Hooks().stopAutopilot();
    EXPECT_GT(Loot(), before) << "the monster's loot reached the hold and the purse";
    EXPECT_FALSE(zone->isMonsterSpawned);
    EXPECT_GT(zone->respawnTimer, 0.0f) << "a quiet time before the next monster";
}

TEST_F(DangersSceneFixture, ATakenTreasureStaysTakenForAnHourAcrossARestart) {
    Load();
    const RockZoneContent& r0 = SeaZonesContent::Get().rockZones.front();
    const std::string key = "rocks_lvt" + std::to_string(r0.index);
    SceneInfo::TeleportPlayer(Vector3(r0.pos.x, 0.0f, r0.pos.y - 70.0f), Quat::Identity());
    world.Advance(120);   // the switcher turns the zone on; its spawn places lay out the treasure
    GameObject* zoneObj = GameObject::Find("RockZones/" + r0.id);
    ASSERT_NE(zoneObj, nullptr);
    const int laid = static_cast<int>(zoneObj->GetComponentsInChildren<ShipsPickerResourcesList>().size());
    ASSERT_GT(laid, 0) << "treasure to take";
    // Come at the treasure from the open water on its side, not through the rocks.
    const std::vector<SpawnPlace*> places = zoneObj->GetComponentsInChildren<SpawnPlace>();
    ASSERT_FALSE(places.empty());
    const Vector3 centre(r0.pos.x, 0.0f, r0.pos.y);
    const Vector3 side = Vec::Normalized(places.front()->transform().position() - centre);
    SceneInfo::TeleportPlayer(places.front()->transform().position() + side * 45.0f, Quat::Euler(0, Vec::Yaw(-side), 0));
    world.Advance(2);
    Drive([](double e) { return Hooks().fight(e); }, 60.0, [&] { return world.store().GetInt(key, 0) > 0; });
    ASSERT_GE(world.store().GetInt(key, 0), now + 3600 - 5) << "picking it up marked the zone for an hour";

    // The game restarts: the zone lays out no treasure while the hour runs.
    now += 1800;
    Load();
    SceneInfo::TeleportPlayer(Vector3(r0.pos.x, 0.0f, r0.pos.y - 70.0f), Quat::Identity());
    world.Advance(120);
    zoneObj = GameObject::Find("RockZones/" + r0.id);
    ASSERT_NE(zoneObj, nullptr);
    EXPECT_TRUE(zoneObj->GetComponent<RocksZone>()->IsVisited());
    EXPECT_EQ(zoneObj->GetComponentsInChildren<ShipsPickerResourcesList>().size(), 0u);

    // An hour on, it is there again.
    now += 1801;
    Load();
    SceneInfo::TeleportPlayer(Vector3(r0.pos.x, 0.0f, r0.pos.y - 70.0f), Quat::Identity());
    world.Advance(120);
    zoneObj = GameObject::Find("RockZones/" + r0.id);
    ASSERT_NE(zoneObj, nullptr);
    EXPECT_GT(zoneObj->GetComponentsInChildren<ShipsPickerResourcesList>().size(), 0u);
}

// The megalodon's and the crab's death as the templates bind them: loot, sinking, and the
// crab's rock zone remembering its guardian killed.
TEST_F(DangersSceneFixture, BeatenMegalodonAndCrabLeaveLootAndAreGone) {
    ASSERT_TRUE(world.LoadScene("dangers-test"));
    world.Advance(60);   // the spawn places lay out their treasure and guardian
    SharkMegaladone* mega = nullptr;
    MonsterCrab* crab = nullptr;
    for (GameObject* root : world.scene().roots()) {
        if (!mega) mega = root->GetComponentInChildren<SharkMegaladone>(true);
        if (!crab) crab = root->GetComponentInChildren<MonsterCrab>(true);
    }
    ASSERT_NE(mega, nullptr);
    ASSERT_NE(crab, nullptr);
    if (!mega->gameObject().activeSelf()) mega->StartSwim();
    world.Advance(2);
    const size_t loose = ShipsPickerResourcesList::pickersList().size();
    mega->RecieveDamage(1e6f, true);
    world.AdvanceSeconds(3.5);
    EXPECT_FALSE(mega->gameObject().activeSelf()) << "sunk and hidden, to be summoned again";
    EXPECT_GT(ShipsPickerResourcesList::pickersList().size(), loose) << "it threw loot";
    mega->StartSwim();
    world.Advance(2);
    EXPECT_TRUE(mega->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(mega->hp, mega->GetMaxHP()) << "a new one, whole";

    RocksZone* zone = crab->GetComponentInParent<RocksZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->IsMonsterKilled());
    Ref<MonsterCrab> crabRef(crab);
    const size_t before = ShipsPickerResourcesList::pickersList().size();
    crab->RecieveDamage(1e6f, true);
    EXPECT_TRUE(zone->IsMonsterKilled()) << "its zone remembers the guardian killed";
    world.AdvanceSeconds(4.0);
    EXPECT_FALSE(crabRef) << "sunk and gone";
    EXPECT_GT(ShipsPickerResourcesList::pickersList().size(), before);
}
