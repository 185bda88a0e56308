// The campaign's first hour, played: the AutoPlayer from an empty store (nothing set) takes
// every island of the first ring and then the first island of the second, within the play
// times the game is tuned for. The same player's whole campaign is measured by
// bench/bench_campaign in a release build.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/device/Device.h"
#include "game/GameSetup.h"
#include "game/debug/AutoPlayer.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr double kFirstIslandMinutes[2] = {5.0, 10.0};   // the first island falls within these
constexpr double kFirstRingMinutes[2] = {30.0, 45.0};    // ... and the last of the first ring
constexpr double kSecondRingFirstMinutes = 75.0;         // the first of the second ring by then
constexpr int kFirstRing = 6;                            // the enemy islands nearest home

TEST(Campaign, AFreshStoreTakesTheFirstRingAndOpensTheSecondInTime) {
    TestWorld world{1};
    // The device's clock follows the game's, so the daily reward and the markets run as for a player.
    const int64_t start = 1780308000;
    Device::SetLocalClock([&world, start] { return start + static_cast<int64_t>(world.clock().Seconds()); });
    AutoPlayer player{[&world] { world.Advance(1); }};
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    player.Step(5);

    // The first ring: the six enemy islands nearest home.
    std::vector<const IslandContent*> enemy;
    for (const IslandContent& i : WorldContent::Get().islands)
        if (!i.capturedByDefault) enemy.push_back(&i);
    std::sort(enemy.begin(), enemy.end(), [](const IslandContent* a, const IslandContent* b) {
        return glm::length(a->pos - AutoPlayer::Home().pos) < glm::length(b->pos - AutoPlayer::Home().pos);
    });
    std::map<std::string, double> minute;   // of each island taken
    int firstRingTaken = 0;
    double firstRingDone = 0.0, secondRingFirst = 0.0;
    player.Play(kSecondRingFirstMinutes * 60.0, [&](const IslandContent& island) {
        minute[island.id] = player.Played() / 60.0;
        const bool inFirstRing = std::find(enemy.begin(), enemy.begin() + kFirstRing, &island) != enemy.begin() + kFirstRing;
        if (inFirstRing && ++firstRingTaken == kFirstRing) firstRingDone = minute[island.id];
        if (!inFirstRing && secondRingFirst == 0.0) {
            secondRingFirst = minute[island.id];
            player.Stop();
        }
    });
    Device::SetLocalClock({});

    std::string taken;
    for (const auto& [id, m] : minute) taken += id + " at " + std::to_string(m) + " min; ";
    std::printf("campaign: %s%d sinkings, levels %s\n", taken.c_str(), player.deaths, AutoPlayer::State()["levels"].dump().c_str());
    ASSERT_FALSE(minute.empty()) << "no island taken in " << player.Played() / 60.0 << " min";
    double first = 1e9;
    for (const auto& [id, m] : minute) first = std::min(first, m);
    EXPECT_GE(first, kFirstIslandMinutes[0]) << taken;
    EXPECT_LE(first, kFirstIslandMinutes[1]) << taken;
    EXPECT_EQ(firstRingTaken, kFirstRing) << taken;
    EXPECT_GE(firstRingDone, kFirstRingMinutes[0]) << taken;
    EXPECT_LE(firstRingDone, kFirstRingMinutes[1]) << taken;
    EXPECT_GT(secondRingFirst, 0.0) << "no island of the second ring within " << kSecondRingFirstMinutes << " min: " << taken;
    for (const std::string& p : player.problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace gw
