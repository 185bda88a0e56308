// The prize wheel as the sea scene builds it: the prize drawn by weight whatever the wheel's
// angle, the wheel coming to rest on the drawn segment, the prize paid once (also when the
// window is closed on the way), the pointer over its pegs and the daily countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/economy/CargoKinds.h"
#include "game/rewards/RewardsContent.h"
#include "game/rewards/RouletteBoard.h"
#include "game/rewards/RouletteTrigger.h"
#include "game/templates/RewardTemplates.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr int64_t kDay = 86400;

struct Roulette : ::testing::Test {
    TestWorld world{3};
    int64_t now = 20000 * kDay + 23 * 3600;   // 23:00
    RewardParts p;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        Device::SetLocalClock([this] { return now; });
        world.store().SetInt("dailyTimer", 2147483647);   // no daily offer over the wheel
        Canvas* hud = UiFactory::MakeCanvas("HUD");
        p = RewardTemplates::Build(&hud->transform());
        world.Advance(2);
    }
    RouletteBoard* board() { return p.roulette; }
    void Open() {
        p.rouletteWindow.popup->ShowIfHidden();
        world.AdvanceSeconds(0.6);
    }
    float DiscTurn() { return board()->bg->transform().localEulerAngles().z; }
    float Pointer() { return Mathf::DeltaAngle(0.0f, board()->arrow->transform().localEulerAngles().z); }
    // What the player holds of one prize's kind.
    int64_t Holding(const ResourceReward& r) { return r.resource ? r.resource->count() : PlayersResources::gold().value(); }
    // Spin from the disc's present turn, hold for `hold` seconds, stop and wait for the end.
    struct Result {
        int32_t target;
        float restAngle;   // the wheel's angle when it stopped
        bool finished;
    };
    Result SpinAndStop(double hold) {
        bool finished = false;
        EventToken t = board()->onFinished.Subscribe([&] { finished = true; });
        p.spinButton->Click();
        world.AdvanceSeconds(hold);
        p.stopButton->Click();
        float rest = 0.0f;
        for (int frame = 0; frame < 60 * 60 && !finished; ++frame) {
            world.Advance(1);
            if (board()->speed() == 0.0f && board()->target() >= 0 && rest == 0.0f) rest = board()->angle();
        }
        board()->onFinished.Unsubscribe(t);
        return {board()->target(), rest, finished};
    }
};

TEST_F(Roulette, DrawsByWeightWithTheJackpotFirstAndRoundingToTheFirstPrize) {
    Open();   // the wheel makes its segments when it is first shown
    RouletteBoard* b = board();
    ASSERT_EQ(b->SegmentsCount(), 10);
    ASSERT_EQ(b->segments.size(), 10u);
    const float j = b->probJackPot;
    const float s1 = b->resourceRewards[0].probSumm, s2 = b->resourceRewards[1].probSumm;
    struct Case {
        float r;
        int32_t segment;
    } cases[] = {{0.0f, 0}, {j * 0.99f, 0}, {j, 1}, {s1, 1}, {s1 + 1e-4f, 2}, {s2, 2}, {b->maxRewardProb, 9},
                 {b->maxRewardProb * 1.01f, 1}};
    for (const Case& c : cases) EXPECT_EQ(b->PrizeFor(c.r), c.segment) << "r = " << c.r;
    // A weight of 0 is never drawn unless the draw falls exactly on its running total.
    b->resourceRewards[1].prob = 0.0f;
    b->resourceRewards[1].probSumm = s1;
    EXPECT_EQ(b->PrizeFor(s1 + 1e-4f), 3);
    EXPECT_EQ(b->PrizeFor(s1), 1);
    b->resourceRewards[1].probSumm = s2;

    // Nine prizes of weight 1 and the jackpot's 0.1: the jackpot 1 in 91, each prize 10 in 91.
    for (ResourceReward& r : b->resourceRewards) r.prob = 1.0f;
    float total = j;
    for (ResourceReward& r : b->resourceRewards) r.probSumm = total += 1.0f;
    b->maxRewardProb = total;
    int counts[10] = {};
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[b->DrawPrize()];
    EXPECT_NEAR(counts[0] / static_cast<double>(n), 0.1 / 9.1, 0.003);
    for (int k = 1; k < 10; ++k) EXPECT_NEAR(counts[k] / static_cast<double>(n), 1.0 / 9.1, 0.01) << "prize " << k;
}

TEST_F(Roulette, RestsOnTheDrawnSegmentAndTheDrawIgnoresTheWheel) {
    // Each seed twice: from another disc turn and with another hold before the stop. The draw
    // is the same, the wheel rests within half a segment of it, and it is paid exactly once.
    for (uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        int32_t first = -1;
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " run " + std::to_string(run));
            world.store().SetInt("rouletteTime", 0);
            p.rouletteTrigger->readyTime.SetValue(0);
            Open();
            const float startTurn = run == 0 ? 17.0f * static_cast<float>(seed) : 311.0f - 5.0f * static_cast<float>(seed);
            board()->bg->transform().SetLocalRotation(Quat::Euler(0, 0, startTurn));
            const double hold = run == 0 ? 0.4 + 0.37 * static_cast<double>(seed % 5) : 2.9 - 0.21 * static_cast<double>(seed % 7);
            // The draw happens at the stop; seed the generator just before it.
            EventToken t = board()->onFinishing.Subscribe([seed] { Random::InitState(seed); });
            std::vector<int64_t> before;
            for (const ResourceReward& r : board()->resourceRewards) before.push_back(Holding(r));
            Result res = SpinAndStop(hold);
            board()->onFinishing.Unsubscribe(t);
            ASSERT_TRUE(res.finished);
            if (run == 0) first = res.target;
            EXPECT_EQ(res.target, first) << "the prize does not depend on where the wheel stood";
            const float off = Mathf::DeltaAngle(res.restAngle, RouletteBoard::SegmentAngle(res.target, 10));
            EXPECT_LE(std::fabs(off), 18.0f) << "rests on its segment";
            for (size_t k = 0; k < board()->resourceRewards.size(); ++k) {
                const ResourceReward& r = board()->resourceRewards[k];
                int64_t paid = Holding(r) - before[k];
                // Two prizes of the same kind both see the payment; count what this target pays into it.
                int64_t expected = 0;
                if (res.target >= 1) {
                    const ResourceReward& won = board()->resourceRewards[static_cast<size_t>(res.target - 1)];
                    if (won.resource == r.resource) expected = won.amount;
                } else {
                    for (const Reward& j : RewardsContent::Get().jackpot)
                        if (j.resource == r.resource) expected = j.amount;
                }
                EXPECT_EQ(paid, expected) << "holding of prize " << k + 1;
            }
            EXPECT_FALSE(p.rouletteTrigger->IsReady()) << "the spin is spent";
            EXPECT_FALSE(p.spinButton->interactable);
            p.rouletteWindow.popup->HideWindow();
            world.AdvanceSeconds(0.4);
        }
    }
}

TEST_F(Roulette, ThePrizeIsPaidAsItIsDrawnAndNothingBefore) {
    PlayersResources::gold().SetValue(0);
    int64_t heldBefore = 0;
    auto total = [&] {
        int64_t t = PlayersResources::gold().value();
        for (CargoResource* r : CargoKinds::All()) t += r->count();
        return t;
    };
    // Closed at full speed: nothing drawn, nothing paid, the spin not spent.
    Open();
    p.spinButton->Click();
    world.AdvanceSeconds(3.0);
    p.rouletteWindow.popup->HideWindow();
    world.AdvanceSeconds(0.4);
    EXPECT_EQ(total(), heldBefore);
    EXPECT_TRUE(p.rouletteTrigger->IsReady());
    // Stopped: the spin is spent and the prize paid in one write, before the wheel rests;
    // closing the window while it brakes pays nothing more.
    Open();
    p.spinButton->Click();
    world.AdvanceSeconds(4.0);   // full speed after about 3.2 s
    const int batches = world.store().batches;
    p.stopButton->Click();
    world.AdvanceSeconds(1.0);
    EXPECT_GT(board()->speed(), 0.0f) << "still braking";
    EXPECT_GT(total(), heldBefore);
    EXPECT_FALSE(p.rouletteTrigger->IsReady());
    EXPECT_EQ(world.store().batches, batches + 1) << "the spin and its prize are one write";
    const int64_t paid = total();
    p.rouletteWindow.popup->HideWindow();
    world.AdvanceSeconds(0.4);
    Open();
    world.AdvanceSeconds(8.0);
    EXPECT_EQ(total(), paid);
    EXPECT_FALSE(p.rouletteTrigger->IsReady());
}

TEST_F(Roulette, ThePointerRidesThePegsAndClicksOncePerSegment) {
    Open();
    RouletteBoard* b = board();
    struct Case {
        float angle;
        float pointer;
    } cases[] = {
        {-300.0f, 50.0f}, {-10.0f, 50.0f}, {10.0f, 50.0f},   // before the first peg the pointer stays up
        {18.0f + 36.0f * 3 + 33.5f, 25.0f},                  // 2.5 of the 5 degrees before a peg lift it halfway
        {18.0f + 36.0f * 4 + 2.0f, 50.0f},                   // just past the peg it is still up
    };
    for (const Case& c : cases) {
        b->arrow->transform().SetLocalRotation(Quat::Identity());
        b->UpdateSpinner(c.angle);
        EXPECT_NEAR(Pointer(), c.pointer, 0.01f) << "angle " << c.angle;
        EXPECT_NEAR(Mathf::DeltaAngle(DiscTurn(), -c.angle), 0.0f, 0.01f);
    }
    // Between the pegs it falls back at 720 degrees a second.
    b->arrow->transform().SetLocalRotation(Quat::Euler(0, 0, 50.0f));
    b->UpdateSpinner(18.0f + 36.0f * 4 + 18.0f);
    EXPECT_NEAR(Pointer(), 50.0f - 720.0f / 60.0f, 0.05f);
    // One click each time a - 18 passes a multiple of 36.
    b->currentSegment = -1;
    int clicks = 0;
    for (float a = 0.0f; a <= 360.0f; a += 3.0f) {
        const int32_t k = b->currentSegment;
        b->UpdateSpinner(a);
        clicks += b->currentSegment != k ? 1 : 0;
    }
    EXPECT_EQ(clicks, 11) << "the first update and ten pegs";
}

TEST_F(Roulette, ASpinAtElevenAtNightIsFreeAgainAtMidnight) {
    RouletteTrigger* t = p.rouletteTrigger;
    EXPECT_TRUE(t->IsReady());
    t->SetTrigger();
    EXPECT_EQ(world.store().GetInt("rouletteTime", 0), 20001 * kDay);
    EXPECT_FALSE(t->IsReady());
    EXPECT_EQ(t->timerText->text, "01:00");
    EXPECT_FALSE(p.spinButton->interactable);
    t->SetEnabled(false);
    now += 3599;   // the clock moves on while the game is closed
    t->SetEnabled(true);
    EXPECT_EQ(t->timerText->text, "00:01");
    world.AdvanceSeconds(1.1);
    EXPECT_TRUE(t->IsReady());
    EXPECT_TRUE(p.spinButton->interactable);
}

}  // namespace
}  // namespace gw
