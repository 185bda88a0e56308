#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoResourceLimited.h"
#include "game/economy/InventoryGoldCount.h"
#include "game/economy/InventoryResourcesList.h"
#include "game/economy/InventoryResourcesListItem.h"
#include "game/economy/RefreshLimitedResource.h"
#include "game/ship/ShipPlayersParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A row: an icon and a count text, each faded with the row.
void Row(GameObject& root) {
    Image* icon = GameObject::Create("Icon", &root.transform())->AddComponent<Image>();
    Text* text = GameObject::Create("Count", &root.transform())->AddComponent<Text>();
    root.AddComponent<InventoryResourcesListItem>([&](InventoryResourcesListItem& r) {
        r.icon = icon;
        r.text = text;
    });
}

struct InventoryFixture : ::testing::Test {
    CargoResource rum{"rum"}, silk{"silk"};
    TestWorld world;
    Template row{"Row", Row};
    InventoryResourcesList* list = nullptr;
    InventoryResourcesListItem* goldRow = nullptr;

    void SetUp() override {
        silk.maxCountField = 20;
        GameObject* gold = GameObject::CreateInactive("GoldRow");
        Row(*gold);
        gold->SetActive(true);
        goldRow = gold->GetComponent<InventoryResourcesListItem>();
        goldRow->Init(nullptr, {});
        list = GameObject::Create("Cargo")->AddComponent<InventoryResourcesList>([&](InventoryResourcesList& l) {
            l.itemTemplate = &row;
            l.resources = {&rum, &silk};
            l.predefinedResources = {goldRow};
        });
        world.Advance(1);
    }
    InventoryResourcesListItem* Item(int i) { return list->items[static_cast<size_t>(i)].get(); }
    float Alpha(int i) { return Item(i)->text->color.a; }
};

TEST_F(InventoryFixture, CountsWithAndWithoutCapacity) {
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_EQ(Item(0), goldRow);
    silk.SetCount(7);
    rum.SetCount(7);
    EXPECT_EQ(Item(2)->text->text, "7 / 20");
    EXPECT_EQ(Item(1)->text->text, "7");
    PlayersResources::gold().SetValue(42);
    goldRow->UpdateText();
    EXPECT_EQ(goldRow->text->text, "42");
}

TEST_F(InventoryFixture, AChangeShowsEveryRowForSixSecondsThenFadesUnlessHeld) {
    world.AdvanceSeconds(8.0);           // the first frame's hide has run its course
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    rum.SetCount(3);                     // one kind changes: every row shows
    world.AdvanceSeconds(1.05);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Alpha(i), 1.0f) << i;
    world.AdvanceSeconds(4.8);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);     // shown for 1 + 5 s in all
    world.AdvanceSeconds(1.15);
    EXPECT_NEAR(Alpha(2), 0.5f, 0.1f);   // half way through the 2 s fade
    world.AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Alpha(2), 0.0f);
    list->ForceShow();
    world.AdvanceSeconds(1.2);
    PlayersResources::gold().SetValue(5);   // gold changes too, but the display is held
    world.AdvanceSeconds(10.0);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    list->ForceHide();
    world.AdvanceSeconds(7.2);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
}

TEST_F(InventoryFixture, AShortageReachesTheRowOfItsKindOnly) {
    int goldShort = 0, rumShort = 0, silkShort = 0;
    goldRow->onNotEnoughEvent.Subscribe([&] { ++goldShort; });
    Item(1)->onNotEnoughEvent.Subscribe([&] { ++rumShort; });
    Item(2)->onNotEnoughEvent.Subscribe([&] { ++silkShort; });
    SceneInfo::CastResourceNotEnough(nullptr);
    EXPECT_EQ(goldShort, 1);
    EXPECT_EQ(rumShort + silkShort, 0);
    SceneInfo::CastResourceNotEnough(&silk);
    EXPECT_EQ(silkShort, 1);
    EXPECT_EQ(goldShort + rumShort, 1);
}

TEST(InventoryGoldCountTest, FollowsTheGold) {
    TestWorld world;
    PlayersResources::gold().SetValue(12);
    Text* t = GameObject::Create("Gold")->AddComponent<Text>();
    t->gameObject().AddComponent<InventoryGoldCount>();
    EXPECT_EQ(t->text, "12");
    PlayersResources::gold().SetValue(40);
    EXPECT_EQ(t->text, "40");
}

// A limited kind whose capacity follows its control parameter (this game gives none: 0).
struct GrowingHold : CargoResourceLimited {
    using CargoResourceLimited::CargoResourceLimited;
    int32_t maxCount() const override { return ShipPlayersParams::Get().Hull.value() / 5 * 10; }
};

TEST(RefreshLimitedResourceTest, AnnouncesTheKindWhenItsCapacityChanges) {
    GrowingHold hold("hold");
    hold.controlType = 20;   // the hull
    TestWorld world;
    int announced = 0;
    hold.onChanged.Subscribe([&] { ++announced; });
    GameObject::Create("Watcher")->AddComponent<RefreshLimitedResource>(
        [&](RefreshLimitedResource& r) { r.cargoResource = &hold; });
    EXPECT_EQ(announced, 0);
    ShipPlayersParams::Get().Hull.SetValue(4);   // same capacity
    EXPECT_EQ(announced, 0);
    ShipPlayersParams::Get().Hull.SetValue(5);   // 10 now
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace gw
