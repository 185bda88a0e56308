#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/ship/ControlStick.h"
#include "game/scenes/Scenes.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipPlayersParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

Vector2 StickCentre() {
    GameObject* stick = GameObject::Find("HUD/Stick");
    EXPECT_NE(stick, nullptr);
    return stick ? stick->GetComponent<RectTransform>()->ScreenRect().center() : Vector2(0.0f);
}

TEST(SeaTestSceneTest, HoldingTheStickSailsToTheIslandAhead) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* ship = SceneInfo::player();
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->GetComponent<Ship>()->ship(), nullptr);
    EXPECT_FALSE(ship->GetComponent<Ship>()->isSailsEnabled());

    // Up and to the right on the stick: head for 45°, where an island lies some 85 units off.
    Input::QueuePointer(PointerEvent{PointerEvent::Type::Down, 0, StickCentre() + Vector2(40, 40)});
    world.Advance(1);
    EXPECT_TRUE(ship->GetComponent<Ship>()->isSailsEnabled());
    world.AdvanceSeconds(2);
    float openWater = glm::length(ship->GetComponent<Rigidbody>()->velocity());
    EXPECT_GT(openWater, 12.0f);
    world.AdvanceSeconds(8);
    Vector3 p = ship->transform().position();
    float yaw = Vec::Yaw(ship->transform().forward());
    EXPECT_NEAR(yaw, 45.0f, 0.5f);
    EXPECT_GT(p.x, 20.0f);
    EXPECT_GT(p.z, 20.0f);
    // Against the shore: short of the island's centre and no longer making way.
    float toIsland = glm::distance(Vector2(p.x, p.z), Vector2(45, 72));
    EXPECT_GT(toIsland, 12.0f);
    EXPECT_LT(toIsland, 30.0f);
    EXPECT_LT(glm::length(ship->GetComponent<Rigidbody>()->velocity()), 0.2f * openWater);

    Input::QueuePointer(PointerEvent{PointerEvent::Type::Up, 0, StickCentre() + Vector2(40, 40)});
    world.Advance(1);
    EXPECT_FALSE(ship->GetComponent<Ship>()->isSailsEnabled());

    // The camera has swung round behind the ship.
    GameObject* cam = GameObject::Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(Quat::ToEuler(cam->transform().rotation()).y, 45.0f, 1.0f);
}

TEST(SeaTestSceneTest, KeysSailIntoTheBorderAndAHullUpgradeRebuildsTheModel) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* ship = SceneInfo::player();
    ASSERT_NE(ship, nullptr);
    GameObject* model = ship->GetComponent<Ship>()->ship();
    Input::QueueKey(Key::S, true);  // down on the stick: head for 180 (south), open water to the border
    world.AdvanceSeconds(40);
    Vector3 p = ship->transform().position();
    EXPECT_LT(p.z, -200.0f);
    EXPECT_NEAR((p.x / 300.0f) * (p.x / 300.0f) + (p.z / 240.0f) * (p.z / 240.0f), 1.0f, 0.01f);  // held on the ellipse
    Input::QueueKey(Key::S, false);

    ShipPlayersParams::Get().Hull.SetValue(20);  // a new hull level
    EXPECT_NE(ship->GetComponent<Ship>()->ship(), model);
    world.Advance(1);
    EXPECT_NE(ship->GetComponent<Ship>()->ship(), nullptr);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(SeaTestSceneTest, ScriptedPlayHoldsTheStickAndSailsToAPoint) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    auto* stick = GameObject::Find("HUD/Stick")->GetComponent<ControlStick>();
    ScriptHooks& h = Hooks();
    ASSERT_TRUE(h.holdStick && h.releaseStick && h.sailTo);
    for (auto [angle, dist] : {std::pair{0.0f, 1.0f}, std::pair{-90.0f, 0.5f}, std::pair{135.0f, 0.25f}}) {
        ASSERT_TRUE(h.holdStick(angle, dist));
        world.Advance(1);
        EXPECT_TRUE(stick->inputInfo.active);
        EXPECT_NEAR(Mathf::DeltaAngle(stick->inputInfo.angle, angle), 0.0f, 0.5f) << angle;
        EXPECT_NEAR(stick->inputInfo.dist, dist, 0.02f) << angle;
    }
    h.releaseStick();
    world.Advance(1);
    EXPECT_FALSE(stick->inputInfo.active);

    const Vector2 target(-60, 120);
    double t = 0;
    bool done = false;
    while (!done && t < 130) {
        done = h.sailTo(target, t);
        world.Advance(1);
        t += 1.0 / 60.0;
    }
    EXPECT_TRUE(done);
    EXPECT_LT(t, 60.0);
    Vector3 p = SceneInfo::player()->transform().position();
    EXPECT_LT(glm::distance(Vector2(p.x, p.z), target), 12.0f);
}

}  // namespace
}  // namespace gw
