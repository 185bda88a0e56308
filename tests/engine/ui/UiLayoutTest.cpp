#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

struct LayoutCase {
    int screenW, screenH;
    float match;
    float scale;            // expected pixels per canvas unit
};

class CanvasScaling : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CanvasScaling, AnchorsAndPivotsFollowTheScreen) {
    const LayoutCase c = GetParam();
    TestWorld world;
    Screen::SetSize(c.screenW, c.screenH);
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, c.match);
    // A 100 x 50 box hanging 10 units in from the top-right corner.
    RectTransform* corner = UiFactory::Element(&canvas->transform(), "Corner", UiAnchors::TopRight({-10, -10}), {100, 50});
    // A box stretched over the whole canvas with a 20-unit margin.
    RectTransform* fill = UiFactory::Element(&canvas->transform(), "Fill", UiAnchors::Stretch(), {-40, -40});
    // A child centred in the corner box, pivot at its bottom-left.
    RectTransform* child = UiFactory::Element(&corner->transform(), "Child", UiAnchors::Center(), {20, 20});
    child->pivot = {0, 0};
    world.Advance(1);

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const float W = static_cast<float>(c.screenW), H = static_cast<float>(c.screenH), s = c.scale;
    Rect r = corner->ScreenRect();
    EXPECT_NEAR(r.x + r.width, W - 10 * s, 1e-2f);
    EXPECT_NEAR(r.y + r.height, H - 10 * s, 1e-2f);
    EXPECT_NEAR(r.width, 100 * s, 1e-2f);
    EXPECT_NEAR(r.height, 50 * s, 1e-2f);
    EXPECT_EQ(corner->rect().x, -100.0f);  // relative to the pivot at the top-right
    EXPECT_EQ(corner->rect().y, -50.0f);

    Rect f = fill->ScreenRect();
    EXPECT_NEAR(f.x, 20 * s, 1e-2f);
    EXPECT_NEAR(f.y, 20 * s, 1e-2f);
    EXPECT_NEAR(f.width, W - 40 * s, 1e-2f);
    EXPECT_NEAR(f.height, H - 40 * s, 1e-2f);

    Rect ch = child->ScreenRect();
    EXPECT_NEAR(ch.x, r.center().x, 1e-2f);
    EXPECT_NEAR(ch.y, r.center().y, 1e-2f);

    // The screen point at the corner box's centre is 50, 25 from its top-right pivot.
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*corner, r.center(), nullptr, local));
    EXPECT_NEAR(local.x, -50.0f, 1e-3f);
    EXPECT_NEAR(local.y, -25.0f, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*corner, r.center()));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*corner, {r.x - 2, r.center().y}));
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, CanvasScaling,
                         ::testing::Values(LayoutCase{1280, 720, 0.0f, 1.0f}, LayoutCase{1280, 720, 1.0f, 1.0f},
                                           LayoutCase{2560, 1080, 0.0f, 2.0f}, LayoutCase{2560, 1080, 1.0f, 1.5f},
                                           LayoutCase{1024, 768, 0.0f, 0.8f}, LayoutCase{1024, 768, 1.0f, 768.0f / 720.0f}));

TEST(RectTransform, ScreenResizeKeepsAnchoredPlacesAndTransformMovesAreAdopted) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    RectTransform* box = UiFactory::Element(&canvas->transform(), "Box", UiAnchors::BottomRight({-30, 40}), {10, 10});
    world.Advance(1);
    EXPECT_NEAR(box->ScreenRect().x + 10, 1280 - 30, 1e-3f);

    Screen::SetSize(1600, 900);
    world.Advance(1);
    EXPECT_NEAR(box->ScreenRect().x + 10, 1600 - 30, 1e-3f);   // still 30 from the right edge

    // The local position is current as soon as the element exists, before any frame.
    RectTransform* fresh = UiFactory::Element(&canvas->transform(), "Fresh", UiAnchors::Center({12, -7}), {10, 10});
    EXPECT_EQ(fresh->transform().localPosition(), Vector3(12, -7, 0));

    // Moving through the Transform (as a stick's knob does) is kept by later layouts.
    Vector3 lp = box->transform().localPosition();
    box->transform().SetLocalPosition(lp + Vector3(-100, 5, 0));
    world.Advance(2);
    EXPECT_NEAR(box->anchoredPosition.x, -130.0f, 1e-3f);
    EXPECT_NEAR(box->anchoredPosition.y, 45.0f, 1e-3f);
    EXPECT_NEAR(box->ScreenRect().x + 10, 1600 - 130, 1e-3f);
}

TEST(Canvas, DrawListIsRebuiltOnlyWhenSomethingChanged) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD");
    Image* bar = UiFactory::Bar(&canvas->transform(), "Bar", UiAnchors::Center(), {200, 20}, Color::Black(), Color::Red(), 0.5f);
    UiFactory::Label(&canvas->transform(), "Label", "Gold 120", 20, UiAnchors::Top(), {300, 40});
    world.Advance(1);
    const int builds = canvas->drawListBuilds();
    const int labelBuilds = canvas->gameObject().transform().Find("Label")->gameObject().GetComponent<Text>()->rebuildCount();
    EXPECT_GE(builds, 1);
    world.Advance(10);
    EXPECT_EQ(canvas->drawListBuilds(), builds);

    bar->fillAmount = 0.75f;
    world.Advance(1);
    EXPECT_EQ(canvas->drawListBuilds(), builds + 1);
    // Only the bar rebuilt its triangles.
    EXPECT_EQ(canvas->gameObject().transform().Find("Label")->gameObject().GetComponent<Text>()->rebuildCount(), labelBuilds);

    bar->transform().parent()->gameObject().SetActive(false);
    world.Advance(1);
    EXPECT_EQ(canvas->drawListBuilds(), builds + 2);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(LayoutGroup, StacksActiveChildrenAndGrowsToFitThem) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    RectTransform* list = UiFactory::Element(&canvas->transform(), "List", UiAnchors::TopLeft({100, -100}), {300, 0});
    auto* group = list->gameObject().AddComponent<LayoutGroup>([](LayoutGroup& g) {
        g.spacing = 10;
        g.padding = {5, 5, 5, 5};
        g.fitContent = true;
    });
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = UiFactory::Element(&list->transform(), "Row", UiAnchors::Center(), {50, 40.0f + 10.0f * static_cast<float>(i)});
    world.Advance(1);
    // Heights 40, 50, 60 with spacing 10 and padding 5: 5 + 40 + 10 + 50 + 10 + 60 + 5.
    EXPECT_NEAR(list->rect().height, 180.0f, 1e-3f);
    const float top = 720 - 100;
    struct Want {
        float top, height;
    };
    const Want want[] = {{top - 5, 40}, {top - 55, 50}, {top - 115, 60}};
    for (int i = 0; i < 3; ++i) {
        Rect r = rows[i]->ScreenRect();
        EXPECT_NEAR(r.y + r.height, want[i].top, 1e-3f) << i;
        EXPECT_NEAR(r.height, want[i].height, 1e-3f) << i;
        EXPECT_NEAR(r.x, 105.0f, 1e-3f) << i;       // stretched across between the paddings
        EXPECT_NEAR(r.width, 290.0f, 1e-3f) << i;
    }
    rows[1]->gameObject().SetActive(false);          // a hidden row closes its gap
    world.Advance(1);
    EXPECT_NEAR(rows[2]->ScreenRect().y + 60, top - 55, 1e-3f);
    EXPECT_NEAR(list->rect().height, 120.0f, 1e-3f);

    group->direction = LayoutGroup::Direction::Horizontal;
    group->expandCrossAxis = false;
    for (RectTransform* r : rows) r->sizeDelta.x = 50;   // the column had stretched them
    world.Advance(1);
    EXPECT_NEAR(rows[0]->ScreenRect().x, 105.0f, 1e-3f);
    EXPECT_NEAR(rows[2]->ScreenRect().x, 105.0f + 50 + 10, 1e-3f);
    EXPECT_NEAR(list->rect().width, 5 + 50 + 10 + 50 + 5, 1e-3f);

    // Centred across: each child keeps its size in the middle between the paddings.
    group->direction = LayoutGroup::Direction::Vertical;
    group->padding = {5, 5, 25, 5};
    group->centreCrossAxis = true;
    list->sizeDelta.x = 300;
    world.Advance(1);
    for (RectTransform* r : {rows[0], rows[2]}) {
        Rect sr = r->ScreenRect();
        EXPECT_NEAR(sr.width, 50.0f, 1e-3f);
        EXPECT_NEAR(sr.center().x, 100 + 5 + (300 - 5 - 25) * 0.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(Canvas, GroupsMultiplyAlphaAndMasksClipDrawingAndHits) {
    TestWorld world;
    Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
    Image* outer = UiFactory::Panel(&canvas->transform(), "Outer", UiAnchors::BottomLeft({0, 0}), {400, 400}, Color(1, 1, 1, 0.8f));
    Image* inner = UiFactory::Panel(&outer->transform(), "Inner", UiAnchors::BottomLeft({0, 0}), {100, 100}, Color::White());
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    // A masked box with a child hanging out of it to the right.
    Image* view = UiFactory::Panel(&canvas->transform(), "View", UiAnchors::BottomLeft({600, 100}), {200, 100}, Color::White());
    view->gameObject().AddComponent<RectMask2D>();
    Image* wide = UiFactory::Panel(&view->transform(), "Wide", UiAnchors::BottomLeft({0, 0}), {400, 100}, Color::Red());
    world.Advance(1);

    EXPECT_NEAR(outer->screenVertices()[0].color.a, 0.4f, 1e-5f);    // 0.8 x 0.5
    EXPECT_NEAR(inner->screenVertices()[0].color.a, 0.25f, 1e-5f);   // groups multiply down the tree

    const UiDrawList& list = canvas->drawList();
    bool clipped = false;
    for (const UiDrawCommand& c : list.commands)
        if (c.clip == Vector4(600, 100, 200, 100)) clipped = true;
    EXPECT_TRUE(clipped);
    EXPECT_EQ(EventSystem::RaycastAll({700, 150}), &wide->gameObject());
    EXPECT_EQ(EventSystem::RaycastAll({900, 150}), nullptr);   // the part outside the mask cannot be hit
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Panels of two pictures in a row: ones that do not overlap share a draw command whatever lies
// between them in drawing order; overlapping ones keep their order on screen.
TEST(Canvas, DrawsAPictureWithTheLastOfItsKindUnlessSomethingLaterCoversIt) {
    struct Case {
        const char* name;
        float secondX, thirdX;   // left edges (the first at 0; every panel 100 wide)
        std::vector<int> order;  // texture of each command, 0 or 1
    };
    const Case cases[] = {
        {"apart", 200, 400, {0, 1}},                 // a, c (picture 0) in one command; b (picture 1)
        {"the middle one covers the last", 200, 250, {0, 1, 0}},
        {"the middle one covers the first", 50, 400, {0, 1}},   // c still joins a: b does not cover c
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Canvas* canvas = UiFactory::MakeCanvas("HUD", {1280, 720}, 0.0f);
        const UiSprite pics[2] = {ProceduralSprites::RoundedRect(6), ProceduralSprites::Circle(32)};
        const float xs[3] = {0, c.secondX, c.thirdX};
        for (int i = 0; i < 3; ++i) {
            Image* img = UiFactory::Panel(&canvas->transform(), "P", UiAnchors::BottomLeft({xs[i], 100}), {100, 100}, Color::White());
            img->sprite = pics[i == 1 ? 1 : 0];
        }
        world.Advance(1);
        const UiDrawList& list = canvas->drawList();
        std::vector<int> order;
        size_t indices = 0;
        for (const UiDrawCommand& cmd : list.commands) {
            order.push_back(cmd.texture == pics[1].texture.get() ? 1 : 0);
            indices += cmd.indexCount;
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(indices, list.indices.size());   // every triangle drawn once
    }
}

}  // namespace
}  // namespace gw
