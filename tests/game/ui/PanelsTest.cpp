// The kit's panels and switches: expandable blocks, one-of-many switches, a random child,
// groups by system and by timeout, and the canvas scaler for narrow and wide screens.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/CollapsableSwitcher.h"
#include "game/ui/CollapsableSwitcherGroup.h"
#include "game/ui/ShowRandomChild.h"
#include "game/ui/TabSwitcher.h"
#include "game/ui/TabletCanvasScaler.h"
#include "game/ui/VisibleByOS.h"
#include "game/ui/VisibleByTimeout.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Builds small panels, switches and canvases by hand and checks what they show after a call or a
// few frames. MakeBlock gives a collapsable block its two looks, a normal one 64 high and an
// expanded one 100 high, and hands both to the switcher before it starts; the block and group
// tests share it. Changes that are not forced need frames to finish, so those tests advance the
// world before looking, while the tab, random child and system checks read the result at once.
CollapsableSwitcher* MakeBlock(const std::string& name, Transform* parent = nullptr) {
    RectTransform* root = UiFactory::Element(parent, name, UiAnchors::Top(), {300, 64});
    RectTransform* normal = UiFactory::Element(&root->transform(), "Normal", UiAnchors::Top(), {300, 64});
    RectTransform* expanded = UiFactory::Element(&root->transform(), "Expanded", UiAnchors::Top(), {300, 100});
    return root->gameObject().AddComponent<CollapsableSwitcher>([&](CollapsableSwitcher& c) {
        c.stateNormal = normal;
        c.stateExpanded = expanded;
    });
}
float Height(const Ref<RectTransform>& r) { return r->rect().height; }
// Reads the object's own flag, not whether its parents are active, so it tells which look was
// chosen even under a hidden parent.
bool Shown(const Ref<RectTransform>& r) { return r->gameObject().activeSelf(); }

TEST(PanelsTest, ABlockGrowsOverAFewFramesThenSwitchesItsLook) {
    TestWorld world;
    CollapsableSwitcher* b = MakeBlock("Block");
    b->Expand(false);
    EXPECT_TRUE(Shown(b->stateNormal));
    EXPECT_FALSE(Shown(b->stateExpanded));
    // One frame is 1/60 s, and 20 per second times 1/60 is 1/3. The normal look does the growing,
    // from 64 towards 128, and the expanded one stays hidden until the end.
    world.Advance(1);   // a third of the way at 20 per second
    EXPECT_NEAR(Height(b->stateNormal), 64.0f + 64.0f / 3.0f, 0.5f);
    EXPECT_FALSE(Shown(b->stateExpanded));
    // Four frames make about 0.067 s, safely past the 0.05 s the growth takes.
    world.Advance(3);   // 1 / 20 s has passed
    EXPECT_TRUE(Shown(b->stateExpanded));
    EXPECT_FALSE(Shown(b->stateNormal));
    // The final height is twice the normal 64; the 100 the expanded look was built with is
    // overwritten.
    EXPECT_FLOAT_EQ(Height(b->stateExpanded), 128.0f);
    EXPECT_FLOAT_EQ(b->stateExpanded->rect().width, 300.0f) << "the width is kept";
    b->Expand(false);   // expanded already: nothing
    EXPECT_TRUE(Shown(b->stateExpanded));
    b->Hide(true);      // forced: at once
    EXPECT_TRUE(Shown(b->stateNormal));
    EXPECT_FALSE(b->isExpanded);
    b->Expand(false);
    // Both calls land in the same frame, so the collapse has to cancel the growth; otherwise the
    // block would end up expanded after the five frames.
    b->Hide(false);     // a collapse started during the growth takes over
    world.Advance(5);
    EXPECT_TRUE(Shown(b->stateNormal));
    EXPECT_FLOAT_EQ(Height(b->stateNormal), 64.0f);
}

TEST(PanelsTest, AGroupKeepsOneBlockOpen) {
    TestWorld world;
    // The group stays inactive while its blocks are made and listed, so it first wakes with the
    // default block and the list already set.
    GameObject* groupObj = GameObject::CreateInactive("Group");
    CollapsableSwitcher* a = MakeBlock("A", &groupObj->transform());
    CollapsableSwitcher* b = MakeBlock("B", &groupObj->transform());
    CollapsableSwitcher* c = MakeBlock("C", &groupObj->transform());
    auto* g = groupObj->AddComponent<CollapsableSwitcherGroup>([&](CollapsableSwitcherGroup& s) {
        s.defaultExpandedItem = b;
        s.collapsables = {a, b, c};
        // Even with this off, the default block is opened when the group is first created, as the
        // checks below show.
        s.autoExpandBlockAtEnable = false;
    });
    groupObj->SetActive(true);
    EXPECT_EQ(std::vector<bool>({a->isExpanded, b->isExpanded, c->isExpanded}), std::vector<bool>({false, true, false}));
    EXPECT_TRUE(Shown(b->stateExpanded)) << "created: opened at once";
    g->Expand(c);
    // Switching blocks through the group is animated, unlike the opening at creation, and five
    // frames outlast the 0.05 s it takes.
    world.Advance(5);
    EXPECT_EQ(std::vector<bool>({a->isExpanded, b->isExpanded, c->isExpanded}), std::vector<bool>({false, false, true}));
    EXPECT_TRUE(Shown(c->stateExpanded));
    EXPECT_TRUE(Shown(b->stateNormal));
    g->ExpandDefaultBlock();
    world.Advance(5);
    EXPECT_TRUE(b->isExpanded);
}

TEST(PanelsTest, SwitchesShowExactlyOne) {
    TestWorld world;
    GameObject* tabs = GameObject::Create("Tabs");
    std::vector<GameObject*> kids;
    for (const char* n : {"T0", "T1", "T2"}) kids.push_back(GameObject::Create(n, &tabs->transform()));
    // The tab switcher is given no list and works on the children of its own object; the other
    // switcher sits elsewhere and gets the same three objects explicitly.
    auto* ts = tabs->AddComponent<TabSwitcher>();
    auto* gs = GameObject::Create("Switch")->AddComponent<GameobjectSwitcher>([&](GameobjectSwitcher& s) {
        s.objects = {kids[0], kids[1], kids[2]};
    });
    for (size_t pick = 0; pick < 3; ++pick) {
        ts->ShowTab(kids[pick]);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(kids[i]->activeSelf(), i == pick);
        // Both switchers act on the same objects, so each has to cope with what the other left
        // showing. Picking the next one along, with 2 wrapping to 0, makes every call here change
        // the visible object.
        gs->ShowObject(kids[(pick + 1) % 3]);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(kids[i]->activeSelf(), i == (pick + 1) % 3);
    }
}

TEST(PanelsTest, RandomChildRangesAndSystemGroups) {
    TestWorld world;
    std::vector<GameObject*> o;
    for (const char* n : {"A", "B", "C"}) o.push_back(GameObject::Create(n));
    GameObject* holder = GameObject::CreateInactive("Random");
    auto* r = holder->AddComponent<ShowRandomChild>([&](ShowRandomChild& s) {
        // The first number is the weight; the two zeros are the range bounds, filled in when the
        // holder wakes. Weights 1, 1 and 2 give the ranges 0 to 1, 1 to 2 and 2 to 4.
        s.objects = {{1, 0, 0, o[0]}, {1, 0, 0, o[1]}, {2, 0, 0, o[2]}};
    });
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(r->totalProb, 4.0f);
    EXPECT_FLOAT_EQ(r->objects[2].minProb, 2.0f);
    EXPECT_FLOAT_EQ(r->objects[2].maxProb, 4.0f);
    int shown = 0;
    for (GameObject* g : o) shown += g->activeSelf() ? 1 : 0;
    // At least one rather than exactly one, because a draw that lands on a boundary shows two
    // objects.
    EXPECT_GE(shown, 1) << "the draw showed one";
    // The value 1 ends A's range and starts B's, and both ends count as inside; C starts at 2 and
    // stays hidden.
    r->ShowFor(1.0f);   // a boundary shows both neighbours
    EXPECT_EQ(std::vector<bool>({o[0]->activeSelf(), o[1]->activeSelf(), o[2]->activeSelf()}),
              std::vector<bool>({true, true, false}));

    GameObject* ios = GameObject::Create("Ios");
    GameObject* android = GameObject::Create("Android");
    // The starting states are the reverse of the expected ones, so each group has to be switched
    // actively for the checks to pass.
    GameObject* desktop = GameObject::CreateInactive("Desktop");
    GameObject::Create("ByOS")->AddComponent<VisibleByOS>([&](VisibleByOS& v) {
        v.group_ios = {ios};
        v.group_android = {android};
        v.group_other = {desktop};
    });
    EXPECT_FALSE(ios->activeSelf());
    EXPECT_FALSE(android->activeSelf());
    EXPECT_TRUE(desktop->activeSelf()) << "the desktop build shows the other group";
}

TEST(PanelsTest, ATimeoutHidesItsTargetsForHalfAnHourAcrossDisabling) {
    TestWorld world;
    int64_t now = 1'800'000'000;
    // The clock reads now by reference, so the test can move it by changing the variable.
    Device::SetLocalClock([&] { return now; });
    GameObject* offer = GameObject::Create("Offer");
    auto* v = GameObject::Create("Timeout")->AddComponent<VisibleByTimeout>([&](VisibleByTimeout& t) { t.targets = {offer}; });
    EXPECT_TRUE(offer->activeSelf());
    v->ResetTimer();
    EXPECT_FALSE(offer->activeSelf());
    v->SetEnabled(false);
    now += 1000;   // the game was away for a while
    v->SetEnabled(true);
    EXPECT_FALSE(offer->activeSelf());
    // The timeout is 1800 s. The 1000 s that passed on the device clock while the component was
    // disabled are taken off when it is enabled again, leaving 800.
    EXPECT_NEAR(v->time, 800.0f, 1e-3f);
    world.SetFrameTime(10.0);   // real time rushes on
    // The device clock stands still from here, so the frames alone count down: 79 of 10 s take 790
    // s and leave 10, and two more pass the end.
    world.Advance(79);
    EXPECT_FALSE(offer->activeSelf());
    world.Advance(2);
    EXPECT_TRUE(offer->activeSelf());
    // The clock function refers to a local variable of this test, so it must be removed before the
    // test returns.
    Device::SetLocalClock({});
}

TEST(PanelsTest, TheCanvasScalerFitsNarrowScreensAndFollowsAResize) {
    TestWorld world;
    // The arguments are the screen's aspect and the two limits, 4:3 and 16:9. An aspect of 1.5
    // lies 0.375 of the way between them, and 720 - 120 * 0.375 = 675.
    EXPECT_FLOAT_EQ(TabletCanvasScaler::ReferenceHeightFor(1.5f, 4.0f / 3.0f, 16.0f / 9.0f), 675.0f);
    Canvas* canvas = UiFactory::MakeCanvas("UI", {1280, 720}, 0.5f);
    canvas->gameObject().AddComponent<TabletCanvasScaler>();
    struct Case {
        int w, h;
        float referenceHeight;
    };
    // Only 1500x1000 lies strictly between the limits and gets a lower height; 4:3, 16:9 and 21:9
    // all keep 720. One canvas goes through the cases in turn, so the height also has to return to
    // 720 after 675.
    for (Case c : {Case{1024, 768, 720.0f}, Case{1500, 1000, 675.0f}, Case{1280, 720, 720.0f}, Case{2560, 1080, 720.0f},
                   Case{1600, 1200, 720.0f}}) {
        Screen::SetSize(c.w, c.h);   // a window resized while playing
        world.Advance(1);
        EXPECT_NEAR(canvas->referenceResolution.y, c.referenceHeight, 0.01f) << c.w << "x" << c.h;
        // Only the height is adapted; the reference width stays as the canvas was made.
        EXPECT_FLOAT_EQ(canvas->referenceResolution.x, 1280.0f);
    }
    Screen::SetSize(1920, 1200);   // 16:10, between the two
    world.Advance(1);
    // The aspect 1.6 is 0.6 of the way from 4:3 to 16:9, so the expected height is 720 - 120 * 0.6
    // = 648.
    EXPECT_NEAR(canvas->referenceResolution.y, 720.0f - 120.0f * ((1.6f - 4.0f / 3.0f) / (16.0f / 9.0f - 4.0f / 3.0f)), 0.01f);
}

}  // namespace
}  // namespace gw
