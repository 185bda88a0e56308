/*
 * Tests buying ship upgrades with gold and cargo. A ParamInterfaceItem row shows one ship
 * parameter, takes the price of its next step from an UpgradesCost table, and on a press either
 * pays and raises the parameter or announces what is short through SceneInfo::onResourceNotEnough.
 * The raised parameter in turn refreshes the row, so the tests set or read the shared
 * ShipPlayersParams and PlayersResources values and then look at the widgets. A simpler
 * ParamBuyBlock, with one gold price and a callback, is tested at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Sounds.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ParamBuyBlock.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/economy/ParamInterfaceItem.h"
#include "game/economy/SoundResourceNotEnough.h"
#include "game/environment/SoundsManager.h"
#include "game/ship/ShipPlayersParams.h"
#include "game/ship/UpgradesCost.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// One ship screen row of a test cost table, with its bars, level text and cost lines.
struct UpgradeFixture : ::testing::Test {
    // Declared ahead of the world so that both are destroyed after it: rows point at the table,
    // and the table's second entry points at timber.
    CargoResource timber{"timber"};
    UpgradesCost table;
    TestWorld world;
    // Each cost line needs its label before it is used, so the template creates the text first and
    // passes it in while adding the component.
    Template line{"CostLine", [](GameObject& root) {
        Text* amount = GameObject::Create("Amount", &root.transform())->AddComponent<Text>();
        root.AddComponent<ParamInterfaceCostLine>([&](ParamInterfaceCostLine& l) { l.amount = amount; });
    }};
    std::vector<std::string> shortages;   // "gold" or the kind's id, in order

    void SetUp() override {
        timber.icon = "icon_timber";
        // 10 steps paid in gold (100, 110, ...), then 65 steps of 100 gold and 2 timber each.
        table.levels = {{10, nullptr, 100, 10, nullptr, 0, 0}, {65, nullptr, 100, 0, &timber, 2, 0}};
        // A null resource in this event means gold. Recording the names in order lets a test check
        // which shortages were reported, in what sequence, and how many times.
        SceneInfo::onResourceNotEnough().Subscribe(
            [this](CargoResource* r) { shortages.push_back(r ? r->id : std::string("gold")); });
    }

    // Builds a row while its object is inactive and activates it once the parameter type, table
    // and widgets are all set, since the row needs them as soon as it starts. Pass child = true
    // for a parameter that is held back by the hull's level.
    ParamInterfaceItem* Row(int type, bool child = false) {
        GameObject* go = GameObject::CreateInactive("Row");
        auto img = [&](const char* n) { return GameObject::Create(n, &go->transform())->AddComponent<Image>(); };
        Image* bar = img("Bar");
        Image* next = img("Next");
        Button* btn = GameObject::Create("Upgrade", &go->transform())->AddComponent<Button>();
        Text* level = GameObject::Create("Level", &go->transform())->AddComponent<Text>();
        GameObject* max = GameObject::Create("Max", &go->transform());
        GameObject* costs = GameObject::Create("Costs", &go->transform());
        auto* row = go->AddComponent<ParamInterfaceItem>([&](ParamInterfaceItem& r) {
            r.paramType = type;
            r.isChildParam = child;
            r.paramCost = &table;
            r.progressBar = bar;
            r.progressBarNextLvl = next;
            r.btnUpgrade = btn;
            r.progressValue = level;
            r.stateParamMax = max;
            r.costHolder = costs;
            r.costLineTemplate = &line;
        });
        go->SetActive(true);
        return row;
    }
    // Reads the amounts in the order the lines are shown, so comparisons check the order of gold
    // and cargo as well as the numbers.
    static std::vector<int> Costs(ParamInterfaceItem* r) {
        std::vector<int> out;
        for (auto& l : r->costItems) out.push_back(l->shownAmount);
        return out;
    }
};

TEST_F(UpgradeFixture, RowShowsLevelStepBarsCostAndTop) {
    // Five steps make a level. At 7 steps the row is in level index 1, two steps in: the bar is 2
    // / 5 = 0.4, the preview of the next step 0.6, and the text is the index plus one, "2". The
    // price is 100 + 7 * 10 = 170. At 10 steps the second table entry takes over and timber joins
    // the price. The table ends at 10 + 65 = 75.
    struct Case {
        int steps;
        float bar, next;
        const char* level;      // shown below the top
        bool top;
        std::vector<int> costs;  // gold first, then cargo
    } cases[] = {
        {0, 0.0f, 0.2f, "1", false, {100}},
        {7, 0.4f, 0.6f, "2", false, {170}},
        {10, 0.0f, 0.2f, "3", false, {100, 2}},
        {75, 1.0f, 1.0f, nullptr, true, {}},
    };
    auto& hull = ShipPlayersParams::Get().Hull;
    ParamInterfaceItem* r = Row(PlayerSettings::PT_SHIP_HULL);
    for (const Case& c : cases) {
        // One row goes through every case, so its cost lines must shrink as well as grow: from one
        // line to two, and to none at the top.
        hull.SetValue(c.steps);   // the row follows its parameter
        EXPECT_FLOAT_EQ(r->progressBar->fillAmount, c.bar) << c.steps;
        EXPECT_FLOAT_EQ(r->progressBarNextLvl->fillAmount, c.next) << c.steps;
        // A null text marks the top, where this test leaves the label unchecked.
        if (c.level) {
            EXPECT_EQ(r->progressValue->text, c.level) << c.steps;
        }
        EXPECT_EQ(r->stateParamMax->activeSelf(), c.top) << c.steps;
        EXPECT_EQ(r->btnUpgrade->interactable, !c.top) << c.steps;
        EXPECT_EQ(Costs(r), c.costs) << c.steps;
    }
}

TEST_F(UpgradeFixture, OnePressPaysOnceRaisesOneStepAndLogsANewLevel) {
    auto& hull = ShipPlayersParams::Get().Hull;
    // Two steps short of level index 1, so the first press stays within the level and the second
    // crosses into it.
    hull.SetValue(3);
    PlayersResources::gold().SetValue(300);
    ParamInterfaceItem* r = Row(PlayerSettings::PT_SHIP_HULL);
    r->btnUpgrade->Click();   // step index 3: 130 gold, still level 0
    EXPECT_EQ(hull.value(), 4);
    EXPECT_EQ(PlayersResources::gold().value(), 170);
    // The log entry is named after the type id and the level index counted from zero, while the
    // label counts from one: index 1 is logged as "upgrade_hull_1" and shown as "2".
    EXPECT_EQ(Log::Count("upgrade_hull_1"), 0);
    r->btnUpgrade->Click();   // step index 4: 140 gold, level 1
    EXPECT_EQ(hull.value(), 5);
    EXPECT_EQ(PlayersResources::gold().value(), 30);
    EXPECT_EQ(Log::Count("upgrade_hull_1"), 1);
    EXPECT_EQ(r->progressValue->text, "2");
    EXPECT_TRUE(shortages.empty());
}

// Gold and timber are both one purchase short, to show that the check covers the whole price
// before anything is taken. Taking gold first and then failing on timber would change the balance.
TEST_F(UpgradeFixture, AShortPurchaseChangesNothingAndReportsEachShortageOnce) {
    GameObject* audio = GameObject::CreateInactive("Audio");
    auto* src = audio->AddComponent<AudioSource>();
    audio->AddComponent<SoundsManager>([&](SoundsManager& m) { m.interface_sounds = src; });
    // The sound component hears the same shortage event as the fixture. Two reports arrive from
    // the one press, yet they may start only a single voice.
    audio->AddComponent<SoundResourceNotEnough>([](SoundResourceNotEnough& s) { s.audioClip = Sounds::Click(); });
    audio->SetActive(true);
    auto& hull = ShipPlayersParams::Get().Hull;
    hull.SetValue(10);        // 100 gold and 2 timber
    PlayersResources::gold().SetValue(50);
    timber.SetCount(1);
    ParamInterfaceItem* r = Row(PlayerSettings::PT_SHIP_HULL);
    r->btnUpgrade->Click();
    EXPECT_EQ(shortages, (std::vector<std::string>{"gold", "timber"}));
    EXPECT_EQ(src->voiceCount(), 1u);   // one burst, one sound
    EXPECT_EQ(hull.value(), 10);
    EXPECT_EQ(PlayersResources::gold().value(), 50);
    EXPECT_EQ(timber.count(), 1);
    hull.SetValue(75);
    shortages.clear();
    // Calls Upgrade directly because the button is not interactable at the top; this shows that
    // the method has its own guard.
    r->Upgrade();             // at the top a press does nothing at all
    EXPECT_EQ(hull.value(), 75);
    EXPECT_TRUE(shortages.empty());
}

// A child parameter may be raised while its level is not above the parent's. Sails at 14 are level
// 14 / 5 = 2, equal to the hull's 10 / 5 = 2, so one step is allowed; at 15 they are level 3 and
// must wait.
TEST_F(UpgradeFixture, AChildMayTakeOneStepIntoTheParentsNextLevelAndThenWaits) {
    auto& p = ShipPlayersParams::Get();
    p.Hull.SetValue(10);      // level 2
    p.Sails.SetValue(14);     // level 2
    // Plenty of both resources, so that a refusal can come only from the level rule.
    PlayersResources::gold().SetValue(10000);
    timber.SetCount(100);
    ParamInterfaceItem* sails = Row(PlayerSettings::PT_SHIP_SAILS, true);
    EXPECT_TRUE(sails->IsUpgradable());
    EXPECT_TRUE(sails->btnUpgrade->interactable);
    sails->btnUpgrade->Click();
    EXPECT_EQ(p.Sails.value(), 15);   // level 3, ahead of the hull's 2
    EXPECT_FALSE(sails->btnUpgrade->interactable);
    // The "max" marker also stands for waiting on the parent, so it does not by itself mean the
    // end of the cost table.
    EXPECT_TRUE(sails->stateParamMax->activeSelf());
    EXPECT_FALSE(sails->IsUpgradable());
    sails->Upgrade();                 // a direct press does not run ahead either
    EXPECT_EQ(p.Sails.value(), 15);
    // Only the hull changes here, so the sails row has to listen to the parent as well as to its
    // own parameter.
    p.Hull.SetValue(15);              // the parent catches up: the row follows it
    EXPECT_TRUE(sails->btnUpgrade->interactable);
    EXPECT_FALSE(sails->stateParamMax->activeSelf());
    EXPECT_EQ(sails->progressValue->text, "4");
}

// A type without an id of its own gives "none", shown here by the helper's hull. EXPECT_STREQ
// compares the characters, not the pointers.
TEST(UpgradeRowTest, AnalyticsTypeIds) {
    struct Case { int type; const char* id; } cases[] = {
        {PlayerSettings::PT_SHIP_HULL, "hull"}, {PlayerSettings::PT_SHIP_SAILS, "sail"},
        {PlayerSettings::PT_SHIP_CONTROLS, "ctrl"}, {PlayerSettings::PT_SHIP_CANNONS, "cnns"},
        {PlayerSettings::PT_SHIP_FISHING, "fish"}, {PlayerSettings::PT_HELPER1_HULL, "none"}};
    for (auto c : cases) EXPECT_STREQ(ParamInterfaceItem::GetLogTypeId(c.type), c.id);
}

TEST(ParamBuyBlockTest, PaysExactlyTheCostAndCallsBackWithTheIndex) {
    TestWorld world;
    GameObject* go = GameObject::CreateInactive("BuyBlock");
    Button* btn = GameObject::Create("Buy", &go->transform())->AddComponent<Button>();
    Text* price = GameObject::Create("Price", &go->transform())->AddComponent<Text>();
    auto* block = go->AddComponent<ParamBuyBlock>([&](ParamBuyBlock& b) {
        b.btnBuy = btn;
        b.costText = price;
    });
    int shortages = 0;
    // Gold adds 1 and cargo adds 100, so a total of 1 proves a single gold report and no cargo
    // report.
    SceneInfo::onResourceNotEnough().Subscribe([&](CargoResource* r) { shortages += r ? 100 : 1; });
    std::vector<int> bought;
    // The arguments are the price, an index given back on purchase, and the callback. The block's
    // object was created inactive, and showing it also activates it.
    block->ShowBlock(250, 7, [&](int32_t i) { bought.push_back(i); });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(price->text, "250");
    // One gold below the price, then exactly the price: the two sides of the limit. An equal
    // amount is enough and leaves zero.
    PlayersResources::gold().SetValue(249);
    btn->Click();
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(PlayersResources::gold().value(), 249);
    EXPECT_EQ(shortages, 1);
    PlayersResources::gold().SetValue(250);
    block->ShowBlock(250, 3, [&](int32_t i) { bought.push_back(i); });   // replaces the earlier handler
    btn->Click();
    // A leftover first handler would have added a 7 or a second entry.
    EXPECT_EQ(bought, std::vector<int>{3});
    EXPECT_EQ(PlayersResources::gold().value(), 0);
    block->HideBlock();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace gw
