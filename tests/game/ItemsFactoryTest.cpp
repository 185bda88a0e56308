/*
 * Checks a colour catalogue's lookups, prices and stored ownership, the weighted pick of a group,
 * and the shipped catalogue data. The hand-made catalogue has keys out of order, so a key cannot
 * pass for a position. Ownership goes through the test world's store, under the string the factory
 * builds from its id and the item's key.
 */
#include <gtest/gtest.h>

#include "game/customisation/Catalogues.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/RandomGroups.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Each entry is key, colour, price. Key 5 stands at position 0 and is free, key 3 at position 1,
// key 8 at position 2.
ColorsFactory MakeCatalogue() {
    ColorsFactory f;
    f.factoryId = "x";
    f.items = {{5, Color::Red(), 0}, {3, Color::Green(), 100}, {8, Color::Black(), 50}};
    return f;
}

TEST(ItemsFactory, LookupsAndClamping) {
    TestWorld world;
    ColorsFactory f = MakeCatalogue();
    EXPECT_EQ(f.GetItemStorageString(3), "shx_3");
    EXPECT_EQ(f.GetItemByIndex(8).item, Color::Black());
    EXPECT_EQ(f.GetItemByIndex(42).index, 5);   // unknown index reads as the first item
    EXPECT_EQ(f.GetItemAt(-5).index, 5);
    // Position 3 + 3 = 6 is past the end and clamps to 2, which holds key 8.
    EXPECT_EQ(f.GetItemAt(f.GetItemsCount() + 3).index, 8);
    EXPECT_TRUE(f.ContainsKey(3));
    EXPECT_FALSE(f.ContainsKey(4));
    for (int i = 0; i < 20; ++i) EXPECT_NE(f.GetRandomItem(2).index, 8);  // max excluded
}

TEST(ItemsFactory, OwnershipIsFreeOrExactlyOne) {
    TestWorld world;
    ColorsFactory f = MakeCatalogue();
    EXPECT_TRUE(f.IsItemBuyed(5));          // free, nothing stored
    EXPECT_FALSE(f.IsItemBuyed(3));
    f.SetItemCount(3, 2);                   // 2 is not "owned"
    EXPECT_TRUE(Log::Contains("F:Set cnt: shx_3/2"));
    EXPECT_FALSE(f.IsItemBuyed(3));
    f.SetItemBuyed(3);
    EXPECT_TRUE(f.IsItemBuyed(3));
    EXPECT_EQ(world.store().GetInt("shx_3", 0), 1);
    EXPECT_FALSE(f.IsItemBuyed(8));
}

// Weights 1, 1 and 2 give running sums 1, 2 and 4. A draw of 0.25 scales to 1.0 and still falls in
// the first group, while 0.26 scales to 1.04 and falls in the second.
TEST(RandomGroups, WeightedPick) {
    RandomGroups<int> g;
    g.groups = {{1, 10}, {1, 20}, {2, 30}};
    const std::pair<float, int> cases[] = {{0.0f, 10}, {0.25f, 10}, {0.26f, 20}, {0.5f, 20}, {0.51f, 30}, {1.0f, 30}};
    for (auto [u, expected] : cases) EXPECT_EQ(g.Pick(u), expected) << u;
    EXPECT_FLOAT_EQ(g.groups[2].s, 4.0f);
}

TEST(Catalogues, ShippedDataLoads) {
    TestWorld world;
    Catalogues::Load();
    ASSERT_NE(Catalogues::FindColors(Catalogues::kSailsPalette), nullptr);
    ASSERT_NE(Catalogues::FindColors(Catalogues::kHullPalette), nullptr);
    EXPECT_NE(Catalogues::FindIcons("flag_icons"), nullptr);
    EXPECT_EQ(Catalogues::FindColors("nope"), nullptr);
}

}  // namespace
}  // namespace gw
