// The daily reward as the sea scene builds it (its windows, lamps, cards and HUD button),
// on an injected wall clock: the offer at the start, the thirty-day cycle counted by
// openings, the last entry paying the whole list, the bonus days and the countdown.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/economy/CargoResource.h"
#include "game/rewards/DailyRewardBulb.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/rewards/DailyRewardTrigger.h"
#include "game/rewards/DailyRewardWindow.h"
#include "game/templates/AdsTemplates.h"
#include "game/templates/RewardTemplates.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr int64_t kDay = 86400;

// p holds the built windows, button and trigger, and now is the wall clock they see. The tests
// advance only the world and leave now where it is, so the 31 openings of the cycle test all
// happen at one wall-clock moment: openings are counted, not dates.
struct DailyReward : ::testing::Test {
    TestWorld world{3};
    // In seconds, 1728036000, which still fits the 32-bit int under which the due moment is
    // stored.
    int64_t now = 20000 * kDay + 10 * 3600;   // 10:00 on some day
    RewardParts p;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        // Reads now afresh at each call through this, so the clock is valid only while the fixture
        // lives.
        Device::SetLocalClock([this] { return now; });
    }
    // Separate from SetUp so that a test can first put dailyCount or dailyTimer into the store and
    // have the parts start from them.
    void Build() {
        Canvas* hud = UiFactory::MakeCanvas("HUD");
        p = RewardTemplates::Build(&hud->transform());
        world.Advance(2);
    }
    PopupWindow* window() { return p.dailyWindow.popup; }
    // -1 tells a key that was never stored from a stored 0, which is what a completed cycle leaves
    // in dailyCount.
    int Stored(const char* key) { return world.store().GetInt(key, -1); }
    // One opening of the window, its reward taken, and the window closed.
    void OpenTakeAndClose() {
        window()->ShowIfHidden();
        world.Advance(1);
        p.daily->RecieveReward(1);
        window()->HideWindow();
        world.AdvanceSeconds(0.4);
        // An ASSERT here ends only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_FALSE(window()->IsOpen());
    }
    int LampsLit() {
        int n = 0;
        for (const auto& b : p.daily->bulbs) n += b->isOn() ? 1 : 0;
        return n;
    }
    // Every entry of the list once, gold and kinds apart.
    int64_t ListGold() {
        int64_t g = 0;
        for (const Reward& r : p.daily->rewards) g += r.resource ? 0 : r.amount;
        return g;
    }
};

TEST_F(DailyReward, FirstLaunchOffersItAtOnceAndTheDayCountsOnceItIsPaid) {
    Build();
    EXPECT_FALSE(window()->IsOpen());
    world.AdvanceSeconds(1.6);   // the start delay
    ASSERT_TRUE(window()->IsOpen()) << "a due moment of 0 offers the reward after the start delay";
    EXPECT_FALSE(p.dailyTrigger->enabled()) << "one check per scene";
    // Nothing is stored by the offer: a run that ends now offers the same day again.
    EXPECT_EQ(Stored("dailyTimer"), -1);
    EXPECT_EQ(Stored("dailyCount"), -1);
    EXPECT_EQ(p.daily->items[0]->state(), DailyRewardItem::STATE_CURRENT);
    EXPECT_EQ(p.daily->items[1]->state(), DailyRewardItem::STATE_FUTURE);
    EXPECT_EQ(LampsLit(), 1);

    window()->HideWindow();   // closed without a press
    world.AdvanceSeconds(0.5);
    EXPECT_EQ(PlayersResources::gold().value(), 0);
    EXPECT_EQ(Stored("dailyCount"), -1) << "an untaken day is still owed";
    EXPECT_TRUE(p.dailyButton->button->interactable);

    // Taken: the reward, the next due moment and the day count in one write.
    window()->ShowIfHidden();
    world.Advance(1);
    const int batches = world.store().batches;
    p.takeButton->Click();
    EXPECT_EQ(world.store().batches, batches + 1);
    EXPECT_EQ(PlayersResources::gold().value(), p.daily->rewards[0].amount);
    // Twelve hours from the taking, not the next midnight: taken at 10:00, due again at 22:00 the
    // same day.
    EXPECT_EQ(Stored("dailyTimer"), now + 43200);
    EXPECT_EQ(Stored("dailyCount"), 1);
    world.Advance(1);
    // The button follows the due moment at once: disabled, twelve hours to go.
    EXPECT_FALSE(p.dailyButton->button->interactable);
    EXPECT_EQ(p.dailyButton->textTimer->text, "12:00");
}

TEST_F(DailyReward, TheCycleCountsTakenDaysWithItsBonusDays) {
    Build();
    // With nothing stored the reward is due, and the trigger would open the window by itself after
    // its start delay, in the middle of the counted openings.
    p.dailyTrigger->SetEnabled(false);
    int prepared = 0, d15 = 0, d30 = 0;
    p.daily->onRewardDPrepare.Subscribe([&] { ++prepared; });
    p.daily->onRewardD15.Subscribe([&] { ++d15; });
    p.daily->onRewardD30.Subscribe([&] { ++d30; });
    const int n = static_cast<int>(p.daily->rewards.size());
    ASSERT_EQ(n, 7);
    for (int opening = 0; opening < 31; ++opening) {
        const int before = Stored("dailyCount") < 0 ? 0 : Stored("dailyCount");
        OpenTakeAndClose();
        const int after = (before + 1) % 30;
        SCOPED_TRACE("opening with count " + std::to_string(before));
        // The 7 entries do not divide the 30 days: count 29 shows entry 1 (29 % 7), and the next
        // opening, with count 0, goes back to entry 0 in the middle of the list.
        EXPECT_EQ(p.daily->currentRewardIndex, before % n);
        EXPECT_EQ(Stored("dailyCount"), after);
        EXPECT_EQ(LampsLit(), after == 0 ? 30 : after) << "a completed cycle lights every lamp";
        EXPECT_EQ(p.daily->iconD15->activeSelf(), before < 15);
        if (after == 15 || after == 0) {
            // Only 0.4 s have passed since the reward was taken. At opening 14 no bonus has come
            // yet; at opening 29 the sum is 1 from the 15th day, and the second bonus is still to
            // come.
            EXPECT_EQ(d15 + d30, opening == 14 ? 0 : 1) << "the bonus waits 2.5 s";
            world.AdvanceSeconds(2.5);
            EXPECT_TRUE(p.dailyBonus.popup->IsOpen());
            EXPECT_EQ(p.daily->currentDRewardMultiplier, after == 15 ? 1 : 2);
            const int32_t gold = PlayersResources::gold().value();
            p.dailyBonus.popup->HideWindow();
            world.AdvanceSeconds(0.4);
            EXPECT_EQ(PlayersResources::gold().value(), gold) << "closing the bonus without a press pays nothing";
        }
    }
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(d15, 1);
    EXPECT_EQ(d30, 1);
    EXPECT_EQ(p.daily->currentRewardIndex, 0) << "the 31st opening starts the cycle again";
}

TEST_F(DailyReward, TheLastEntryPaysTheWholeListOnceWhateverThePresses) {
    Build();
    p.dailyTrigger->SetEnabled(false);
    for (int multiplier : {1, 2}) {
        SCOPED_TRACE("multiplier " + std::to_string(multiplier));
        PlayersResources::gold().SetValue(0);
        for (const Reward& r : p.daily->rewards)
            if (r.resource) r.resource->SetCount(0);
        // 6 % 7 picks the last entry. The count is set in each round because taking the reward
        // moves it on to 7; gold and goods are emptied above so that each round can compare exact
        // amounts.
        p.daily->daysCount.SetValue(6);
        window()->Show();
        world.Advance(1);
        ASSERT_EQ(p.daily->currentRewardIndex, 6);
        EXPECT_EQ(p.daily->items[5]->state(), DailyRewardItem::STATE_RECIEVED);
        p.daily->RecieveReward(multiplier);
        p.daily->RecieveReward(multiplier);   // a second press while the window closes pays nothing
        EXPECT_EQ(PlayersResources::gold().value(), multiplier * ListGold());
        for (const Reward& r : p.daily->rewards)
            if (r.resource) {
                // Holds only while no resource occurs twice in the list: the last entry pays all
                // entries together, so two entries of the same goods would add up to more than
                // either amount.
                EXPECT_EQ(r.resource->count(), multiplier * r.amount) << r.resource->id;
            }
        world.AdvanceSeconds(1.4);
        EXPECT_TRUE(window()->IsOpen());
        world.AdvanceSeconds(0.5);
        EXPECT_FALSE(window()->IsOpen()) << "the window closes 1.5 s after the reward is taken";
    }
}

TEST_F(DailyReward, MissedDaysResetNothingAndTheBonusPaysOnce) {
    // Fourteen days taken, so the 15th is on offer: 14 % 7 is entry 0, and its lamp is lit along
    // with the fourteen before it.
    world.store().SetInt("dailyCount", 14);
    world.store().SetInt("dailyTimer", static_cast<int>(now - 10 * kDay));   // ten days without play
    Build();
    world.AdvanceSeconds(1.6);
    ASSERT_TRUE(window()->IsOpen());
    EXPECT_EQ(p.daily->currentRewardIndex, 0) << "count 14 of 7 entries";
    EXPECT_EQ(LampsLit(), 15);
    p.takeButton->Click();
    EXPECT_EQ(Stored("dailyCount"), 15);
    const int32_t day = PlayersResources::gold().value();
    world.AdvanceSeconds(2.6);   // the bonus comes 2.5 s after the day is taken
    ASSERT_TRUE(p.dailyBonus.popup->IsOpen());
    p.bonusTakeButton->Click();
    p.bonusTakeButton->Click();
    EXPECT_EQ(PlayersResources::gold().value(), day + ListGold()) << "the bonus of the 15th day: the list once, paid once";
}

TEST_F(DailyReward, TheButtonCountsDownAndEnablesItselfWhenDue) {
    world.store().SetInt("dailyTimer", static_cast<int>(now + 3));
    Build();
    p.dailyTrigger->SetEnabled(false);
    DailyRewardButton* b = p.dailyButton;
    EXPECT_FALSE(b->button->interactable);
    EXPECT_TRUE(b->textTimer->gameObject().activeSelf());
    // The text is hours and minutes for a long wait (43200 s reads 12:00) and minutes and seconds
    // for a short one (3 s reads 00:03).
    EXPECT_EQ(b->textTimer->text, "00:03");
    world.AdvanceSeconds(1.45);
    EXPECT_EQ(b->textTimer->text, "00:02");
    // This makes 2.95 s, still short of the 3 s; the next 0.1 s passes them. Build's own two
    // frames come on top, so a longer Build would upset the check.
    world.AdvanceSeconds(1.5);
    EXPECT_FALSE(b->button->interactable);
    world.AdvanceSeconds(0.1);
    EXPECT_TRUE(b->button->interactable);
    EXPECT_FALSE(b->textTimer->gameObject().activeSelf());
    b->button->Click();
    world.Advance(1);
    EXPECT_TRUE(window()->IsOpen());
}

TEST_F(DailyReward, AnAdvertisementWatchedToTheEndPaysTwiceAndOnlyOnce) {
    AdsTemplates::Build();   // the advertisement host with its offline sponsored card
    Build();
    p.dailyTrigger->SetEnabled(false);
    window()->Show();
    world.AdvanceSeconds(0.6);
    p.takeX2Button->Click();
    EXPECT_EQ(PlayersResources::gold().value(), 0) << "nothing before the advertisement has run";
    world.AdvanceSeconds(12.0);
    EXPECT_EQ(PlayersResources::gold().value(), 2 * p.daily->rewards[0].amount);
    EXPECT_FALSE(p.takeButton->interactable) << "taken: both ways grey out";
    EXPECT_FALSE(p.takeX2Button->interactable);
    // Click is called on a button already greyed out, and the gold must stay at double the first
    // entry, not triple.
    p.takeButton->Click();
    EXPECT_EQ(PlayersResources::gold().value(), 2 * p.daily->rewards[0].amount);
}

}  // namespace
}  // namespace gw
