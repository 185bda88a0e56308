// Fishing: the ground's stock and its wall-clock refill (also across a closed game), the
// catch loop's timing and amounts by fishing level, the panel, and the nets.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/economy/CargoResource.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingInfo.h"
#include "game/fishing/FishingProgressNet3D.h"
#include "game/fishing/FishingZone.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipParams.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
// Records what the catch display is told.
struct ProgressLog : FishingProgress {
    // Keeps the reported values in order. A fraction belongs to a catch under way, and -1 means
    // that the catch has landed.
    std::vector<float> progress;
    int shown = 0, hidden = 0, lastParam = -1;
    void SetProgress(float f) override { progress.push_back(f); }
    void ShowProgress(int32_t p) override {
        ++shown;
        lastParam = p;
    }
    void HideProgress() override { ++hidden; }
};

struct FishingFixture : ::testing::Test {
    TestWorld world;
    // The wall clock in seconds, which tests move by hand. It is separate from the world's frame
    // time: changing it runs no frames, and advancing the world leaves it alone.
    int64_t now = 1'700'000'000;
    CargoResource fish{"fish"};
    void SetUp() override {
        // The callback reads the member at each call, so a new value of now takes effect at once.
        Device::SetLocalClock([this] { return now; });
    }
    // Builds a ground with a trigger of radius 30. The id, and the island's id if there is one,
    // form the storage keys, so two grounds made with the same id share their stock. They are set
    // while the object is inactive because the stock is stored as soon as the ground starts.
    FishingZone* MakeZone(const std::string& id = "g", GameObject* island = nullptr) {
        GameObject* go = GameObject::CreateInactive("Ground");
        go->SetLayer(Layers::Triggers);
        go->AddComponent<CircleCollider>([](CircleCollider& c) {
            c.isTrigger = true;
            c.radius = 30.0f;
            c.height = 10.0f;
        });
        auto* z = go->AddComponent<FishingZone>([&](FishingZone& f) {
            f.id = id;
            if (island) f.island = island->GetComponent<IslandCapturable>();
            f.stateNormal = GameObject::Create("Normal", &go->transform());
            f.stateReloading = GameObject::Create("Reloading", &go->transform());
        });
        go->SetActive(true);
        return z;
    }
    // The default position is far outside a ground at the origin, so the physics does not start a
    // catch and the test can call StartFishing itself.
    FishingController* MakeShip(int fishingSteps, Vector3 at = {500, 0, 0}) {
        GameObject* ship = GameObject::CreateInactive("Ship");
        ship->transform().SetPosition(at);
        ship->SetLayer(Layers::Ships);
        ship->AddComponent<Rigidbody>([](Rigidbody& r) { r.freezeRotation = true; });
        ship->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {4, 6, 12}; });
        ship->AddComponent<ShipParams>([&](ShipParams& p) { p.fishing = fishingSteps; });
        auto* c = ship->AddComponent<FishingController>([&](FishingController& f) {
            f.resource = &fish;
            // The log sits on the ship's own object, which is where Log looks for it.
            f.fishingProgress = ship->AddComponent<ProgressLog>();
        });
        ship->SetActive(true);
        return c;
    }
    ProgressLog& Log(FishingController* c) { return *c->gameObject().GetComponent<ProgressLog>(); }
};
}  // namespace

TEST_F(FishingFixture, StockDefaultsKeysAndTheRefillAfterTheLastCatch) {
    FishingZone* z = MakeZone();
    EXPECT_EQ(z->FishesCount(), 20);
    EXPECT_EQ(world.store().GetInt("fz_cnt_N_g", -1), 20) << "its refresh moment 0 lies in the past: stored at once";
    GameObject* islandObj = GameObject::CreateInactive("Isle");
    islandObj->AddComponent<IslandCapturable>([](IslandCapturable& i) { i.id = "i7"; });
    FishingZone* onIsland = MakeZone("2", islandObj);
    // Taking 4 from 20 leaves 16 and sets the refill moment 600 seconds ahead. With an island, its
    // id replaces the N in the key.
    onIsland->RecieveFish(4);
    EXPECT_EQ(world.store().GetInt("fz_cnt_i7_2", -1), 16);
    EXPECT_EQ(world.store().GetInt("fz_tmr_i7_2", -1), now + 600);

    const int64_t c = now;
    z->RecieveFish(7);
    EXPECT_EQ(z->FishesCount(), 13);
    now = c + 300;
    // The refill is now due at c + 300 + 600 = c + 900. The reads at c + 899 and c + 901 fall on
    // either side of it; had the first catch still counted, the ground would be full from c + 600.
    z->RecieveFish(3);   // a later catch moves the refill
    now = c + 899;
    EXPECT_EQ(z->FishesCount(), 10);
    now = c + 901;
    EXPECT_EQ(z->FishesCount(), 20);
    z->SetFishesCount(-5);
    EXPECT_EQ(world.store().GetInt("fz_cnt_N_g", -1), 0) << "writes clamp at 0";
    z->BoostTimer();
    EXPECT_EQ(z->FishesCount(), 20) << "a boosted ground is full at the next read";
}

TEST_F(FishingFixture, StockAndRefillSurviveAClosedGame) {
    FishingZone* z = MakeZone();
    z->RecieveFish(15);
    // Removes the ground at once, so that the old and the new one never exist together. The store
    // belongs to the world and keeps the values.
    DestroyImmediate(&z->gameObject());
    // Closed for five minutes: the same store, a new ground.
    now += 300;
    FishingZone* again = MakeZone();
    EXPECT_EQ(again->FishesCount(), 5);
    // Takes the last 5 and moves the refill to 600 seconds from here, so the 601 below is just
    // past it.
    again->RecieveFish(5);
    EXPECT_FALSE(again->stateNormal->activeSelf()) << "an empty ground shows its empty look";
    DestroyImmediate(&again->gameObject());
    now += 601;   // closed past the refill
    FishingZone* later = MakeZone();
    EXPECT_TRUE(later->stateNormal->activeSelf());
    EXPECT_EQ(later->FishesCount(), 20);
}

TEST_F(FishingFixture, EmptyLookTurnsFullWhenTheMomentPassesBeforeAnyRead) {
    FishingZone* z = MakeZone();
    z->RecieveFish(20);
    EXPECT_TRUE(z->stateReloading->activeSelf());
    world.Advance(10);
    EXPECT_TRUE(z->stateReloading->activeSelf());
    now += 601;   // the device clock moves on; the wait counts real frame time
    // Both clocks have to move: the frames let the ground's wait run out, and the wall clock puts
    // the refill moment in the past. No FishesCount call comes before the checks, because a read
    // would itself refill the stock.
    world.AdvanceSeconds(601.5);
    EXPECT_TRUE(z->stateNormal->activeSelf());
    EXPECT_FALSE(z->stateReloading->activeSelf());
    EXPECT_EQ(world.store().GetInt("fz_cnt_N_g", -1), 0) << "the look follows the moment; the stock waits for a read";
}

TEST_F(FishingFixture, CatchTimingAndAmountByFishingLevel) {
    struct Case {
        int steps;        // fishing upgrade steps
        int amount;       // per catch
        double seconds;   // catch time
    } cases[] = {{0, 5, 6.0}, {40, 9, 4.0}, {75, 13, 2.25}};
    for (const Case& k : cases) {
        // The resource is shared by all cases, so it is emptied each time, and every case gets a
        // ground id of its own to start from a full stock.
        fish.SetCount(0);
        FishingZone* z = MakeZone("c" + std::to_string(k.steps));
        FishingController* c = MakeShip(k.steps);
        c->StartFishing(z);
        EXPECT_EQ(Log(c).lastParam, k.steps);
        // Checks 0.1 s on each side of the catch time. With no upgrade steps there is nothing at
        // 5.9 s and 5 fish at 6.1 s.
        world.AdvanceSeconds(k.seconds - 0.1);
        EXPECT_EQ(fish.count(), 0) << k.steps << ": not yet";
        world.AdvanceSeconds(0.2);
        EXPECT_EQ(fish.count(), k.amount) << k.steps;
        EXPECT_EQ(z->FishesCount(), 20 - k.amount);
        const auto& pr = Log(c).progress;
        EXPECT_NE(std::find(pr.begin(), pr.end(), -1.0f), pr.end()) << "a landed catch ends the display's fraction";
        // The first fraction is close to 1, so the display is told the share of time left rather
        // than the share elapsed.
        EXPECT_GT(Log(c).progress.front(), 0.9f);
        c->StopFishing();
        DestroyImmediate(&c->gameObject());
    }
}

TEST_F(FishingFixture, SmallStockThenEmptyGroundPolls) {
    FishingZone* z = MakeZone();
    z->SetFishesCount(3);
    FishingController* c = MakeShip(40);   // catches 9
    c->StartFishing(z);
    // A catch takes no more than the stock holds: 9 are possible at this level, 3 are there, and
    // the ground ends at 0 rather than below it.
    world.AdvanceSeconds(4.1);
    EXPECT_EQ(fish.count(), 3);
    EXPECT_EQ(z->FishesCount(), 0);
    // Cleared so that the sizes below count the polling of the empty ground alone.
    Log(c).progress.clear();
    world.AdvanceSeconds(3.0);
    EXPECT_EQ(fish.count(), 3);
    EXPECT_TRUE(c->isFishing()) << "an empty ground keeps the loop polling";
    EXPECT_GE(Log(c).progress.size(), 2u);
    EXPECT_LE(Log(c).progress.size(), 4u) << "once a second, not every frame";
    now += 601;
    // The loop needs up to a second to notice the refill and then 4 s for the catch, so one catch
    // of 9 lands on top of the 3. A second one would need 4 s more.
    world.AdvanceSeconds(5.0);
    EXPECT_EQ(fish.count(), 12) << "the refilled ground is fished again";
}

TEST_F(FishingFixture, LeavingTheGroundLosesTheCatchUnderWay) {
    FishingZone* z = MakeZone();
    z->transform().SetPosition({0, 0, 0});
    FishingController* c = MakeShip(0, {100, 0, 0});
    // Lets the physics see the ship outside first, so that the move below registers as entering
    // the trigger.
    world.Advance(2);
    c->transform().SetPosition({0, 0, 0});   // into the ground
    world.Advance(2);
    ASSERT_TRUE(c->isFishing());
    EXPECT_EQ(c->zone(), z);
    // The catch takes 6 s at this level, so the ship leaves about 0.1 s too early.
    world.AdvanceSeconds(5.9);
    c->transform().SetPosition({100, 0, 0});   // out, a moment before the catch lands
    world.Advance(2);
    EXPECT_FALSE(c->isFishing());
    EXPECT_EQ(Log(c).hidden, 1);
    world.AdvanceSeconds(2.0);
    EXPECT_EQ(fish.count(), 0);
    // The stock is reduced when a catch lands, not when it starts, so an abandoned one costs the
    // ground nothing.
    EXPECT_EQ(z->FishesCount(), 20);
    // A ground switched off under the ship stops the fishing too.
    c->transform().SetPosition({0, 0, 0});
    world.Advance(2);
    ASSERT_TRUE(c->isFishing());
    z->gameObject().SetActive(false);
    // No frame is run in between: switching the ground off must end the fishing immediately,
    // without waiting for a trigger exit.
    EXPECT_FALSE(c->isFishing());
}

TEST_F(FishingFixture, PanelCountsFishAndTheRefillCountdown) {
    FishingZone* z = MakeZone();
    GameObject* panel = GameObject::Create("Panel");
    auto* info = panel->AddComponent<FishingInfo>([&](FishingInfo& i) {
        i.fishingPanel = panel;
        i.fishCounter = GameObject::Create("Count", &panel->transform())->AddComponent<Text>();
        i.reloadTimer = GameObject::Create("Timer", &panel->transform())->AddComponent<Text>();
        i.stateFishing = GameObject::Create("Fishing", &panel->transform());
        i.stateReloading = GameObject::Create("Reloading", &panel->transform());
    });
    FishingController* c = MakeShip(0);
    // Has to be set before StartFishing, which opens the panel and fills it in.
    c->fishingInfo = info;
    c->StartFishing(z);
    EXPECT_EQ(info->fishCounter->text, "20 / 20");
    EXPECT_TRUE(info->stateFishing->activeSelf());
    // Leaves exactly one catch of 5, so the landing at 6 s empties the ground and switches the
    // panel to its reloading state.
    z->SetFishesCount(5);
    world.AdvanceSeconds(6.1);
    EXPECT_EQ(info->fishCounter->text, "0 / 20");
    EXPECT_TRUE(info->stateReloading->activeSelf());
    EXPECT_FALSE(info->stateFishing->activeSelf());
    now += 75;
    // One frame is enough to redraw the countdown. 526 seconds are left, which is 8 x 60 + 46.
    world.Advance(1);
    EXPECT_EQ(info->reloadTimer->text, "08:46");   // 600 + 1 - 75 seconds
    info->BoostZone();
    EXPECT_EQ(info->fishCounter->text, "20 / 20");
    c->StopFishing();
    EXPECT_FALSE(panel->activeSelf());
    // The panel lets go of its ground when fishing stops, so a later boost cannot reach a ground
    // the ship has left.
    EXPECT_FALSE(info->zone);
}

TEST(FishingNetsTest, LookSetsFoldingFromWhereItStoodAndHolders) {
    struct Case {
        // The pairs sit on the borders between sets: up to 4 gives set 1, 5 to 14 gives set 2, and
        // 15 or more gives set 3.
        int param, set;
    } sets[] = {{0, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {75, 3}};
    for (const Case& c : sets) EXPECT_EQ(FishingProgressNet3D::PanelSetFor(c.param), c.set) << c.param;

    TestWorld world;
    GameObject* nets = GameObject::Create("Nets");
    std::vector<Ref<GameObject>> low;
    for (int i = 0; i < 2; ++i) low.push_back(GameObject::Create("Low" + std::to_string(i), &nets->transform()));
    auto* n = nets->AddComponent<FishingProgressNet3D>([&](FishingProgressNet3D& f) {
        f.fishingPanels1 = low;
        f.fishingPanels2 = {GameObject::Create("Mid", &nets->transform())};
        f.fishingPanels3 = {GameObject::Create("High", &nets->transform())};
    });
    // Level 2 falls into set 1, the one with two looks. The test counts the visible ones instead
    // of naming one, since either may be picked.
    n->ShowProgress(2);
    world.Advance(1);
    int shown = 0;
    for (auto& g : low) shown += g->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one look of the low set";
    world.AdvanceSeconds(0.3);   // 30 % unfolded at one per second
    EXPECT_NEAR(n->showedAmount, 0.3f, 0.03f);
    const float before = nets->transform().localScale().x;
    n->HideProgress();
    EXPECT_NEAR(nets->transform().localScale().x, before, 1e-4f) << "a folding starts from the scale reached";
    // Folding runs at 2 per second, so after 0.1 s about 0.1 of the 0.3 is left and the animation
    // is still playing. The next 0.08 s carry it past the end at 0.15 s.
    world.AdvanceSeconds(0.1);
    EXPECT_TRUE(n->isAnimationHidePlaying);
    world.AdvanceSeconds(0.08);   // 0.3 / 2 per second = 0.15 s in all
    EXPECT_FALSE(n->isAnimationHidePlaying);
    EXPECT_FLOAT_EQ(nets->transform().localScale().x, 0.0f);
    // Folding squeezes the nets along x; y keeps its full scale.
    EXPECT_FLOAT_EQ(nets->transform().localScale().y, 1.0f);
    for (auto& g : low) EXPECT_FALSE(g->activeSelf());
    // A catch landed folds them; the next catch's first fraction unfolds them again.
    n->SetProgress(0.5f);
    EXPECT_TRUE(n->isVisible);
    // Unfolding from 0 takes a full second, so 1.1 s also shows that the scale stops at 1.
    world.AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(nets->transform().localScale().x, 1.0f);
    n->SetProgress(-1.0f);
    EXPECT_FALSE(n->isVisible);
}
