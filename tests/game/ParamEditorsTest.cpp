// The editors of the ship's looks: a strip of tiles over a catalogue that stores the choice
// at once, previews a locked item, offers it for sale and puts the last owned choice back
// when it closes; the arrows that step through the emblems. Small catalogues of the test's
// own, on the rows the island menu uses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PlayersResources.h"
#include "game/customisation/ItemsFactory.h"
#include "game/customisation/ParamBaseEditor.h"
#include "game/customisation/ParamColorItem.h"
#include "game/customisation/ParamLeftRightEditor.h"
#include "game/economy/ParamBuyBlock.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/templates/ParamEditorTemplates.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using PS = PlayerSettings;

struct Editors : ::testing::Test {
    std::vector<std::unique_ptr<ColorsFactory>> catalogues;   // outlive the world and its editors
    TestWorld world;
    Canvas* canvas = nullptr;
    GameObject* window = nullptr;   // the editors' parent, hidden like a closed window
    void SetUp() override {
        canvas = UiFactory::MakeCanvas("Windows");
        window = GameObject::CreateInactive("Window", &canvas->transform());
        window->AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {400, 400}; });
    }
    // A colour catalogue: `free` free items, then items costing 100, 200, ...
    const ColorsFactory& Catalogue(const std::string& id, int count, int free) {
        auto f = std::make_unique<ColorsFactory>();
        f->factoryId = id;
        for (int i = 0; i < count; ++i)
            f->items.push_back({i, Color(0.05f * static_cast<float>(i), 0.5f, 0.5f, 1.0f), i < free ? 0 : 100 * (i - free + 1)});
        catalogues.push_back(std::move(f));
        return *catalogues.back();
    }
    ParamColorsEditor* Row(const ColorsFactory& f, int paramType, const char* name = "Row") {
        return ParamEditorTemplates::ColoursRow(&window->transform(), name, "flag_colour", &f, paramType);
    }
    void Open() {
        window->SetActive(true);
        world.Advance(2);
    }
    void Close() {
        window->SetActive(false);
        world.Advance(1);
    }
    template <typename E>
    static void Press(E* editor, int32_t index) {
        for (const auto& t : editor->items)
            if (t && t->index == index) t->template GetComponent<Button>()->Click();
    }
    template <typename E>
    static ParamColorItem* Tile(E* editor, int32_t index) {
        for (const auto& t : editor->items)
            if (t && t->index == index) return dynamic_cast<ParamColorItem*>(t.get());
        return nullptr;
    }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(Editors, APreviewIsStoredAtOnceAndTheLastOwnedChoiceComesBackOnClosing) {
    const ColorsFactory& f = Catalogue("t_sails", 6, 2);
    ParamColorsEditor* e = Row(f, PS::PT_SHIP_COLOUR_SAILS);
    PlayerDataValueInt& stored = ShipPlayersParams::Get().ColourSails;
    stored.SetValue(1);
    Open();
    ASSERT_EQ(e->items.size(), 6u);
    EXPECT_TRUE(Shown(Tile(e, 1)->stateSelected));
    EXPECT_TRUE(Shown(Tile(e, 1)->stateActive));          // the last owned choice
    EXPECT_FALSE(Tile(e, 0)->costText->gameObject().activeSelf());   // free: no price
    EXPECT_EQ(Tile(e, 4)->costText->text, "300");
    EXPECT_FALSE(e->buyBlock->gameObject().activeSelf());

    Press(e, 4);   // locked: previewed and offered
    EXPECT_EQ(PlayerData::GetInt("sclr_sails", -1), 4);
    EXPECT_TRUE(Shown(Tile(e, 4)->stateSelected));
    EXPECT_FALSE(Shown(Tile(e, 1)->stateSelected));
    EXPECT_TRUE(Shown(Tile(e, 1)->stateActive));          // still the owned one
    EXPECT_TRUE(e->buyBlock->gameObject().activeSelf());
    EXPECT_EQ(e->buyBlock->cost, 300);

    Close();       // not bought: back to the owned choice
    EXPECT_EQ(PlayerData::GetInt("sclr_sails", -1), 1);
    EXPECT_EQ(e->lastBuyedItem, 1);
    EXPECT_TRUE(e->instantScroll);

    // A preview left stored by a run that ended with the editor open is not an owned choice:
    // the last owned one comes back, or without one remembered the first owned item.
    EXPECT_EQ(PlayerData::GetInt("sclr_sails_owned", -1), 1);
    stored.SetValue(5);
    Open();
    Close();
    EXPECT_EQ(stored.value(), 1);
    PlayerData::SetInt("sclr_sails_owned", 3);   // remembered, but not owned: not taken
    stored.SetValue(5);
    Open();
    Close();
    EXPECT_EQ(stored.value(), 0);

    // A stored value that matches no item: the first item is stored and its tile is the chosen one.
    stored.SetValue(40);
    Open();
    EXPECT_EQ(stored.value(), 0);
    EXPECT_TRUE(Shown(Tile(e, 0)->stateSelected));
    EXPECT_TRUE(Shown(Tile(e, 0)->stateActive));
    Close();
}

TEST_F(Editors, BuyingPaysOnceMarksOwnedAndRedrawsTheEditorsOfTheSameCatalogue) {
    const ColorsFactory& hull = Catalogue("t_hull", 5, 2);
    const ColorsFactory& other = Catalogue("t_other", 5, 2);
    ParamColorsEditor* planks = Row(hull, PS::PT_SHIP_COLOUR_HULL1, "Planks");
    ParamColorsEditor* stripe = Row(hull, PS::PT_SHIP_COLOUR_HULL2, "Stripe");
    ParamColorsEditor* flag = Row(other, PS::PT_FLAG_COLOR, "Flag");
    PlayersResources::gold().SetValue(250);
    Open();
    EXPECT_EQ(Tile(stripe, 3)->cost, 200);

    Press(planks, 3);
    Button* buy = planks->buyBlock->btnBuy.get();
    buy->Click();
    EXPECT_EQ(PlayersResources::gold().value(), 50);
    EXPECT_EQ(PlayerData::GetInt("sht_hull_3", 0), 1);
    EXPECT_EQ(planks->lastBuyedItem, 3);
    EXPECT_FALSE(planks->buyBlock->gameObject().activeSelf());
    buy->Click();                                   // the block is gone: nothing more is paid
    EXPECT_EQ(PlayersResources::gold().value(), 50);
    // The stripe's editor shows the colour owned; the flag's catalogue is another one.
    EXPECT_EQ(Tile(stripe, 3)->cost, 0);
    EXPECT_FALSE(Tile(stripe, 3)->costText->gameObject().activeSelf());
    EXPECT_EQ(Tile(flag, 3)->cost, 200);

    // Too little gold: nothing is bought, the preview still goes back on closing.
    Press(planks, 4);
    planks->buyBlock->btnBuy->Click();
    EXPECT_EQ(PlayersResources::gold().value(), 50);
    EXPECT_EQ(PlayerData::GetInt("sht_hull_4", 0), 0);
    Close();
    EXPECT_EQ(ShipPlayersParams::Get().ColourHull1.value(), 3);
}

TEST_F(Editors, WithoutABuyBlockLockedTilesDoNothingAndCheapOnesCountAsOwned) {
    const ColorsFactory& f = Catalogue("t_free", 5, 1);   // costs 0, 100, 200, 300, 400
    ParamColorsEditor* e = Row(f, PS::PT_FLAG_ICON_COLOR);
    e->buyBlock = nullptr;
    e->costFreeLimit = 150;                        // the 100 item is free here
    PS::Get().flagIconColor.SetValue(42);          // no such item: the first is selected
    Open();
    EXPECT_EQ(PS::Get().flagIconColor.value(), 0);
    Press(e, 1);
    EXPECT_EQ(PS::Get().flagIconColor.value(), 1);
    EXPECT_EQ(e->lastBuyedItem, 1);
    Press(e, 3);                                   // locked, and nothing sells it
    EXPECT_EQ(PS::Get().flagIconColor.value(), 1);
    Close();
    EXPECT_EQ(PS::Get().flagIconColor.value(), 1); // the catalogue does not own item 1: it goes back to itself
}

TEST_F(Editors, TheStripScrollsTheSelectedTileIntoView) {
    const ColorsFactory& f = Catalogue("t_long", 20, 20);   // 20 tiles: 1356 units from end to end
    ParamColorsEditor* e = Row(f, PS::PT_FLAG_COLOR);
    PS::Get().flagColor.SetValue(0);
    Open();
    EXPECT_FLOAT_EQ(e->stripX(), 0.0f);
    EXPECT_FLOAT_EQ(e->GetItemOffset(10), 712.0f);
    Press(e, 10);
    world.Advance(3);
    EXPECT_LT(e->stripX(), 0.0f);
    EXPECT_GT(e->stripX(), -529.0f);                 // sliding, not jumping
    world.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(e->stripX(), -529.0f);           // -(712 - 366 / 2)
    Press(e, 19);
    world.AdvanceSeconds(2.0);
    EXPECT_FLOAT_EQ(e->stripX(), -(1356.0f - 366.0f));   // the last tile: the strip's end at the view's end
    Close();
    PS::Get().flagColor.SetValue(12);
    Open();                                          // reopened: it jumps to the stored tile at once
    EXPECT_FLOAT_EQ(e->stripX(), -(12 * 68.0f + 32.0f - 183.0f));
}

TEST_F(Editors, ArrowsStepRoundThePictures) {
    IconsFactory f;
    for (int i = 0; i < 8; ++i) f.items.push_back({i, "emblem_star", 0});
    GameObject* go = GameObject::CreateInactive("Arrows");
    auto* lr = go->AddComponent<ParamLeftRightEditor>([&](ParamLeftRightEditor& e) {
        e.paramType = 3;
        e.itemsFactory = &f;
    });
    go->SetActive(true);
    PlayerDataValueInt& emblem = PS::Get().flagIcon;
    struct Case {
        int32_t from;
        bool right;
        int32_t to;
    };
    for (const Case& c : {Case{0, false, 7}, Case{7, true, 0}, Case{3, true, 4}, Case{3, false, 2}, Case{40, true, 0},
                          Case{-3, false, 7}}) {
        emblem.SetValue(c.from);
        c.right ? lr->OnRight() : lr->OnLeft();
        EXPECT_EQ(emblem.value(), c.to) << c.from << (c.right ? " right" : " left");
    }
    lr->paramType = 9;   // any other number: the flag colour
    lr->Awake();
    EXPECT_EQ(lr->storage, &PS::Get().flagColor);
}

}  // namespace
}  // namespace gw
