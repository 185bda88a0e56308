#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/combat/ShipEffectFlashing.h"
#include "game/templates/CombatTemplates.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

struct BarFixture {
    TestWorld world;
    HPBar2DIndicator* bar = nullptr;
    BarFixture() {
        Screen::SetSize(1280, 720);
        CombatTemplates::Register();
        GameObject* cam = GameObject::Create("Cam");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        Canvas* canvas = UiFactory::MakeCanvas("HUD");
        RectTransform* layer = UiFactory::Element(&canvas->transform(), "Bars", UiAnchors::Stretch(), {0, 0});
        bar = Instantiate(*Templates::Find(CombatTemplates::kHPBar2D), &layer->transform())->GetComponent<HPBar2DIndicator>();
        bar->Init();
        bar->SetAlpha(0.0f);
        world.Advance();
    }
    float Alpha() const { return bar->graphics.front()->color.a; }
    Vector2 Pos() const { return bar->GetComponent<RectTransform>()->anchoredPosition; }
};

TEST(HPBar2DIndicator, ShowsInViewFadesAndFoldsToTheEdge) {
    BarFixture fx;
    ASSERT_GT(fx.bar->borders.x, 0.0f);
    fx.bar->UpdatePos({0, 0, 20});          // not inited: nothing happens
    EXPECT_FALSE(fx.bar->isHBInsideFrustum);
    fx.bar->SetProgress(0.4f);              // inited, but not yet known to be in view: stays hidden
    EXPECT_EQ(fx.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(fx.bar->filler->fillAmount, 0.4f);
    fx.bar->UpdatePos({0, 0, 20});          // comes into view: shown in full
    EXPECT_TRUE(fx.bar->isHBInsideFrustum);
    EXPECT_EQ(fx.Alpha(), 1.0f);
    fx.world.AdvanceSeconds(3.5);           // visible 3 s, then half way through the 1 s fade
    EXPECT_NEAR(fx.Alpha(), 0.5f, 0.05f);
    fx.bar->SetProgress(0.3f);              // a new hit shows it again
    EXPECT_EQ(fx.Alpha(), 1.0f);

    // Behind the camera: out of view (fading out at once) and folded to the bottom edge.
    fx.bar->UpdatePos({0, 0, -20});
    EXPECT_FALSE(fx.bar->isHBInsideFrustum);
    EXPECT_LE(fx.bar->time, fx.bar->fadeTime);
    for (int i = 0; i < 30; ++i) fx.bar->UpdatePos({0, 0, -20});
    EXPECT_NEAR(fx.Pos().y, -fx.bar->borders.y, 0.5f);
    // Far to the right in front: clamped to the right edge, moving half way per update.
    fx.bar->UpdatePos({1000, 0, 20});
    const float firstStep = fx.Pos().x;
    for (int i = 0; i < 30; ++i) fx.bar->UpdatePos({1000, 0, 20});
    EXPECT_NEAR(firstStep, fx.bar->borders.x * 0.5f, 1.0f);
    EXPECT_NEAR(fx.Pos().x, fx.bar->borders.x, 0.5f);
}

TEST(ShipEffectFlashing, BlinksForFiveSecondsAndEndsVisible) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    GameObject* hull = GameObject::Create("Hull", &ship->transform());
    auto* r = hull->AddComponent<MeshRenderer>();
    ship->AddComponent<ShipEffectFlashing>();
    world.Advance();
    EXPECT_FALSE(r->visible);
    world.AdvanceSeconds(0.3);
    EXPECT_TRUE(r->visible);
    world.AdvanceSeconds(0.25);
    EXPECT_FALSE(r->visible);
    world.AdvanceSeconds(5.0);   // ten cycles, each wait ending on a frame boundary
    EXPECT_TRUE(r->visible);
    EXPECT_EQ(ship->GetComponent<ShipEffectFlashing>(), nullptr);
}

}  // namespace
}  // namespace gw

#include "engine/render/SpriteRenderer.h"
#include "game/combat/HPBar.h"

namespace gw {
namespace {

TEST(HPBar, FillShrinksToItsLeftEndAndFades) {
    TestWorld world;
    GameObject* go = GameObject::Create("Bar");
    GameObject* fill = GameObject::Create("Fill", &go->transform());
    auto* sprite = fill->AddComponent<SpriteRenderer>();
    auto* bar = go->AddComponent<HPBar>([&](HPBar& b) {
        b.hp_fill = fill;
        b.renderers = {sprite};
    });
    go->transform().SetRotation(Quat::Euler(0, 45, 0));
    bar->SetHP(0.25f);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->transform().localPosition().x, -0.75f * 0.5f / 100.0f);
    EXPECT_EQ(sprite->color.a, 1.0f);
    world.Advance();
    EXPECT_LT(Quat::Angle(go->transform().rotation(), Quat::Identity()), 1e-3f);   // never turns with the ship
    world.AdvanceSeconds(2.5);   // 2 s visible, then half way through the 1 s fade
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    bar->SetHP(0.2f, false);     // a silent update keeps fading
    world.AdvanceSeconds(0.6);
    EXPECT_EQ(sprite->color.a, 0.0f);
}

}  // namespace
}  // namespace gw
