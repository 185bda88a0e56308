/*
 * Pins down how cargo is counted, priced, restocked and drawn as loot, first on kinds built by
 * hand and then on the shipped data. The stock test works through stored keys, since a refill
 * depends on comparing a stored generation with a stored tag. The loot tests use small tables with
 * narrow ranges, so a random draw can be checked exactly or within bounds. The last tests load
 * real content, and one points the loader at a small bad file for a while.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "game/core/Content.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/CargoResourceCounterIsland.h"
#include "game/economy/CargoResourceLimited.h"
#include "game/localisation/Texts.h"
#include "game/scenes/WorldContent.h"
#include "support/TestWorld.h"

using namespace gw;

TEST(CargoTest, SummCountAndLimitedKind) {
    TestWorld world;
    CargoResource a("a"), b("b"), c("c"), d("d");
    a.additionalResources = {&b, &c};
    b.additionalResources = {&d};  // not followed: one level deep
    a.SetCount(2);
    b.SetCount(4);
    c.SetCount(5);
    d.SetCount(100);
    // The kind's own 2 plus 4 and 5 from the kinds it lists make 11; following b's list to d as
    // well would give 111.
    EXPECT_EQ(a.SummCount(), 11);
    CargoResourceLimited lim("lim");
    lim.maxCountField = 50;
    lim.controlType = 20;
    EXPECT_EQ(lim.maxCount(), 0);
    EXPECT_EQ(lim.GetControlStorage()->paramName, "pp_hull");
    lim.controlType = 255;
    EXPECT_EQ(lim.GetControlStorage(), nullptr);
}

TEST(CargoTest, SellPrice) {
    // The pairs fit four fifths of the buying price, rounded down: 6 gives 4.8 and sells for 4,
    // and 1 gives 0.8 and sells for nothing.
    struct Case { int buy, sell; } cases[] = {{6, 4}, {5, 4}, {10, 8}, {1, 0}, {100, 80}};
    for (auto c : cases) EXPECT_EQ((ResourceInfo{nullptr, c.buy, 1}.costSell()), c.sell) << c.buy;
}

TEST(CargoTest, IslandStockRefillsLazilyByGeneration) {
    TestWorld world;
    CargoResource rum("rum");
    CargoResourceCounterIsland counter("i3", ResourceInfo{&rum, 6, 40});
    // Generation 0 (the market never refreshed): absent keys read 0, not the default stock.
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_FALSE(world.store().HasKey("ict_i3_rum"));
    // The market is now at generation 4 while the stock carries tag 3, so the 7 left over is stale
    // and the next read puts back the full 40.
    world.store().SetInt("island_rc", 4);
    world.store().SetInt("ict_i3_rum", 3);
    world.store().SetInt("icv_i3_rum", 7);
    EXPECT_EQ(counter.Value(), 40);
    // Reading also writes the new tag and stock back; otherwise the stock would look stale again
    // on the next read.
    EXPECT_EQ(world.store().GetInt("ict_i3_rum", 0), 4);
    EXPECT_EQ(world.store().GetInt("icv_i3_rum", 0), 40);
    counter.SetValue(-3);  // not limited, tag untouched
    EXPECT_EQ(counter.Value(), -3);
    CargoResourceCounter base(ResourceInfo{&rum, 6, 40});
    // The base counter ignores what is set and keeps answering with the 40 from its ResourceInfo.
    base.SetValue(7);
    EXPECT_EQ(base.Value(), 40);
}

TEST(CargoTest, IntLerpRoundsHalfToEvenAndClamps) {
    // 1 + 2 × 0.25 is 1.5 and 1 + 2 × 0.75 is 2.5; both go to the even 2. A factor of 5 counts as
    // 1, and -1 as 0.
    EXPECT_EQ(CargoDropCalculator::IntLerp(1, 3, 0.25f), 2);
    EXPECT_EQ(CargoDropCalculator::IntLerp(1, 3, 0.75f), 2);
    EXPECT_EQ(CargoDropCalculator::IntLerp(1, 3, 5.0f), 3);
    EXPECT_EQ(CargoDropCalculator::IntLerp(1, 3, -1.0f), 1);
}

TEST(CargoTest, DrawByLevel) {
    TestWorld world(42);
    CargoResource fish("fish"), rum("rum"), silk("silk");
    CargoDropCalculator calc;
    calc.maxLevel = 16;
    calc.minCount = 1;
    calc.maxCount = 3;
    calc.gold = {nullptr, 1, 1, 10, 20, 100, 200};
    calc.resources = {
        {&fish, 1, 1, 2, 2, 2, 2},   // lo = hi = 2: always exactly 2
        {&rum, 1, 1, 1, 3, 1, 3},    // 1 or 2, never 3
        {&silk, 1, 1, 0, 0, 0, 0},   // never drops
    };
    std::map<std::string, std::set<int>> seen;
    int goldDraws = 0;
    for (int i = 0; i < 400; ++i) {
        int gold = 0;
        auto res = calc.GetResourcesByShipLvl(0, gold);
        // Gold comes back through the reference and not in the list, so it is added to the count.
        // Silk must be left out before the pick: if it were picked and then dropped, some rounds
        // would yield nothing.
        ASSERT_EQ(res.size() + (gold > 0 ? 1 : 0), 1u);  // level 0: one pick
        if (gold > 0) {
            ++goldDraws;
            EXPECT_GE(gold, 10);
            EXPECT_LT(gold, 20);
        }
        for (auto& r : res) seen[r.resource->id].insert(r.count);
    }
    EXPECT_EQ(seen["fish"], (std::set<int>{2}));
    EXPECT_EQ(seen["rum"], (std::set<int>{1, 2}));
    EXPECT_EQ(seen.count("silk"), 0u);
    EXPECT_GT(goldDraws, 60);  // a third of equal weights
    // Far above maxLevel: the end values, three picks but only three candidates exist.
    int gold = 0;
    // Level 160 is ten times maxLevel; unclamped, gold's lower bound would run on to 910. Gold
    // fills one pick, fish and rum the other two.
    auto res = calc.GetResourcesByShipLvl(160, gold);
    EXPECT_EQ(res.size(), 2u);
    EXPECT_GE(gold, 100);
    EXPECT_LT(gold, 200);
}

TEST(CargoTest, ZeroWeightsPickInListOrderAndNoMoreThanCandidates) {
    TestWorld world(3);
    CargoResource fish("fish"), rum("rum");
    CargoDropCalculator calc;
    calc.minCount = 3;
    calc.maxCount = 3;
    calc.gold = {nullptr, 0, 0, 5, 6, 5, 6};
    calc.resources = {{&fish, 0, 0, 1, 2, 1, 2}, {&rum, 0, 0, 1, 2, 1, 2}};
    int gold = 0;
    // Start and end ranges are equal, so the level has no effect, and with the upper bound
    // excluded gold can only be 5.
    auto res = calc.GetResourcesByShipLvl(8, gold);
    EXPECT_EQ(gold, 5);
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0].resource, &fish);
    EXPECT_EQ(res[1].resource, &rum);
}

TEST(CargoKindsTest, ShippedContentLoadsAndBadReferencesNameTheField) {
    TestWorld world;
    CargoKinds::Load();
    ASSERT_NE(CargoKinds::Find("fish"), nullptr);
    EXPECT_GE(CargoKinds::All().size(), 7u);
    const CargoDropCalculator* ships = CargoKinds::LootTable("ships");
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->resources.front().resource, CargoKinds::Find("rum"));

    auto dir = std::filesystem::temp_directory_path() / ("gw-cargo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "cargo.json") << R"({"kinds": [{"id": "fish"}], "lootTables": [{"id": "t",
        "gold": {"probStart": 1, "probEnd": 1, "minCountStart": 1, "maxCountStart": 2, "minCountEnd": 1, "maxCountEnd": 2},
        "resources": [{"resource": "kraken", "probStart": 1, "probEnd": 1, "minCountStart": 1, "maxCountStart": 2, "minCountEnd": 1, "maxCountEnd": 2}]}]})";
    Content::SetDataDir(dir.string());
    try {
        CargoKinds::Load();
        // ADD_FAILURE carries on where FAIL would return, so the reset and clean-up below still
        // run.
        ADD_FAILURE() << "an unknown cargo kind was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "cargo.json");
        EXPECT_EQ(e.field(), "lootTables[0].resources[0].resource");
    }
    std::ofstream(dir / "cargo.json") << R"({"kinds": [{"id": "gold"}]})";
    EXPECT_THROW(CargoKinds::Load(), ContentError);
    // The data directory setting outlives this test, so it is reset before the folder is deleted.
    Content::SetDataDir("");
    std::filesystem::remove_all(dir);
}

TEST(WorldContentTest, ShippedWorldHoldsTheHomeIslandAndTwentyFourIslands) {
    TestWorld world;
    WorldContent::Load();
    const WorldContent& w = WorldContent::Get();
    EXPECT_GE(w.islands.size(), 24u);
    ASSERT_NE(WorldContent::FindIsland("i1"), nullptr);
    EXPECT_TRUE(WorldContent::FindIsland("i1")->capturedByDefault);
    EXPECT_EQ(Texts::Get("island_i1"), "Gullhaven");
    EXPECT_EQ(Texts::Get("no_such_key"), "no_such_key");
    // Defence grows with the distance from home.
    const IslandContent* nearest = nullptr;
    const IslandContent* farthest = nullptr;
    for (auto& i : w.islands) {
        // Distance is measured from the map's origin, and only the two extremes are compared; the
        // islands between them need not rise in order.
        if (i.id == "i1") continue;
        if (!nearest || glm::length(i.pos) < glm::length(nearest->pos)) nearest = &i;
        if (!farthest || glm::length(i.pos) > glm::length(farthest->pos)) farthest = &i;
    }
    EXPECT_LT(nearest->shipsSkill, farthest->shipsSkill);
    EXPECT_LT(nearest->shipsCount + nearest->towerPoints.size(), farthest->shipsCount + farthest->towerPoints.size());
}
