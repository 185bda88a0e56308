// Loot thrown by a sinking ship, floating pick-ups and the collector.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/economy/ShipsPickerHP.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/Ship.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
// Supplies a drop table with a fixed outcome, a bare pick-up template and builders for the two
// sides. A thrower drops loot, a collector takes it, and both are made without the game's content
// so that a test controls each number.
struct LootFixture : ::testing::Test {
    TestWorld world{11};
    CargoResource rum{"rum"};
    CargoDropCalculator table;
    const Template* pickup = nullptr;
    void SetUp() override {
        // With both bounds at one, a throw makes a single pick-up, which the tests rely on when
        // they count the list.
        table.minCount = 1;
        table.maxCount = 1;
        table.gold = {nullptr, 0, 0, 0, 0, 0, 0};          // never gold
        table.resources = {{&rum, 1, 1, 3, 4, 3, 4}};     // always 3 rum
        pickup = &Templates::Register("pickup", [](GameObject& root) {
            root.SetLayer(Layers::Pickups);
            // A trigger reports the overlap without pushing the collector away, so the collector
            // can sit right on top of the loot.
            root.AddComponent<CircleCollider>([](CircleCollider& c) {
                c.isTrigger = true;
                c.radius = 2.0f;
                c.height = 6.0f;
            });
            auto* p = root.AddComponent<ShipsPickerResourcesList>([](ShipsPickerResourcesList& l) {
                l.gravity = 10.0f;
                l.speedMultiplier = 4.0f;
                l.speedDumping = 2.0f;
            });
            // The content takes a collected pick-up away.
            Ref<GameObject> self(&root);
            // The handle is weak: it reads as null once the object is gone, so a later raise of
            // the event does not destroy it twice.
            p->onPick.Subscribe([self] {
                if (self) Destroy(self.get());
            });
        });
    }
    // The object is built inactive and switched on last, so that the drop component wakes with its
    // table and template already set.
    GameObject* Thrower(Vector3 at) {
        GameObject* go = GameObject::CreateInactive("thrower");
        go->transform().SetPosition(at);
        auto* d = go->AddComponent<ActionDrop>([&](ActionDrop& a) {
            a.dropCalculator = &table;
            a.dropTemplate = pickup;
            // Zero at both ends rules out repair pick-ups, so whatever is thrown comes from the
            // table.
            a.hpModProbStart = 0;
            a.hpModProbEnd = 0;
        });
        (void)d;
        go->SetActive(true);
        return go;
    }
    GameObject* Collector(Vector3 at) {
        GameObject* go = GameObject::CreateInactive("collector");
        go->transform().SetPosition(at);
        // Kinematic, so gravity and contacts do not move it and it stays where a test puts it.
        go->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        go->AddComponent<CircleCollider>([](CircleCollider& c) {
            c.radius = 3.0f;
            c.height = 6.0f;
        });
        go->AddComponent<DamageReciever>();
        // Added before the receiver, whose setup takes the pointer to this ship.
        Ship* ship = go->AddComponent<Ship>();
        go->AddComponent<ShipPickerReciever>([ship](ShipPickerReciever& r) { r.ship = ship; });
        go->SetActive(true);
        return go;
    }
};
}  // namespace

TEST_F(LootFixture, ThrownLootLandsDriftsAndPaysOutOnce) {
    GameObject* thrower = Thrower(Vector3(0, 0, 0));
    int picked = 0;
    // The last argument is called when the loot is collected, and the counter shows that this
    // happens once.
    thrower->GetComponent<ActionDrop>()->PlaceDrop(0, nullptr, [&] { ++picked; });
    ASSERT_EQ(ShipsPickerResourcesList::pickersList().size(), 1u);
    ShipsPickerResourcesList* p = ShipsPickerResourcesList::pickersList().front();
    int landed = 0;
    p->onLanded.Subscribe([&] { ++landed; });
    // Long enough for the flight and the landing. The landing event must have come exactly once,
    // so touching the water does not repeat it.
    world.Advance(300);
    EXPECT_EQ(landed, 1);
    Vector3 rest = p->transform().position();
    EXPECT_NEAR(rest.y, 0.0f, 1e-4);
    EXPECT_GT(glm::length(Vector2(rest.x, rest.z)), 1.0f);  // it was thrown out
    // The position after landing is compared with the one 60 frames later, so a pick-up that kept
    // sliding would fail.
    world.Advance(60);
    EXPECT_NEAR(glm::length(p->transform().position() - rest), 0.0f, 1e-3) << "it drifts to a stop";

    GameObject* collector = Collector(rest);
    world.Advance(10);
    EXPECT_EQ(rum.count(), 3);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(ShipsPickerResourcesList::pickersList().empty());
    // Moves the collector slightly within the same spot. A pick-up still lying there would be
    // touched again and raise the rum to 6.
    collector->transform().SetPosition(rest + Vector3(0.5f, 0, 0));
    world.Advance(10);
    EXPECT_EQ(rum.count(), 3) << "a removed pick-up pays out once";
    // The "+3" line shows at once.
    EXPECT_TRUE(collector->GetComponent<ShipPickerReciever>()->popupLines.empty());
}

// The thrower stands at 9.5 inside a border of radius 10, so an outward throw has just 0.5 to go
// before it must be held.
TEST_F(LootFixture, ThrowIsHeldInsideTheBorder) {
    GameObject* border = GameObject::CreateInactive("border");
    border->AddComponent<WorldBorder>([](WorldBorder& b) {
        b.center = Vector2(0, 0);
        b.size = Vector2(10, 10);
    });
    border->SetActive(true);
    ActionDrop* drop = Thrower(Vector3(9.5f, 0, 0))->GetComponent<ActionDrop>();
    for (int i = 0; i < 8; ++i) drop->PlaceDrop(0, nullptr, nullptr);  // eight throws in random directions
    // A copy of the list is enough here, because with no collector around the pick-ups stay alive.
    auto pickers = ShipsPickerResourcesList::pickersList();
    ASSERT_EQ(pickers.size(), 8u);
    // Checked in each frame, not just at the end, so a pick-up that crossed the border in flight
    // and came back would be caught. The bound is the radius squared, 100.
    for (int i = 0; i < 240; ++i) {
        world.Advance(1);
        for (auto* p : pickers) {
            Vector3 q = p->transform().position();
            ASSERT_LE(q.x * q.x + q.z * q.z, 100.0f + 1e-3f) << "frame " << i;
        }
    }
    int onTheEdge = 0;
    for (auto* p : pickers) {
        Vector3 q = p->transform().position();
        // Counts pick-ups within 0.05 of the border. Without one, the loop above could pass simply
        // because no throw went far enough.
        onTheEdge += std::abs(std::sqrt(q.x * q.x + q.z * q.z) - 10.0f) < 0.05f;
    }
    EXPECT_GT(onTheEdge, 0) << "some throws went outwards and were held on the border";
}

TEST_F(LootFixture, PickupThatNeedsAShipIgnoresACollectorWithout) {
    GameObject* thrower = Thrower(Vector3(0, 0, 0));
    thrower->GetComponent<ActionDrop>()->PlaceDrop(0, nullptr, nullptr);
    ShipsPickerResourcesList* p = ShipsPickerResourcesList::pickersList().front();
    p->isShipRecieverRequired = true;
    world.Advance(300);
    // Created 30 units away, since contact before the ship is cleared would pay out. It is moved
    // onto the pick-up only afterwards.
    GameObject* c = Collector(p->transform().position() + Vector3(30, 0, 0));
    c->GetComponent<ShipPickerReciever>()->ship = nullptr;
    c->transform().SetPosition(p->transform().position());
    world.Advance(10);
    EXPECT_EQ(rum.count(), 0);
    EXPECT_EQ(ShipsPickerResourcesList::pickersList().size(), 1u);
}

TEST_F(LootFixture, RepairChanceFollowsThePlayersHull) {
    // The chance of a repair pick-up: 0.3 at hull parameter 0..4, 0.175 at hull level 8, 0.05 from level 16.
    struct Case { int hull; float chance; } cases[] = {{0, 0.3f}, {4, 0.3f}, {40, 0.175f}, {80, 0.05f}, {200, 0.05f}};
    for (auto c : cases) {
        TestWorld w(5);  // a fresh run reads the stored hull anew
        w.store().SetInt("pp_hull", c.hull);
        CargoResource wine("wine");
        CargoDropCalculator empty;
        // With nothing to pay from the table, a pick-up that appears is a repair one, so counting
        // pick-ups counts repairs.
        empty.gold = {nullptr, 0, 0, 0, 0, 0, 0};
        const Template& hp = Templates::Register("hp", [](GameObject& root) { root.AddComponent<ShipsPickerResourcesList>(); });
        GameObject* go = GameObject::CreateInactive("t");
        go->AddComponent<ActionDrop>([&](ActionDrop& a) {
            a.dropCalculator = &empty;
            a.dropTemplateHP = &hp;
        });
        go->SetActive(true);
        int repairs = 0;
        const int throws = 4000;
        for (int i = 0; i < throws; ++i) {
            go->GetComponent<ActionDrop>()->PlaceDrop(0, nullptr, nullptr);
            repairs += static_cast<int>(ShipsPickerResourcesList::pickersList().size());
            // Walks a copy, because destroying a pick-up takes it out of the live list. Emptying
            // the list after each throw keeps the next count to that throw alone.
            for (auto* p : std::vector<ShipsPickerResourcesList*>(ShipsPickerResourcesList::pickersList()))
                DestroyImmediate(&p->gameObject());
        }
        // At 0.3 the spread of the measured share over 4000 throws is about 0.007, so 0.025 leaves
        // more than three times that.
        EXPECT_NEAR(repairs / static_cast<float>(throws), c.chance, 0.025f) << "hull " << c.hull;
    }
}

TEST_F(LootFixture, PopupLinesShowOneEveryEightTenthsOfASecond) {
    GameObject* c = Collector(Vector3(0, 0, 0));
    auto* r = c->GetComponent<ShipPickerReciever>();
    for (int i = 0; i < 5; ++i) r->ShowPopupLine(i + 1, ShipPickerReciever::kCargoColor, "");
    std::vector<float> shownAt;
    // A line leaves the queue when it is shown, so each drop in the queue's size marks a showing.
    // Five lines take four gaps of 0.8 seconds, about 192 frames at 60 a second, well under the
    // limit of 300.
    size_t left = r->popupLines.size();
    for (int f = 0; f < 300 && left > 0; ++f) {
        world.Advance(1);
        if (r->popupLines.size() < left) {
            shownAt.push_back(Time::timeSinceLevelLoad());
            left = r->popupLines.size();
        }
    }
    ASSERT_EQ(shownAt.size(), 5u);
    // The queue moves on at frame boundaries, so a gap may be off by one frame.
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.8f, 1.0f / 60.0f + 1e-3f);
}

TEST_F(LootFixture, FixedRepairShowsTwentyFiveWhateverItRestores) {
    GameObject* c = Collector(Vector3(0, 0, 0));
    auto* d = c->GetComponent<DamageReciever>();
    auto* r = c->GetComponent<ShipPickerReciever>();
    // A disabled receiver still accepts the pick-up but does not take lines off its queue.
    r->SetEnabled(false);  // keep the lines queued to read them
    world.Advance(2);
    d->hp = 10;
    GameObject* fixed = GameObject::CreateInactive("repair");
    fixed->AddComponent<CircleCollider>([](CircleCollider& k) {
        k.isTrigger = true;
        k.radius = 4.0f;
        k.height = 6.0f;
    });
    fixed->AddComponent<ShipsPickerHP>([](ShipsPickerHP& h) {
        h.hpAmount = 0.5f;
        h.hpIcon = "icon_repair";
    });
    fixed->SetActive(true);
    world.Advance(3);
    // 10 of 100 hit points is 0.1, and the pick-up adds 0.5 to make 0.6. That is 50 points
    // restored, yet the line below reads 25.
    EXPECT_NEAR(d->GetHPRelative(), 0.6f, 1e-4);
    ASSERT_EQ(r->popupLines.size(), 1u);
    EXPECT_EQ(r->popupLines.front().amount, 25);
    EXPECT_EQ(r->popupLines.front().color, ShipPickerReciever::kRepairColor);
}
