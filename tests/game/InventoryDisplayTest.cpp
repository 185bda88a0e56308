#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

TEST_F(InventoryFixture, ARowHiddenWithTheHudMidShowFadesWhenItComesBack) {
    rum.SetCount(3);
    world.AdvanceSeconds(2.0);
    list->gameObject().SetActive(false);   // the HUD steps aside in port while the rows show
    world.AdvanceSeconds(20.0);
    list->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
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

// The HUD's form: rows only for kinds in the hold, placed in columns (one row each here). A
// kind that runs out or falls short keeps its row for one showing, then the others close up.
TEST(InventoryHeldKindsTest, RowsOnlyForKindsHeldOrJustChangedPlacedInColumns) {
    CargoResource rum{"rum"}, silk{"silk"};
    TestWorld world;
    Template row{"Row", [](GameObject& root) {
                     root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {132, 30}; });
                     Row(root);
                 }};
    silk.SetCount(4);
    auto* list = GameObject::Create("Cargo")->AddComponent<InventoryResourcesList>([&](InventoryResourcesList& l) {
        l.itemTemplate = &row;
        l.resources = {&rum, &silk};
        l.hideEmptyKinds = true;
        l.rowsPerColumn = 1;
    });
    world.Advance(1);
    ASSERT_EQ(list->items.size(), 2u);
    GameObject& rumRow = list->items[0]->gameObject();
    GameObject& silkRow = list->items[1]->gameObject();
    auto at = [](GameObject& g) { return g.GetComponent<RectTransform>()->anchoredPosition; };
    EXPECT_FALSE(rumRow.activeSelf());   // none in the hold
    EXPECT_TRUE(silkRow.activeSelf());
    EXPECT_EQ(at(silkRow), Vector2(0, 0));

    rum.SetCount(2);                     // rum comes aboard: its row first, silk in the next column
    EXPECT_TRUE(rumRow.activeSelf());
    EXPECT_EQ(list->items[0]->text->text, "2");
    EXPECT_EQ(at(rumRow), Vector2(0, 0));
    EXPECT_EQ(at(silkRow), Vector2(136, 0));

    rum.SetCount(0);                     // sold out: "0" shows for a showing, then the row leaves
    world.AdvanceSeconds(8.0);
    EXPECT_TRUE(rumRow.activeSelf());
    world.AdvanceSeconds(1.0);
    EXPECT_FALSE(rumRow.activeSelf());
    EXPECT_EQ(at(silkRow), Vector2(0, 0));

    int blinks = 0;                      // an upgrade lacks rum: its row comes back and blinks
    list->items[0]->onNotEnoughEvent.Subscribe([&] { ++blinks; });
    SceneInfo::CastResourceNotEnough(&rum);
    EXPECT_TRUE(rumRow.activeSelf());
    EXPECT_EQ(blinks, 1);
    world.AdvanceSeconds(9.0);
    EXPECT_FALSE(rumRow.activeSelf());

    list->gameObject().SetActive(false);   // rum bought in port, with the HUD away
    rum.SetCount(1);
    list->gameObject().SetActive(true);
    world.AdvanceSeconds(8.5);             // shown when the HUD is back, then faded like the rest
    EXPECT_TRUE(rumRow.activeSelf());
    EXPECT_FLOAT_EQ(list->items[0]->text->color.a, 0.0f);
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
