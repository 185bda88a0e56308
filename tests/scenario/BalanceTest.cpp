// The balance of the game's first quarter of an hour, measured: a new player from an empty
// store hunts pirates round home with the fight autopilot and takes their loot, docks at
// home, trades the loot and buys upgrade steps by tapping the market's and the shipyard's
// buttons, waits in port for the repair, and then takes the nearest enemy island. It must
// all fit in 15 minutes of play. The shipped cost and loot tables are used as they are; no
// stored value is set. The figures of each phase are printed for the notes.
//
// The same player's first hour (every island of the first ring) is measured by
// bench/bench_first_ring, in a release build.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/GameSetup.h"
#include "game/debug/AutoPlayer.h"
#include "game/scenes/WorldContent.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr double kBudget = 15.0 * 60.0;         // seconds of play, pauses in port included
constexpr double kHuntUntil = 8.0 * 60.0;       // the hunt ends by then at the latest
constexpr int kHuntGold = 110;                  // ... or once the purse and the hold are worth this

struct Balance : ::testing::Test {
    TestWorld world{1};
    AutoPlayer player{[this] { world.Advance(1); }};

    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("main"));
        player.budget = kBudget;
        player.Step(5);
    }
};

TEST_F(Balance, ANewPlayerTakesTheNearestEnemyIslandWithinFifteenMinutes) {
    const IslandContent* target = AutoPlayer::NearestEnemyIsland(WorldContent::Get().startPos);
    ASSERT_NE(target, nullptr);

    player.Hunt(kHuntUntil, kHuntGold);
    const double huntEnd = player.Played();
    const int sunk = Stats().shipsSunk, deaths = Stats().deaths;
    const int goldHunted = AutoPlayer::Gold(), holdValue = AutoPlayer::HoldValueAtHome();
    const nlohmann::json hold = AutoPlayer::State()["cargo"];
    EXPECT_GT(goldHunted + holdValue, 0) << "the hunt took no loot";

    ASSERT_TRUE(player.DockAtHome()) << player.problems.back();
    const int traded = player.Trade();
    const int goldAfterSale = AutoPlayer::Gold();
    const int bought = player.BuyUpgrades();
    const nlohmann::json levels = AutoPlayer::State()["levels"];
    EXPECT_GE(bought, 1) << "the loot of the hunt buys no upgrade: " << levels.dump();
    player.RepairAndSail();
    const double portEnd = player.Played();

    EXPECT_TRUE(player.Capture(*target)) << target->id << " still stands after " << player.Played() << " s";
    const double captured = player.Played();
    EXPECT_LE(captured, kBudget);
    for (const std::string& p : player.problems) ADD_FAILURE() << p;
    std::printf("balance: hunt %.0f s (%d ships sunk, %d deaths, %d gold, hold %s worth %d), port until %.0f s (%d units "
                "traded, %d gold, %d steps bought, levels %s), %s taken at %.0f s of play\n",
                huntEnd, sunk, deaths, goldHunted, hold.dump().c_str(), holdValue, portEnd, traded, goldAfterSale, bought,
                levels.dump().c_str(), target->id.c_str(), captured);
}

}  // namespace
}  // namespace gw
