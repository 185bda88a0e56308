#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/ship/CameraFollow3D.h"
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

    // A heading of 32° (the scripted stick's world convention), where an island lies some 85 units off.
    ASSERT_TRUE(Hooks().holdStick(-32.0f, 1.0f));
    world.Advance(2);
    EXPECT_TRUE(ship->GetComponent<Ship>()->isSailsEnabled());
    world.AdvanceSeconds(2);
    float openWater = glm::length(ship->GetComponent<Rigidbody>()->velocity());
    EXPECT_GT(openWater, 12.0f);
    world.AdvanceSeconds(8);
    Vector3 p = ship->transform().position();
    float yaw = Vec::Yaw(ship->transform().forward());
    EXPECT_NEAR(yaw, 32.0f, 0.5f);
    EXPECT_GT(p.x, 20.0f);
    EXPECT_GT(p.z, 20.0f);
    // At the shore: short of the island's centre (it slides along the coast, see below).
    float toIsland = glm::distance(Vector2(p.x, p.z), Vector2(45, 72));
    EXPECT_GT(toIsland, 12.0f);
    EXPECT_LT(toIsland, 30.0f);

    // Let go: the sails stay set while the ship still makes way, and are furled once it lies still.
    Hooks().releaseStick();
    world.Advance(2);
    if (glm::length(ship->GetComponent<Rigidbody>()->velocity()) > 2.0f) {
        EXPECT_TRUE(ship->GetComponent<Ship>()->isSailsEnabled());
    }
    world.AdvanceSeconds(8);
    EXPECT_LT(glm::length(ship->GetComponent<Rigidbody>()->velocity()), 1.5f);
    EXPECT_FALSE(ship->GetComponent<Ship>()->isSailsEnabled());

    // The camera has swung round behind the ship.
    GameObject* cam = GameObject::Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(Quat::ToEuler(cam->transform().rotation()).y, 32.0f, 1.0f);
}

TEST(SeaTestSceneTest, KeysSailIntoTheBorderAndAHullUpgradeRebuildsTheModel) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* ship = SceneInfo::player();
    ASSERT_NE(ship, nullptr);
    GameObject* model = ship->GetComponent<Ship>()->ship();
    Input::QueueKey(Key::W, true);  // up on the stick: where the camera looks (north), open water to the border
    world.AdvanceSeconds(40);
    Vector3 p = ship->transform().position();
    EXPECT_GT(p.z, 200.0f);
    EXPECT_NEAR((p.x / 300.0f) * (p.x / 300.0f) + (p.z / 240.0f) * (p.z / 240.0f), 1.0f, 0.01f);  // held on the ellipse
    Input::QueueKey(Key::W, false);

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

namespace gw {
namespace {

// The player's stick and keys steer relative to the view: up heads where the camera looks,
// whatever its heading; a scripted stick keeps the world's convention and its knob shows
// where on the screen that is.
TEST(SeaTestSceneTest, TheStickSteersRelativeToTheView) {
    struct Case {
        float camYaw;
        Vector2 push;      // from the stick's centre, screen pixels; zero: the key W
        float heading;     // where the ship must head
    };
    const Case cases[] = {
        {0, {0, 40}, 0},      {0, {40, 0}, 90},        {90, {0, 40}, 90}, {90, {-40, 0}, 0},
        {-135, {0, -40}, 45}, {200, {28, 28}, 245},    {90, {0, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "camera " << c.camYaw << ", push " << c.push.x << "," << c.push.y);
        TestWorld world;
        RegisterScenes();
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(2);
        GameObject* cam = GameObject::Find("Main Camera");
        cam->GetComponent<CameraFollow3D>()->SetEnabled(false);   // the view holds its heading
        cam->transform().SetRotation(Quat::Euler(25.0f, c.camYaw, 0.0f));
        auto* stick = GameObject::Find("HUD/Stick")->GetComponent<ControlStick>();
        bool key = c.push == Vector2(0.0f);
        if (key) Input::QueueKey(Key::W, true);
        else Input::QueuePointer(PointerEvent{PointerEvent::Type::Down, 0, StickCentre() + c.push});
        world.Advance(2);
        EXPECT_NEAR(Mathf::DeltaAngle(-stick->inputInfo.angle, c.heading), 0.0f, 1.0f);
        world.AdvanceSeconds(6);
        EXPECT_NEAR(Mathf::DeltaAngle(Vec::Yaw(SceneInfo::player()->transform().forward()), c.heading), 0.0f, 2.0f);
        if (key) Input::QueueKey(Key::W, false);
        world.Advance(1);
    }
}

TEST(SeaTestSceneTest, AScriptedStickHoldsAWorldHeadingAndShowsItOnTheKnob) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    GameObject* cam = GameObject::Find("Main Camera");
    cam->GetComponent<CameraFollow3D>()->SetEnabled(false);
    cam->transform().SetRotation(Quat::Euler(25.0f, 90.0f, 0.0f));   // looking east
    ASSERT_TRUE(Hooks().holdStick(0.0f, 1.0f));                      // north
    world.Advance(3);
    auto* stick = GameObject::Find("HUD/Stick")->GetComponent<ControlStick>();
    EXPECT_NEAR(stick->inputInfo.angle, 0.0f, 0.5f);
    Vector3 knob = stick->knob->transform().localPosition();
    EXPECT_LT(knob.x, -0.8f * stick->control_width) << "north is to the left when looking east";
    EXPECT_NEAR(knob.y, 0.0f, 2.0f);
    // A new ship turns a U in about five seconds.
    ASSERT_TRUE(Hooks().holdStick(180.0f, 1.0f));
    int frames = 0;
    while (std::fabs(Mathf::DeltaAngle(Vec::Yaw(SceneInfo::player()->transform().forward()), 180.0f)) > 3.0f &&
           frames < 900) {
        world.Advance();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 5.0, 0.75);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Sailing on a world heading (the scripted stick) for some seconds.
void Sail(TestWorld& world, float heading, double seconds) {
    ASSERT_TRUE(Hooks().holdStick(-heading, 1.0f));
    world.AdvanceSeconds(seconds);
}

Collider* IslandShore(const char* name) {
    GameObject* island = GameObject::Find(name);
    return island ? island->GetComponent<PolygonCollider>() : nullptr;
}

// A ship that sails into an island meets it with its bow at the water's edge, at every hull
// level: not short of the sand and never on it.
TEST(SeaTestSceneTest, TheSandStopsAShipAtItsBow) {
    for (int hull : {0, 75}) {
        SCOPED_TRACE(hull);
        TestWorld world;
        RegisterScenes();
        world.store().SetInt("pp_hull", hull);
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(2);
        GameObject* ship = SceneInfo::player();
        Collider* shore = IslandShore("IslandAhead");
        ASSERT_NE(shore, nullptr);
        // The model's own bow is where the box's is.
        const auto* box = ship->GetComponent<BoxCollider>();
        GameObject* model = ship->GetComponent<Ship>()->ship();
        MeshRenderer* hullMesh = nullptr;
        for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true))
            if (r->gameObject().name == "Hull") hullMesh = r;
        ASSERT_NE(hullMesh, nullptr);
        EXPECT_NEAR(hullMesh->mesh->bounds().max.z, box->center.z + box->size.z * 0.5f, 0.05f);
        ASSERT_TRUE(Hooks().holdStick(-32.0f, 1.0f));   // straight at the island ahead
        bool touched = false, onSand = false;
        for (int f = 0; f < 60 * 12; ++f) {
            world.Advance();
            const Vector3 fw = ship->transform().forward(), right = ship->transform().right();
            const float half = box->center.z + box->size.z * 0.5f, beam = box->size.x * 0.5f;
            const Vector3 bow = ship->transform().TransformPoint(Vector3(0, 1, half));
            touched = touched || shore->ContainsPoint(bow + fw * 1.5f);
            for (float side : {-1.0f, 0.0f, 1.0f})
                onSand = onSand || shore->ContainsPoint(bow - fw * 0.75f + right * (side * (beam - 0.5f)));
        }
        EXPECT_TRUE(touched) << "the ship stopped short of the sand";
        EXPECT_FALSE(onSand) << "the hull sat on the beach";
    }
}

// Glancing into a coast, a ship slides along it and sails on past the island.
TEST(SeaTestSceneTest, AShipThatRunsAgroundSlidesAlongTheCoast) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    Sail(world, 28.0f, 4.0);
    const Vector3 start = SceneInfo::player()->transform().position();
    Sail(world, 28.0f, 12.0);
    const Vector3 p = SceneInfo::player()->transform().position();
    EXPECT_GT(glm::length(SceneInfo::player()->GetComponent<Rigidbody>()->velocity()), 5.0f) << "stuck on the beach";
    EXPECT_GT(p.z, 95.0f) << "did not get past the island";
    EXPECT_GT(glm::distance(start, p), 60.0f);
}

// sail_to takes the ship round an island that lies on the straight course.
TEST(SeaTestSceneTest, SailToSteersRoundAnIslandInTheWay) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    const Vector2 target(95, 150);   // straight through the island ahead
    double t = 0;
    bool done = false;
    float slowest = 1e9f;
    while (!done && t < 130) {
        done = Hooks().sailTo(target, t);
        world.Advance(1);
        t += 1.0 / 60.0;
        if (t > 3.0 && !done) slowest = std::min(slowest, glm::length(SceneInfo::player()->GetComponent<Rigidbody>()->velocity()));
    }
    Vector3 p = SceneInfo::player()->transform().position();
    EXPECT_LT(glm::distance(Vector2(p.x, p.z), target), 12.0f);
    EXPECT_LT(t, 40.0);
    EXPECT_GT(slowest, 4.0f) << "it ran into the island";
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// The sails are set while the ship makes way, not only while the stick is held, and are
// furled once it lies still.
TEST(SeaTestSceneTest, SailsStaySetWhileTheShipMakesWay) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(2);
    Ship* ship = SceneInfo::player()->GetComponent<Ship>();
    Rigidbody* body = SceneInfo::player()->GetComponent<Rigidbody>();
    ASSERT_TRUE(Hooks().holdStick(180.0f, 1.0f));   // south: open water
    world.AdvanceSeconds(3);
    EXPECT_TRUE(ship->isSailsEnabled());
    Hooks().releaseStick();
    int frames = 0, setWhileMoving = 0, furledWhileMoving = 0;
    while (glm::length(body->velocity()) > 1.5f && frames++ < 900) {
        world.Advance();
        if (glm::length(body->velocity()) > 1.6f) (ship->isSailsEnabled() ? setWhileMoving : furledWhileMoving)++;
    }
    EXPECT_GT(setWhileMoving, 30) << "the ship glided on with its sails furled";
    EXPECT_EQ(furledWhileMoving, 0);
    world.Advance(2);
    EXPECT_FALSE(ship->isSailsEnabled());
}

}  // namespace
}  // namespace gw
