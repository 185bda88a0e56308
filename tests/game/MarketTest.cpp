/*
 * Plays a market clock and a shop panel through short sessions in a TestWorld and checks what the
 * player would see. The clock and the stocks share two saved integers: island_rc, the generation
 * of the goods, and island_tend, the end of the current period. A refresh raises the generation
 * first, and onTimerReset follows a frame later to bring the rows up to date. A trade passes from
 * a row to the gold, the hold and the stock, and then to the other rows. Clock, store and goods
 * must be in place before the component that reads them is started.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/Sounds.h"
#include "game/core/PlayersResources.h"
#include "game/economy/CargoResourceCounterIsland.h"
#include "game/economy/IslandCargoListTimer.h"
#include "game/economy/ShopInterface.h"
#include "game/economy/ShopListItem.h"
#include "game/environment/SoundsManager.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// 1,728,000,000 seconds, a whole number of days that still fits the 32-bit integer in which the
// store keeps the end time.
constexpr int64_t kDay = 20000LL * 86400;

// A market timer in the scene, made as a launch of the game would make it.
IslandCargoListTimer* Launch() { return GameObject::Create("Timer")->AddComponent<IslandCargoListTimer>(); }

TEST(MarketTimer, FirstLaunchRefreshesAtOnceAndAnnouncesOneFrameLater) {
    TestWorld world;
    int64_t now = kDay;
    Device::SetLocalClock([&] { return now; });
    std::vector<int32_t> announced;
    IslandCargoListTimer::onTimerReset().Subscribe([&](int32_t g) { announced.push_back(g); });
    Launch();
    EXPECT_EQ(world.store().GetInt("island_rc", 0), 1);
    // The saved end is one second short of the 600 the running clock starts from. A relaunch
    // counts from the saved end, so after 100 s it shows 599 - 100 = 499.
    EXPECT_EQ(world.store().GetInt("island_tend", 0), now + 599);
    EXPECT_FLOAT_EQ(IslandCargoListTimer::timeleft(), 600.0f);
    EXPECT_TRUE(announced.empty());   // never inside the frame that advanced the generation
    world.Advance(1);
    EXPECT_EQ(announced, std::vector<int32_t>{1});
    EXPECT_TRUE(Log::Contains("CargoList::onTimerReset event casted"));
}

TEST(MarketTimer, RelaunchCountsTheTimeTheGameWasClosed) {
    // After 10,800 s away the saved end is long past and brings a single refresh. With the clock a
    // day back, 599 + 86,400 s would remain, which is cut to 600 without a refresh.
    struct Case {
        const char* what;
        int64_t away;          // seconds after the last refresh
        int32_t generation;    // after the relaunch (the last refresh made it 1)
        float timeleft;
    } cases[] = {
        {"100 s later", 100, 1, 499.0f},
        {"3 hours later: one refresh however long the absence", 3 * 3600, 2, 600.0f},
        {"the clock set back a day: no longer than one period", -86400, 1, 600.0f},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that the first launch makes generation 1 again.
        TestWorld world;
        int64_t now = kDay;
        // The clock reads now by reference, so a later assignment to it moves the device's time.
        Device::SetLocalClock([&] { return now; });
        // Destroying the timer stands for closing the game: the saved values stay in the world's
        // store for the second launch to read.
        DestroyImmediate(&Launch()->gameObject());
        now = kDay + c.away;
        Launch();
        EXPECT_EQ(world.store().GetInt("island_rc", 0), c.generation) << c.what;
        EXPECT_FLOAT_EQ(IslandCargoListTimer::timeleft(), c.timeleft) << c.what;
    }
}

TEST(MarketTimer, RunsOnRealTimeAndResetTimerRefillsEveryStockNextFrame) {
    TestWorld world;
    int64_t now = kDay;
    Device::SetLocalClock([&] { return now; });
    Launch();
    CargoResource rum("rum");
    CargoResourceCounterIsland a("i2", ResourceInfo{&rum, 6, 40}), b("i3", ResourceInfo{&rum, 6, 25});
    a.SetValue(a.Value() - 30);   // the first read fills it to 40
    // 25 + 7 = 32 is above the full stock, so the refresh has to set the amount back to 25 and not
    // just top it up.
    b.SetValue(b.Value() + 7);
    Time::SetTimeScale(0.0f);     // paused: the market clock runs on
    world.AdvanceSeconds(10.0);
    // Ten real seconds off 600; the tolerance allows for time passing in whole frames.
    EXPECT_NEAR(IslandCargoListTimer::timeleft(), 590.0f, 0.05f);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(a.Value(), 10);
    IslandCargoListTimer::ResetTimer();
    EXPECT_TRUE(Log::Contains("CargoList::ResetTimer"));
    // ResetTimer leaves the generation alone; it moves on in the next frame.
    EXPECT_EQ(world.store().GetInt("island_rc", 0), 1);
    world.Advance(1);
    EXPECT_EQ(world.store().GetInt("island_rc", 0), 2);
    // Both stocks are full in the frame that moves the generation on, ahead of the announcement,
    // which comes a frame later.
    EXPECT_EQ(a.Value(), 40);
    EXPECT_EQ(b.Value(), 25);
}

// One market panel with its row template, the player's gold and three kinds on sale.
struct MarketFixture : ::testing::Test {
    CargoResource rum{"rum"}, silk{"silk"}, tea{"tea"};   // run assets: they outlive the scene
    CargoResourceList goods;
    TestWorld world;
    // The children are built first, so that the row's callback can hand their pointers to the row.
    // The callback holds references to locals, so it may not be kept beyond the template's run.
    Template row{"Row", [](GameObject& root) {
        Button* buy = GameObject::Create("Buy", &root.transform())->AddComponent<Button>();
        Button* sell = GameObject::Create("Sell", &root.transform())->AddComponent<Button>();
        Text* stock = GameObject::Create("Stock", &root.transform())->AddComponent<Text>();
        Text* pBuy = GameObject::Create("PriceBuy", &root.transform())->AddComponent<Text>();
        Text* pSell = GameObject::Create("PriceSell", &root.transform())->AddComponent<Text>();
        root.AddComponent<ShopListItem>([&](ShopListItem& r) {
            r.btnBuy = buy;
            r.btnSell = sell;
            r.storageValue = stock;
            r.costBuy = pBuy;
            r.costSell = pSell;
            r.clipBuy = Sounds::Click();
            r.clipSell = Sounds::Click();
        });
    }};
    ShopInterface* shop = nullptr;
    AudioSource* sound = nullptr;

    // Audio and panel are made inactive and switched on last: the panel builds its rows on
    // activation and needs goods, generation and gold by then.
    void SetUp() override {
        // Resource, price, full stock. Silk has a full stock of 0, so its row stays without goods.
        goods.resources = {{&rum, 6, 3}, {&silk, 20, 0}, {&tea, 10, 5}};
        GameObject* audio = GameObject::CreateInactive("Audio");
        sound = audio->AddComponent<AudioSource>();
        audio->AddComponent<SoundsManager>([&](SoundsManager& m) { m.interface_sounds = sound; });
        audio->SetActive(true);
        GameObject* panel = GameObject::CreateInactive("Market");
        shop = panel->AddComponent<ShopInterface>([&](ShopInterface& s) { s.itemTemplate = &row; });
        shop->UpdateResourcesList(&goods, [](const ResourceInfo& info) {
            return std::make_unique<CargoResourceCounterIsland>("i2", info);
        });
        world.store().SetInt("island_rc", 1);   // the market has refreshed once
        // 16 gold pays for one rum at 6 or one tea at 10.
        PlayersResources::gold().SetValue(16);
        panel->SetActive(true);
    }
    // Looks the row up afresh on each call, because an activation of the panel replaces the rows.
    ShopListItem* Row(int i) { return shop->items[static_cast<size_t>(i)].get(); }
    bool BuyOn(int i) { return Row(i)->btnBuy->interactable; }
    bool SellOn(int i) { return Row(i)->btnSell->interactable; }
};

TEST_F(MarketFixture, RowsShowPricesStockAndWhatCanBeTraded) {
    ASSERT_EQ(shop->items.size(), 3u);
    EXPECT_EQ(Row(0)->costBuy->text, "6");
    EXPECT_EQ(Row(0)->costSell->text, "4");
    EXPECT_EQ(Row(0)->storageValue->text, "3");
    EXPECT_TRUE(BuyOn(0));
    EXPECT_FALSE(BuyOn(1));    // stock 0, whatever the gold
    EXPECT_TRUE(BuyOn(2));     // 16 gold, 10 each
    EXPECT_FALSE(SellOn(0));   // nothing in the hold
}

TEST_F(MarketFixture, BuyAndSellOneUnitAgainstGoldAndStock) {
    EXPECT_TRUE(BuyOn(2));
    // 12 gold still pays for a tea at 10. After the rum at 6 the remaining 6 do not, so the tea
    // row must switch its buy button off.
    PlayersResources::gold().SetValue(12);
    Row(0)->btnBuy->Click();                 // 12 - 6
    EXPECT_EQ(PlayersResources::gold().value(), 6);
    EXPECT_EQ(rum.count(), 1);
    EXPECT_EQ(Row(0)->itemsCount(), 2);
    EXPECT_FALSE(BuyOn(2));                  // a trade in one row refreshes every row
    EXPECT_TRUE(SellOn(0));
    Row(0)->btnBuy->Click();                 // exactly the price: succeeds and leaves 0
    EXPECT_EQ(PlayersResources::gold().value(), 0);
    // One rum is still in stock, so it is the lack of gold that blocks this.
    EXPECT_FALSE(BuyOn(0));
    // Calls the row directly, past the button's state, to test the check inside Buy.
    Row(0)->Buy();                           // a press without the gold changes nothing
    EXPECT_EQ(rum.count(), 2);
    for (int i = 0; i < 2; ++i) Row(0)->btnSell->Click();   // 4 gold each, the stock back at 3
    EXPECT_EQ(PlayersResources::gold().value(), 8);
    EXPECT_EQ(Row(0)->itemsCount(), 3);
    // Both rums were sold, so one is put in the hold without a purchase. Selling it lifts the
    // stock from 3 to 4 and the gold from 8 to 12.
    rum.SetCount(1);
    Row(0)->Sell();
    EXPECT_EQ(Row(0)->itemsCount(), 4);      // selling has no upper bound until the next refresh
    EXPECT_EQ(Row(0)->storageValue->text, "4");
    int changes = 0;
    // Subscribed this late so that the count covers the last, empty sale alone.
    Row(0)->onStateChanged.Subscribe([&](CargoResource*) { ++changes; });
    Row(0)->Sell();                          // nothing to sell: no change, still announced
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayersResources::gold().value(), 12);
}

TEST_F(MarketFixture, AnEmptyStockSellsNothingEvenToADirectPress) {
    // Far more than the price of 20, so that the empty stock is the reason for refusing.
    PlayersResources::gold().SetValue(1000);
    Row(1)->Buy();
    EXPECT_EQ(silk.count(), 0);
    EXPECT_EQ(Row(1)->itemsCount(), 0);
    EXPECT_EQ(PlayersResources::gold().value(), 1000);
}

TEST_F(MarketFixture, TradesWithinASecondSoundOnce) {
    PlayersResources::gold().SetValue(100);
    Row(0)->Buy();
    Row(0)->Sell();
    EXPECT_EQ(sound->voiceCount(), 1u);
    // Lifts the wait that the first sound started, so that the next trade sounds at once.
    Row(0)->ClearTradeSoundTimer();
    Row(0)->Buy();
    EXPECT_EQ(sound->voiceCount(), 2u);
    world.AdvanceSeconds(1.1);
    Row(0)->Buy();   // a second later it sounds again
    // A sound sets tradeSoundTimer to one second from now. Had this trade stayed silent, the timer
    // would lie about 0.1 s in the past, outside these bounds.
    EXPECT_LT(Row(0)->tradeSoundTimer, Time::realtimeSinceStartup() + 1.01f);
    EXPECT_GT(Row(0)->tradeSoundTimer, Time::realtimeSinceStartup() + 0.99f);
}

TEST_F(MarketFixture, RestockRefillsTheRowsAndEachActivationRebuildsThem) {
    GameObject* timer = GameObject::Create("Timer");
    Device::SetLocalClock([] { return kDay; });
    // A saved end 300 s ahead must be in place before the timer starts; without it the launch
    // would refresh at once and raise the generation too early.
    world.store().SetInt("island_tend", static_cast<int32_t>(kDay + 300));
    timer->AddComponent<IslandCargoListTimer>();
    PlayersResources::gold().SetValue(100);
    // Three rums cost 18 of the 100 gold and use up the stock, so it is the stock that blocks the
    // next purchase.
    for (int i = 0; i < 3; ++i) Row(0)->Buy();
    EXPECT_FALSE(BuyOn(0));
    IslandCargoListTimer::ResetTimer();
    // The first frame moves the generation from 1 to 2, the second announces it and updates the
    // rows.
    world.Advance(2);
    EXPECT_TRUE(Log::Contains("OnCargoTimerReset::2"));
    EXPECT_EQ(Row(0)->storageValue->text, "3");
    EXPECT_TRUE(BuyOn(0));
    ShopListItem* before = Row(0);
    shop->gameObject().SetActive(false);
    shop->gameObject().SetActive(true);
    // One frame lets the rows of the previous activation go before the children are counted.
    world.Advance(1);
    EXPECT_EQ(shop->items.size(), 3u);
    EXPECT_NE(Row(0), before);
    EXPECT_EQ(shop->gameObject().transform().childCount(), 3);   // the old rows are gone
}

}  // namespace
}  // namespace gw
