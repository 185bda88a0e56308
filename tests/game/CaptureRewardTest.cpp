// Capture rewards as the sea scene builds them: stars, the beaten faction's flag and the
// draw level follow whether the island was its faction's last and its skill; draws of the
// same kind merge into one line; the reward pays once, or twice over; the all-islands reward
// is offered once ever.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/islands/IslandCaptureRewardTrigger.h"
#include "game/islands/IslandCaptureRewardWindow.h"
#include "game/rewards/RewardsStars.h"
#include "game/templates/RewardTemplates.h"
#include "game/ui/PopupWindow.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {

using testing::MakeHub;
using testing::MakeIsland;
using testing::NewFaction;

struct CaptureReward : ::testing::Test {
    TestWorld world{4};
    std::unique_ptr<Faction> player = NewFaction(1), crown = NewFaction(11), league = NewFaction(22);
    CargoResource rum{"rum"}, fish{"fish"};
    // Every draw picks both candidates: gold and rum, with amounts fixed by the level (the upper
    // bound is excluded): 10 gold and 4 rum at level 0, 160 and 4 at level 15. Fish only by name.
    CargoDropCalculator table;
    CaptureRewardParts p;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        rum.icon = "icon_rum";
        fish.icon = "icon_fish";
        table.maxLevel = 15;
        table.minCount = table.maxCount = 2;
        table.gold = {nullptr, 1.0f, 1.0f, 10, 11, 160, 161};
        table.resources = {{&rum, 1.0f, 1.0f, 4, 5, 4, 5}};
        MakeHub(player.get());
        p = RewardTemplates::BuildCaptureRewards();
        p.island->dropCalculator = &table;
        p.allIslands->dropCalculator = &table;
        world.Advance(1);
    }
    IslandCapturable* Island(const std::string& id, Faction* f, int skill) {
        IslandCapturable* i = MakeIsland(id, f, Vector3(static_cast<float>(id.size()) * 300.0f, 0, 0));
        i->shipsSkill = skill;
        return i;
    }
    void Close(PopupWindow* w) {
        if (w->IsOpen()) w->HideWindow();
        world.AdvanceSeconds(0.5);
    }
    static int Lit(RewardsStars* s) {
        int n = 0;
        for (const StarPairs& pair : s->stars) n += pair.active->activeSelf() && !pair.inactive->activeSelf() ? 1 : 0;
        return s->gameObject().activeSelf() ? n : -1;
    }
    std::vector<std::pair<std::string, int>> Lines(IslandCaptureRewardWindow* w) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& l : w->itemsList) out.emplace_back(l->shownIcon, l->shownAmount);
        return out;
    }
};

TEST_F(CaptureReward, StarsFlagAndDrawLevelFollowTheLastIslandAndTheSkill) {
    IslandCapturable* crown1 = Island("c1", crown.get(), 5);
    IslandCapturable* crown2 = Island("c22", crown.get(), 5);
    IslandCapturable* league1 = Island("l333", league.get(), 0);
    PlayersFlagPreviewImages* flag = p.island->flag.get();
    ASSERT_NE(flag, nullptr);
    struct Case {
        IslandCapturable* island;
        int stars;
        bool flagShown;
        int goldPerDraw;   // the draw's level shows in its gold
    } cases[] = {
        {crown1, 2, false, 60},   // skill 5, and the crown still holds another island
        {league1, 3, true, 160},  // the league's last island: its flag, three stars, level 15, whatever its skill
        {crown2, 3, true, 160},   // now the crown's last too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island->id);
        c.island->SetCaptured();
        world.Advance(1);
        ASSERT_TRUE(p.islandWindow.popup->IsOpen());
        EXPECT_EQ(Lit(p.island->stars.get()), c.stars);
        EXPECT_EQ(flag->gameObject().activeSelf(), c.flagShown);
        if (c.flagShown) {
            EXPECT_EQ(flag->flagBase->color, c.island->faction->GetBaseColor()) << "the beaten faction's flag";
        }
        // Three draws: the gold first, then one line of rum (3 × 4 merged).
        EXPECT_EQ(Lines(p.island), (std::vector<std::pair<std::string, int>>{{"icon_gold", 3 * c.goldPerDraw}, {"icon_rum", 12}}));
        Close(p.islandWindow.popup);
    }
    EXPECT_EQ(PlayersResources::gold().value(), 0) << "closing the window pays nothing";
}

TEST_F(CaptureReward, PaysOnceOrTwiceOverWithTheKindsInTextOrder) {
    IslandCapturable* crown1 = Island("c1", crown.get(), 0);
    Island("c22", crown.get(), 0);
    table.resources = {{&rum, 1.0f, 1.0f, 4, 5, 4, 5}, {&fish, 1.0f, 1.0f, 2, 3, 2, 3}};
    table.minCount = table.maxCount = 3;
    for (int k : {1, 2}) {
        SCOPED_TRACE("multiplier " + std::to_string(k));
        PlayersResources::gold().SetValue(0);
        rum.SetCount(0);
        fish.SetCount(0);
        p.island->ShowReward(crown1->shipsSkill, nullptr, 1);
        world.Advance(1);
        EXPECT_EQ(Lines(p.island), (std::vector<std::pair<std::string, int>>{{"icon_gold", 30}, {"icon_fish", 6}, {"icon_rum", 12}}));
        if (k == 1) p.island->RecieveReward(1);
        else p.island->RecieveRewardX2();
        p.island->RecieveReward(k);   // a second press while the window closes
        EXPECT_EQ(PlayersResources::gold().value(), 30 * k);
        EXPECT_EQ(rum.count(), 12 * k);
        EXPECT_EQ(fish.count(), 6 * k);
        world.AdvanceSeconds(0.5);
        EXPECT_FALSE(p.islandWindow.popup->IsOpen());
    }
}

TEST_F(CaptureReward, TheAllIslandsRewardComesOnceEver) {
    IslandCapturable* a = Island("c1", crown.get(), 3);
    IslandCapturable* b = Island("l22", league.get(), 3);
    a->SetCaptured();
    world.Advance(1);
    Close(p.islandWindow.popup);   // its closing asks, and one island is still the league's
    EXPECT_FALSE(p.allIslandsWindow.popup->IsOpen());
    EXPECT_EQ(world.store().GetInt("rewarded_allislands", 0), 0);
    b->SetCaptured();
    world.Advance(1);
    Close(p.islandWindow.popup);
    ASSERT_TRUE(p.allIslandsWindow.popup->IsOpen()) << "the last island's reward closed: every island is held";
    EXPECT_EQ(world.store().GetInt("rewarded_allislands", 0), 0) << "given once it is paid";
    EXPECT_EQ(Lit(p.allIslands->stars.get()), 3);
    EXPECT_EQ(Lines(p.allIslands), (std::vector<std::pair<std::string, int>>{{"icon_gold", 3 * 160 * 5}, {"icon_rum", 3 * 4 * 5}}));
    p.allIslands->RecieveReward(1);
    world.AdvanceSeconds(0.5);
    EXPECT_EQ(PlayersResources::gold().value(), 2400);
    EXPECT_EQ(world.store().GetInt("rewarded_allislands", 0), 1);
    p.trigger->CheckAllIslandsCaptured();   // again, with the reward stored as offered
    world.Advance(1);
    EXPECT_FALSE(p.allIslandsWindow.popup->IsOpen());
}

// A reward is owed from the capture (stored in the capture's own write) until it is paid:
// a run that ends with the window open offers it again at the next start, once.
TEST_F(CaptureReward, AnUnpaidRewardIsOfferedAgainAtTheNextStart) {
    IslandCapturable* a = Island("c1", crown.get(), 3);
    Island("c22", crown.get(), 3);
    const int batches = world.store().batches;
    a->SetCaptured();
    EXPECT_EQ(world.store().batches, batches + 1) << "the capture and the reward it is owed are one write";
    EXPECT_EQ(world.store().GetString(IslandCaptureRewardTrigger::kPendingKey, ""), "c1");
    world.Advance(1);
    ASSERT_TRUE(p.islandWindow.popup->IsOpen());
    // The next start (a new sea scene's reward windows) offers it again.
    CaptureRewardParts again = RewardTemplates::BuildCaptureRewards();
    again.island->dropCalculator = &table;
    world.Advance(2);
    ASSERT_TRUE(again.islandWindow.popup->IsOpen());
    EXPECT_EQ(Lines(again.island), (std::vector<std::pair<std::string, int>>{{"icon_gold", 3 * 40}, {"icon_rum", 3 * 4}}));
    const int paidBatches = world.store().batches;
    again.island->RecieveReward(1);
    EXPECT_EQ(world.store().batches, paidBatches + 1) << "the reward and its bookkeeping are one write";
    EXPECT_EQ(world.store().GetString(IslandCaptureRewardTrigger::kPendingKey, "-"), "");
    EXPECT_EQ(PlayersResources::gold().value(), 120);
    // Paid: a later start offers nothing.
    CaptureRewardParts third = RewardTemplates::BuildCaptureRewards();
    world.Advance(2);
    EXPECT_FALSE(third.islandWindow.popup->IsOpen());
}

}  // namespace
}  // namespace gw
