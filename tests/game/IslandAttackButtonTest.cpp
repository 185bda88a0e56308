/*
 * Moves an island about in front of a camera and checks where its attack button is drawn. The
 * setup builds the camera, a canvas layer, a hub object and the component that drives the button.
 * Entering the attack zone shows the button, and one frame is advanced after each move so that it
 * can follow. Leaving the zone hides it and clears the followed island.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/islands/IslandAttackButton.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {

TEST(IslandAttackButton, FollowsTheIslandOnScreenAndStaysPutWhenItLeaves) {
    TestWorld world;
    Screen::SetSize(1280, 720);
    auto own = testing::NewFaction(0), pirates = testing::NewFaction(11);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 10, -100});
    Camera* cam = camObj->AddComponent<Camera>();
    Canvas* canvas = UiFactory::MakeCanvas("HUD");
    RectTransform* layer = UiFactory::Element(&canvas->transform(), "Popups", UiAnchors::Stretch(), {0, 0});
    GameObject* hubObj = GameObject::CreateInactive("Hub");
    hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersFaction = own.get();
        h._level2DHolder = &layer->gameObject();
    });
    hubObj->SetActive(true);
    Button* button = UiFactory::MakeButton(&layer->transform(), "Attack", "Attack", UiAnchors::Center(), {150, 54});
    button->gameObject().SetActive(false);
    auto* follower = GameObject::Create("Follower")->AddComponent<IslandAttackButton>(
        [&](IslandAttackButton& b) { b.button = &button->gameObject(); });
    // Half of the screen size set above: 1280 / 2 and 720 / 2.
    EXPECT_EQ(follower->follow.borders, Vector2(640, 360));

    IslandCapturable* island = testing::MakeIsland("a", pirates.get(), {30, 0, 60});
    GameObject* anchor = GameObject::Create("Anchor", &island->transform());
    anchor->transform().SetLocalPosition({0, 14, 0});
    island->SetParkButtonHolder(anchor);
    SceneInfo::OnAttackZoneEnter(island);
    EXPECT_TRUE(button->gameObject().activeSelf());
    world.Advance(1);
    const Vector3 sp = cam->WorldToScreenPoint(anchor->transform().position());
    const Vector3 local = button->transform().localPosition();
    // The local position counts from the middle of the screen, so a point at x 700.4 gives 60.4
    // and is placed at 60.
    EXPECT_FLOAT_EQ(local.x, Mathf::RoundHalfEven(sp.x - 640.0f));
    EXPECT_FLOAT_EQ(local.y, Mathf::RoundHalfEven(sp.y - 360.0f));
    EXPECT_FLOAT_EQ(local.z, 0.0f);
    // Rules out a button that was simply left in the centre.
    EXPECT_NE(local.x, 0.0f);

    // Off the screen to the side: the button stays where it was.
    island->transform().SetPosition({5000, 0, 60});
    world.Advance(1);
    EXPECT_EQ(button->transform().localPosition(), local);
    // Behind the camera but projecting inside the screen: it drops to the bottom edge, its
    // lower edge on the screen.
    island->transform().SetPosition({30, 0, -300});
    world.Advance(1);
    // The button is 54 high, so a centre 27 above the edge, at -333, puts its lower side exactly
    // at -360.
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, -360.0f + 27.0f);
    SceneInfo::OnAttackZoneExit(island);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(follower->island.get(), nullptr);
}

}  // namespace
}  // namespace gw
