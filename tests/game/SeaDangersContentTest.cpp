// The content of fishing and the sea's dangers: a bad number or reference in
// data/monsters.json or in the zone sections of data/world.json names the file and field.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/ai/Factions.h"
#include "game/ai/SpawnPlace.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/CargoKinds.h"
#include "game/customisation/Catalogues.h"
#include "game/core/Content.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/DangerTunables.h"
#include "support/EditedData.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using nlohmann::json;

using testing::EditedData;

// Each case damages one value through EditedData and expects the loaders to throw a ContentError
// naming that file and that field, written as a dotted path with array indices counted from 0.
TEST(SeaDangersContent, ABadValueNamesTheFileAndTheField) {
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        const char* field;
    };
    // Some values are bad only beside another: a rock zone may not repeat an earlier index, and a
    // monster zone may not use a fishing ground's id, in which case the error names the monster
    // zone and not the fishing ground. The edits reach into the shipped lists by position, so
    // those need at least three rock zones, two fishing grounds and two megalodon kinds.
    const Case cases[] = {
        {"monsters.json", [](json& j) { j["tentacleMonster"]["tentacles"] = 0; }, "tentacleMonster.tentacles"},
        {"monsters.json", [](json& j) { j["tentacleMonster"]["maxY"] = -100; }, "tentacleMonster.maxY"},
        {"monsters.json", [](json& j) { j["megalodon"]["kinds"][1]["prob"] = -1; }, "megalodon.kinds[1].prob"},
        {"monsters.json", [](json& j) { j["megalodon"]["kinds"] = json::array(); }, "megalodon.kinds"},
        {"monsters.json", [](json& j) { j["monsterZones"]["quietMax"] = 1; }, "monsterZones.quietMax"},
        {"monsters.json", [](json& j) { j["rockZones"]["radiusInactive"] = 10; }, "rockZones.radiusInactive"},
        {"monsters.json", [](json& j) { j["crab"].erase("guardRadius"); }, "crab.guardRadius"},
        {"monsters.json", [](json& j) { j["rockZones"]["treasureLoot"] = "nowhere"; }, "rockZones.treasureLoot"},
        {"monsters.json", [](json& j) { j["megalodon"]["kinds"][0]["minDistance"] = -5; }, "megalodon.kinds[0].minDistance"},
        {"world.json", [](json& j) { j["fishing"][0]["stock"] = 0; }, "fishing[0].stock"},
        {"world.json", [](json& j) { j["fishing"][1]["island"] = "nowhere"; }, "fishing[1].island"},
        {"world.json", [](json& j) { j["rockZones"][2]["index"] = j["rockZones"][0]["index"]; }, "rockZones[2].index"},
        {"world.json", [](json& j) { j["monsterZones"][0]["points"][1] = {99999, 0}; }, "monsterZones[0].points[1]"},
        {"world.json", [](json& j) { j["monsterZones"][0]["id"] = j["fishing"][0]["id"]; }, "monsterZones[0].id"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        EditedData data("dangers");
        data.Edit(c.file, c.edit);
        try {
            // All loads stand inside the try, so an error thrown early by one of them is caught
            // too and fails the comparison of file or field. World content comes before the zone
            // loader because a fishing ground names an island.
            Catalogues::Load();
            Factions::Load();
            WorldContent::Load();
            if (std::string(c.file) == "monsters.json") DangerTunables::Load();
            else SeaZonesContent::Load();
            // Reached only when nothing was thrown. ADD_FAILURE does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded with a bad " << c.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.file) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

TEST(SeaDangersContent, TheShippedWorldHasItsZonesBetweenTheIslands) {
    TestWorld world;
    Catalogues::Load();
    Factions::Load();
    const SeaZonesContent& z = SeaZonesContent::Get();
    EXPECT_GE(z.fishing.size(), 3u);
    EXPECT_GE(z.monsterZones.size(), 3u);
    EXPECT_GE(z.rockZones.size(), 6u);
    // No zone lies inside an island's capture zone, and farther rock zones count higher.
    auto clear = [](Vector2 p, float margin) {
        // The margin is added to the island's own radius: with a zoneRadius of 100 and a margin of
        // 40, a point 139 away fails and one 140 away passes. A fishing ground passes its radius
        // as the margin, so the two circles may touch but not overlap.
        for (const IslandContent& i : WorldContent::Get().islands)
            if (glm::length(p - i.pos) < i.zoneRadius + margin) return false;
        return true;
    };
    for (const auto& g : z.fishing) EXPECT_TRUE(clear(g.pos, g.radius)) << g.id;
    for (const auto& m : z.monsterZones)
        for (Vector2 p : m.points) EXPECT_TRUE(clear(p, 40.0f)) << m.id;
    // Starting below zero lets the first zone pass at whatever distance. The comparison is strict,
    // so two zones equally far from home fail.
    float last = -1.0f;
    std::vector<RockZoneContent> rocks = z.rockZones;
    std::sort(rocks.begin(), rocks.end(), [](auto& a, auto& b) { return a.index < b.index; });
    for (const auto& r : rocks) {
        EXPECT_TRUE(clear(r.pos, 40.0f)) << r.id;
        EXPECT_GT(glm::length(r.pos), last) << r.id << ": dangers rise with distance from home";
        last = glm::length(r.pos);
    }
}

// What the dangers pay rises with what they cost: the stronger megalodons and tentacle
// monsters keep farther from home, and a rock zone's treasure, which nothing guards near
// home, is worth about what the pirates there pay, not many times as much.
TEST(SeaDangersContent, TheShippedDangersPayMoreFartherOut) {
    TestWorld world;
    Catalogues::Load();
    Factions::Load();
    const DangerTunables& t = DangerTunables::Get();
    std::vector<MegalodonKind> kinds = t.megalodon.kinds;
    std::sort(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a.level < b.level; });
    EXPECT_LE(kinds.front().minDistance, t.megalodon.homeDistance) << "the weakest comes wherever it is summoned";
    for (size_t i = 1; i < kinds.size(); ++i) EXPECT_GE(kinds[i].minDistance, kinds[i - 1].minDistance);
    std::vector<std::pair<float, int>> zones;   // nearest point's distance from home, level
    for (const MonsterZoneContent& m : SeaZonesContent::Get().monsterZones) {
        float nearest = 1e9f;
        for (Vector2 p : m.points) nearest = std::min(nearest, glm::length(p));
        zones.push_back({nearest, m.level});
    }
    // Pairs sort by distance first and level second, so of two zones equally far out the lower
    // level comes first and the check below holds for them.
    std::sort(zones.begin(), zones.end());
    for (size_t i = 1; i < zones.size(); ++i) EXPECT_GE(zones[i].second, zones[i - 1].second) << "zone at " << zones[i].first;

    // Mean worth of draws at a level, gold and cargo at the kinds' prices.
    auto worth = [](const CargoDropCalculator& table, int level, int drops) {
        // The same seed for every call makes the means repeatable and independent of the order of
        // calls. The sum covers all drops of a treasure but is divided by kDraws alone: five drops
        // make 10,000 draws divided by 2,000, which is the worth of a whole treasure and not of
        // one drop.
        Random::InitState(5);
        double sum = 0.0;
        constexpr int kDraws = 2000;
        for (int n = 0; n < kDraws; ++n)
            for (int d = 0; d < drops; ++d) {
                int32_t gold = 0;
                for (const ResourceValue& r : table.GetResourcesByShipLvl(level, gold)) sum += r.count * r.resource->priceInGold;
                sum += gold;
            }
        return sum / kDraws;
    };
    const CargoDropCalculator* treasure = CargoKinds::LootTable(t.rockZones.treasureLoot);
    const CargoDropCalculator* ships = CargoKinds::LootTable("ships");
    ASSERT_TRUE(treasure && ships);
    // A whole treasure of kDrops is set against a single pirate drop. If that drop were worth 100
    // gold, the treasure near home would have to lie between 50 and 300.
    const double nearHome = worth(*treasure, 0, SpawnPlace::kDrops), pirate = worth(*ships, 0, 1);
    EXPECT_LE(nearHome, 3.0 * pirate) << "an unguarded treasure near home against a pirate there";
    EXPECT_GE(nearHome, 0.5 * pirate) << "still worth the detour";
    EXPECT_GT(worth(*treasure, 10, SpawnPlace::kDrops), 4.0 * nearHome) << "far out it pays far more";
}

}  // namespace
}  // namespace gw
