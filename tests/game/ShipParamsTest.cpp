/*
 * Checks how stored upgrade steps turn into ship figures, models, prices and events. A step value
 * is divided by five to give a level, and the level drives the figures and the choice of model. A
 * ship takes its values either from its own fields, set through InitParams, or from
 * ShipPlayersParams while use_players_params is on. The later tests follow a change of the stored
 * hull value through its listeners to a rebuilt model; they check right after SetValue with no
 * frame between, so those notifications have to be synchronous.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/Faction.h"
#include "game/core/Content.h"
#include "game/economy/CargoKinds.h"
#include "game/ship/EffectParamUpgraded.h"
#include "game/ship/ExecuteOnShipParamHullChanged.h"
#include "game/ship/IShipFactionHandler.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipParams.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/ship/ShipSail.h"
#include "game/ship/UpgradeCosts.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(ShipParamsTest, LevelsTruncateTowardZero) {
    // Integer division by 5 rounds toward zero, so -4 is still level 0 and -5 is the first to give
    // -1. Rounding down would already put -1 on level -1.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {75, 15}, {-1, 0}, {-4, 0}, {-5, -1}};
    for (auto [value, level] : cases) EXPECT_EQ(ShipParams::ConvertParamToLevel(value), level) << value;
}

TEST(ShipParamsTest, FiguresFollowTheLevels) {
    TestWorld world;
    auto* p = GameObject::Create("Ship")->AddComponent<ShipParams>();
    struct Row {
        int value;
        bool player;
        float protection, damage, speed, turn, timeout;
    };
    // With level = value / 5 the rows follow straight lines: protection 2 + 22.5 * level, plus 13
    // for the player; damage 20 + 0.5 * level; speed 250 + 16 * level; turn 15 + level; timeout 6
    // - 0.25 * level. For 75 the level is 15, so speed is 250 + 240 = 490. For 200 it is 40, where
    // the timeout would come to -4 without its floor.
    const Row rows[] = {
        {0, true, 15.0f, 20.0f, 250.0f, 15.0f, 6.0f},
        {0, false, 2.0f, 20.0f, 250.0f, 15.0f, 6.0f},
        {75, true, 352.5f, 27.5f, 490.0f, 30.0f, 2.25f},
        {75, false, 339.5f, 27.5f, 490.0f, 30.0f, 2.25f},
        {200, false, 902.0f, 40.0f, 890.0f, 55.0f, 1.0f},   // beyond the shop: the timeout floors at 1 s
    };
    for (const Row& r : rows) {
        if (r.player) {
            // Needed again in each player row, because InitParams in the row before has switched
            // it off.
            p->use_players_params = true;
            for (auto* v : {&ShipPlayersParams::Get().Hull, &ShipPlayersParams::Get().Sails,
                            &ShipPlayersParams::Get().Controls, &ShipPlayersParams::Get().Cannons,
                            &ShipPlayersParams::Get().Fishing})
                v->SetValue(r.value);
        } else {
            p->InitParams(r.value, r.value, r.value, r.value, r.value);
        }
        SCOPED_TRACE(r.value);
        EXPECT_FLOAT_EQ(p->GetMaxHP(), 100.0f);
        EXPECT_FLOAT_EQ(p->GetProtection(), r.protection);
        EXPECT_FLOAT_EQ(p->GetCannonsDamage(), r.damage);
        EXPECT_FLOAT_EQ(p->GetSpeed(), r.speed);
        EXPECT_FLOAT_EQ(p->GetAngularSpeed(), r.turn);
        EXPECT_FLOAT_EQ(p->GetFishingTimeout(), r.timeout);
    }
    // One entry per level, equal to 5 plus half the level with halves rounded to the even number:
    // level 5 gives 2.5, rounded to 2, so 7; level 7 gives 3.5, rounded to 4, so 9. Ordinary
    // rounding up would break levels 1, 5, 9 and 13.
    const int amounts[16] = {5, 5, 6, 7, 7, 7, 8, 9, 9, 9, 10, 11, 11, 11, 12, 13};
    for (int level = 0; level < 16; ++level) {
        p->SetHelperParams(level * 5);
        EXPECT_EQ(p->GetFishingAmount(), amounts[level]) << level;
    }
}

TEST(ShipParamsTest, PlayerShipReadsTheStoreAtEveryAccess) {
    TestWorld world;
    auto* p = GameObject::Create("Ship")->AddComponent<ShipParams>([](ShipParams& s) { s.use_players_params = true; });
    EXPECT_FLOAT_EQ(p->GetSpeed(), 250.0f);
    ShipPlayersParams::Get().Sails.SetValue(10);
    // 10 steps are level 2: 250 + 2 * 16. No call on the ship comes between, so a figure cached in
    // the component would still say 250.
    EXPECT_FLOAT_EQ(p->GetSpeed(), 282.0f);
    p->InitParams(0, 0, 0, 0, 0);  // a spawner takes it over
    EXPECT_FALSE(p->use_players_params);
    // The store still holds 10 for the sails, so 250 shows that the ship now reads its own fields.
    EXPECT_FLOAT_EQ(p->GetSpeed(), 250.0f);
}

TEST(ShipParamsTest, StoredStepsBeyondTheTableAreHeldToIt) {
    TestWorld world;
    auto* p = GameObject::Create("Ship")->AddComponent<ShipParams>([](ShipParams& s) { s.use_players_params = true; });
    // Stored values are held to 0 to 75 before they become levels, so the player's ship index
    // stays within 0 to 15. Values given through InitParams are not held this way: the figures
    // test above passes 200 and gets level 40.
    const std::pair<int, int> cases[] = {{1000, 75}, {76, 75}, {75, 75}, {-3, 0}, {INT32_MIN, 0}, {40, 40}};
    for (auto [stored, steps] : cases) {
        ShipPlayersParams::Get().Hull.SetValue(stored);
        ShipPlayersParams::Get().Sails.SetValue(stored);
        EXPECT_EQ(p->Hull(), steps) << stored;
        EXPECT_EQ(p->ShipIndex(), steps / 5) << stored;
        EXPECT_FLOAT_EQ(p->GetSpeed(), 16.0f * static_cast<float>(steps / 5) + 250.0f) << stored;
    }
}

TEST(ShipParamsTest, ModelFollowsTheHullLevelWithinTheList) {
    TestWorld world;
    ShipInfo infos[3];
    ShipInfoSelector sel;
    for (auto& i : infos) sel.ships.push_back(&i);
    auto* p = GameObject::Create("Ship")->AddComponent<ShipParams>();
    // The level picks the entry and is then held to the list of three: 74 is level 14 and gets the
    // last model, -7 is level -1 and gets the first.
    const std::pair<int, int> cases[] = {{0, 0}, {9, 1}, {10, 2}, {74, 2}, {-7, 0}};
    for (auto [hull, model] : cases) {
        p->hull = hull;
        EXPECT_EQ(sel.GetShipInfo(p), &infos[model]) << hull;
    }
    // Without params the first model is used; with an empty list there is none to give, and the
    // caller gets null.
    EXPECT_EQ(sel.GetShipInfo(nullptr), &infos[0]);
    EXPECT_EQ(ShipInfoSelector{}.GetShipInfo(p), nullptr);
}

TEST(ShipParamsTest, UpgradeCostWalksTheRecords) {
    CargoResource timber("timber"), silk("silk");
    UpgradesCost cost;
    // Each record covers as many upgrades as its first number says, then gives resource, amount
    // and rise per upgrade, and a second resource in the same way. A null resource means gold. The
    // counts 3, 0, 2, 1 and 1 add up to 7, so indices 0 to 6 have a price: 0 to 2 from the first
    // record, 3 and 4 from the timber one, then 5 and 6.
    cost.levels = {
        {3, nullptr, 100, 50, nullptr, 0, 0},
        {0, &silk, 999, 0, nullptr, 0, 0},           // prices nothing
        {2, &timber, 10, 0, nullptr, 0, 0},
        {1, nullptr, 30, 0, nullptr, 40, 0},         // both in gold
        {1, &timber, 5, 0, &silk, 7, 0},             // both cargo: (silk, timber)
    };
    auto gold = [&](int i) { return cost.GetUpgradeCost(i).goldAmount; };
    EXPECT_EQ(gold(0), 100);
    EXPECT_EQ(gold(1), 150);
    EXPECT_EQ(gold(2), 200);
    for (int i : {3, 4}) {
        UpgradeLevelCost c = cost.GetUpgradeCost(i);
        EXPECT_EQ(c.goldAmount, 0);
        ASSERT_EQ(c.resourcesList.size(), 1u);
        EXPECT_EQ(c.resourcesList[0].resource, &timber);
        EXPECT_EQ(c.resourcesList[0].count, 10);
    }
    UpgradeLevelCost bothGold = cost.GetUpgradeCost(5);
    // 30 + 40: two amounts in gold merge into one sum and leave the cargo list empty.
    EXPECT_EQ(bothGold.goldAmount, 70);
    EXPECT_TRUE(bothGold.resourcesList.empty());
    UpgradeLevelCost both = cost.GetUpgradeCost(6);
    ASSERT_EQ(both.resourcesList.size(), 2u);
    // The record's second resource comes first in the list.
    EXPECT_EQ(both.resourcesList[0].resource, &silk);
    EXPECT_EQ(both.resourcesList[1].resource, &timber);
    for (int i : {-1, 7, 100}) EXPECT_TRUE(cost.GetUpgradeCost(i).empty()) << i;
}

TEST(ShipParamsTest, ShippedCostTablesPriceSeventyFiveRisingSteps) {
    TestWorld world;
    // Cargo kinds are loaded first, since the cost tables refer to cargo by name.
    CargoKinds::Load();
    UpgradeCosts::Load();
    for (const char* name : UpgradeCosts::kNames) {
        SCOPED_TRACE(name);
        const UpgradesCost* t = UpgradeCosts::Find(name);
        ASSERT_NE(t, nullptr);
        // Starting at 0 makes the first step cost something too; from there each step must cost
        // more gold than the one before.
        int lastGold = 0;
        for (int i = 0; i < 75; ++i) {
            UpgradeLevelCost c = t->GetUpgradeCost(i);
            EXPECT_GT(c.goldAmount, lastGold) << i;
            lastGold = c.goldAmount;
        }
        EXPECT_TRUE(t->GetUpgradeCost(75).empty());
        EXPECT_FALSE(t->GetUpgradeCost(74).resourcesList.empty());
    }
    EXPECT_EQ(UpgradeCosts::ForParamType(20), UpgradeCosts::Find("hull"));
    EXPECT_EQ(UpgradeCosts::ForParamType(25), nullptr);
}

TEST(ShipParamsTest, BrokenCostTableNamesFileAndField) {
    namespace fs = std::filesystem;
    struct Case {
        const char* hullJson;
        const char* field;
    };
    // The wrong count of 74 is reported against the table as a whole, since no single record is to
    // blame. The last row adds up to 75 and is still refused: a record for 0 levels is an error in
    // the file, although GetUpgradeCost simply passes over one built in code.
    const Case cases[] = {
        {R"([{"levelsCount": 75, "resource1": "gunpowder"}])", "hull[0].resource1"},
        {R"([{"levelsCount": 75, "amount2": -3}])", "hull[0].amount2"},
        {R"([{"levelsCount": 74}])", "hull"},
        {R"([{"levelsCount": 0}, {"levelsCount": 75}])", "hull[0].levelsCount"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        // The process id keeps test processes running side by side out of each other's directory.
        fs::path dir = fs::temp_directory_path() / ("gw_costs_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Has to come before SetDataDir, after which DataDir() names the temporary directory
        // itself.
        fs::copy_file(Content::DataDir() + "/cargo.json", dir / "cargo.json", fs::copy_options::overwrite_existing);
        {
            // The inner block closes the stream, so the whole text is on disk before Load reads
            // it.
            std::ofstream out(dir / "upgrade_costs.json");
            out << "{\"hull\": " << c.hullJson;
            // The other four tables are valid, 75 steps at a price of 1, so the error can come
            // from the hull alone.
            for (const char* n : {"sails", "controls", "cannons", "fishing"})
                out << ", \"" << n << "\": [{\"levelsCount\": 75, \"amount1\": 1}]";
            out << "}";
        }
        Content::SetDataDir(dir.string());
        try {
            UpgradeCosts::Load();
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "upgrade_costs.json");
            EXPECT_EQ(e.field(), c.field);
        }
        fs::remove_all(dir);
    }
}

TEST(ShipParamsTest, EffectParamUpgradedRaisesOnANewLevelOnly) {
    TestWorld world;
    auto& hull = ShipPlayersParams::Get().Hull;
    hull.SetValue(14);
    auto* fx = GameObject::Create("Fx")->AddComponent<EffectParamUpgraded>();
    int upgraded = 0;
    fx->onUpgraded.Subscribe([&] { ++upgraded; });
    // On start the component takes 14, level 2, as its baseline and raises nothing for it. 15 is
    // level 3 and counts; 16 is level 3 as well and does not.
    world.Advance(1);
    hull.SetValue(15);
    EXPECT_EQ(upgraded, 1);
    hull.SetValue(16);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(fx->curLevel, 3);
}

TEST(ShipParamsTest, HullChangeWhileDisabledIsHandledOnEnabling) {
    TestWorld world;
    auto& hull = ShipPlayersParams::Get().Hull;
    auto* ex = GameObject::Create("Ex")->AddComponent<ExecuteOnShipParamHullChanged>();
    int started = 0, changed = 0;
    ex->onStart.Subscribe([&] { ++started; });
    ex->onParamChanged.Subscribe([&] { ++changed; });
    world.Advance(1);
    hull.SetValue(1);
    hull.SetValue(2);
    EXPECT_EQ(changed, 2);  // every step, not only a new level
    ex->SetEnabled(false);
    hull.SetValue(3);
    EXPECT_EQ(changed, 2);
    // Enabling compares the remembered hull value with the stored one and reports the missed
    // change at once. onStart does not fire a second time.
    ex->SetEnabled(true);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(ex->hullValue, 3);
    EXPECT_EQ(started, 1);
}

// Sits inside the model and records what the ship tells it. Each built model has its own probe, so
// calls counts from the build of that model.
struct FactionProbe : Component, IShipFactionHandler {
    Faction* told = nullptr;
    int calls = 0;
    void OnShipFactionChanged(Faction* f) override {
        told = f;
        ++calls;
    }
};

TEST(ShipParamsTest, InitShipBuildsTheModelForTheHullLevel) {
    TestWorld world;
    // Two models, each with one sail and a faction probe.
    Template models[2];
    ShipInfo infos[2];
    ShipInfoSelector sel;
    for (int i = 0; i < 2; ++i) {
        // The builder runs later, when the ship makes its model, so it captures nothing from the
        // loop.
        models[i] = Template("model" + std::to_string(i), [](GameObject& root) {
            GameObject* sail = GameObject::Create("Sail", &root.transform());
            GameObject* open = GameObject::Create("Open", &sail->transform());
            GameObject* closed = GameObject::Create("Closed", &sail->transform());
            sail->AddComponent<ShipSail>([&](ShipSail& s) {
                s.stateOpened = open;
                s.stateClosed = closed;
            });
            root.AddComponent<FactionProbe>();
        });
        infos[i].mesh = &models[i];
        sel.ships.push_back(&infos[i]);
    }
    Faction pirates;
    GameObject* root = GameObject::Create("Player");
    GameObject* holder = GameObject::Create("Holder", &root->transform());
    root->AddComponent<ShipParams>([](ShipParams& p) { p.use_players_params = true; });
    auto* ship = root->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = &sel;
        s.shipHolder = holder;
        s.faction = &pirates;
    });
    // Closes the chain that the end of this test relies on: stored hull value, new level,
    // InitShip, new model.
    root->AddComponent<EffectParamUpgraded>()->onUpgraded.Subscribe([ship] { ship->InitShip(); });
    int changes = 0;
    // Subscribed before the first frame, so the build at start is counted as change 1. info() must
    // already be the new one when listeners are called.
    ship->onShipChanged.Subscribe([&](Ship*, const ShipInfo* info) {
        ++changes;
        EXPECT_EQ(info, ship->info());
    });
    world.Advance(1);
    ASSERT_NE(ship->ship(), nullptr);
    EXPECT_EQ(ship->info(), &infos[0]);
    EXPECT_EQ(ship->ship()->transform().parent(), &holder->transform());
    ASSERT_EQ(ship->sails().size(), 1u);
    EXPECT_FALSE(ship->isSailsEnabled());
    EXPECT_FALSE(ship->ship()->transform().Find("Sail/Open")->gameObject().activeSelf());
    EXPECT_EQ(ship->ship()->GetComponent<FactionProbe>()->told, &pirates);

    ship->ShowSails(true);
    EXPECT_TRUE(ship->ship()->transform().Find("Sail/Open")->gameObject().activeSelf());
    EXPECT_FALSE(ship->ship()->transform().Find("Sail/Closed")->gameObject().activeSelf());

    ShipPlayersParams::Get().Hull.SetValue(5);  // a new hull level: rebuilt at once, sails kept open
    EXPECT_EQ(ship->info(), &infos[1]);
    EXPECT_EQ(changes, 2);
    // The old model has left the holder by now, without waiting for the end of a frame.
    EXPECT_EQ(holder->transform().childCount(), 1);
    EXPECT_TRUE(ship->ship()->transform().Find("Sail/Open")->gameObject().activeSelf());
    // Told once while being built; a second call would mean that the faction is handed out twice
    // per build.
    EXPECT_EQ(ship->ship()->GetComponent<FactionProbe>()->calls, 1);
}

}  // namespace
}  // namespace gw
