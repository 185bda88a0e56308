/*
 * Runs ships, the world border and cameras frame by frame in a TestWorld and compares where they
 * end up with figures worked out by hand. In the movement tests a Rig builds the ship, a Helm
 * feeds it the same controls each frame, and the test reads back heading, tilt and position once
 * the simulated time has passed. Control angles have the opposite sign to headings, so an angle of
 * 90 steers to -90. Many expected numbers rest on default fields of the components, so a changed
 * border size, turn rate or camera speed shows up here.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlsInfo.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Holds the helm every frame, as a controller would.
struct Helm : Component {
    ControlsInfo controls;
    void Update() override { GetComponent<ShipMovement>()->SetInput(controls); }
};

// The selector points at info and info at model, all inside the same object. A copied Rig would
// still refer to the original's members, so each test keeps one in place for as long as its ships
// are used.
struct Rig {
    Template model{"model", [](GameObject& root) { GameObject::Create("Hull", &root.transform()); }};
    ShipInfo info;
    ShipInfoSelector selector;
    Rig() {
        info.mesh = &model;
        selector.ships.push_back(&info);
    }
    // A ship with a body; with params it turns at 15°/s, without at the angularSpeed given.
    GameObject* MakeShip(bool withParams, float angularSpeed = 120.0f) {
        GameObject* root = GameObject::Create("Ship");
        root->AddComponent<Rigidbody>([](Rigidbody& r) {
            r.drag = 1.0f;
            r.freezeRotation = true;
        });
        root->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 2.0f; });
        if (withParams) root->AddComponent<ShipParams>();
        root->AddComponent<Ship>([&](Ship& s) { s.shipSelector = &selector; });
        root->AddComponent<ShipMovement>([&](ShipMovement& m) { m.angularSpeed = angularSpeed; });
        root->AddComponent<Helm>();
        return root;
    }
};

float Yaw(GameObject* o) { return Vec::Yaw(o->transform().forward()); }

TEST(ShipMovementTest, TurnsAlongTheShorterArcAndHeelsIntoTheTurn) {
    TestWorld world;
    Rig rig;
    GameObject* ship = rig.MakeShip(true);
    auto* helm = ship->GetComponent<Helm>();
    helm->controls = {true, 90.0f, 0.0f};  // head for -90: a left turn from 0
    world.Advance(1);                      // the model is built at start
    world.AdvanceSeconds(1.0);
    // DeltaAngle folds the heading into -180 to 180, so 345 and -15 compare as the same direction.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Yaw(ship)), -15.0f, 0.5f);   // 15°/s at controls level 0
    auto* move = ship->GetComponent<ShipMovement>();
    EXPECT_NEAR(move->tilt(), -10.0f, 0.5f);                          // 10°/s toward -30
    EXPECT_NEAR(glm::length(ship->transform().position()), 0.0f, 1e-3f);  // dist 0: no push
    // 3.5 s in all: at 10°/s the heel reaches its limit of -30 after 3 s, while the quarter turn
    // at 15°/s goes on until 6 s, so the limit is seen with the ship still turning.
    world.AdvanceSeconds(2.5);
    EXPECT_NEAR(move->tilt(), -30.0f, 1e-3f);
    // 11 s in all, which leaves 5 s after the end of the turn for the heel to come back from -30.
    world.AdvanceSeconds(7.5);
    EXPECT_NEAR(Yaw(ship), 270.0f, 1e-3f);                            // arrived after 6 s: holds the heading
    EXPECT_NEAR(move->tilt(), 0.0f, 1e-3f);                           // no turn: the heel rights itself
    // The heel is put on the model, not on the root, so the model's own rotation has to be level
    // again as well as the number in tilt().
    Quaternion modelRot = ship->GetComponent<Ship>()->ship()->transform().localRotation();
    EXPECT_NEAR(Quat::Angle(modelRot, Quat::Identity()), 0.0f, 1e-2f);
}

TEST(ShipMovementTest, TurnOfATenthOfADegreeSetsNoHeel) {
    // Per-frame turns of 0.1° (exactly, at 1/16 s frames) and 0.2°.
    for (auto [speed, heels] : {std::pair{1.6f, false}, std::pair{3.2f, true}}) {
        TestWorld world;
        world.SetFrameTime(0.0625);
        Rig rig;
        GameObject* ship = rig.MakeShip(false, speed);
        ship->GetComponent<Helm>()->controls = {true, -90.0f, 0.0f};
        world.Advance(1);  // start
        world.Advance(1);
        // A right turn heels to the positive side, the mirror of the left turn above.
        EXPECT_EQ(ship->GetComponent<ShipMovement>()->tilt() > 0.0f, heels) << speed;
    }
}

TEST(ShipMovementTest, PushScalesWithDistAndStopsWhenPausedOrBlocked) {
    struct Case {
        const char* name;
        float dist;
        float timeScale;
        bool blocked;
        float expectForward;   // metres after 5 s, roughly
    };
    const Case cases[] = {
        {"full", 1.0f, 1.0f, false, 0.0f},
        {"half", 0.5f, 1.0f, false, 0.0f},
        {"paused", 1.0f, 0.0f, false, 0.0f},
        {"blocked", 1.0f, 1.0f, true, 0.0f},
    };
    // Set by the "full" row and used as the divisor in the "half" row, so "full" has to stay ahead
    // of it in the table.
    float full = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Rig rig;
        GameObject* ship = rig.MakeShip(true);
        // Already on the heading that the control angle of -90 asks for, so no turn mixes in: the
        // push runs along x, z stays at 0 and the tilt has no cause to change.
        ship->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +x
        auto* move = ship->GetComponent<ShipMovement>();
        ship->GetComponent<Helm>()->controls = {true, -90.0f, c.dist};
        move->isMovementBlocked = c.blocked;
        // Set anew in each case, so the 0 of "paused" does not carry over into "blocked".
        Time::SetTimeScale(c.timeScale);
        world.AdvanceSeconds(5.0);
        float x = ship->transform().position().x;
        EXPECT_NEAR(ship->transform().position().z, 0.0f, 1e-3f);
        if (std::string(c.name) == "full") {
            full = x;
            EXPECT_GT(x, 5.0f);
        } else if (std::string(c.name) == "half") {
            // Measured against the full run, which checks that the push is proportional to dist
            // without fixing a speed in metres.
            EXPECT_NEAR(x / full, 0.5f, 0.02f);
        } else {
            EXPECT_FLOAT_EQ(x, 0.0f);
            EXPECT_FLOAT_EQ(move->tilt(), 0.0f);
        }
    }
}

TEST(ShipMovementTest, ShipIsHeldInsideTheBorder) {
    TestWorld world;
    Rig rig;
    GameObject::Create("Border")->AddComponent<WorldBorder>();
    GameObject* ship = rig.MakeShip(true);
    // z = -50 is the height of the ellipse's centre, so the way back to the edge runs straight
    // along x and z must not change.
    ship->transform().SetPosition(Vector3(2000, 0, -50));
    world.Advance(2);
    Vector3 p = ship->transform().position();
    EXPECT_NEAR(p.x, 1800.0f, 0.5f);
    EXPECT_NEAR(p.z, -50.0f, 0.5f);
}

TEST(WorldBorderTest, CheckCoordinatesCorrectsOnlyOutside) {
    TestWorld world;
    auto* border = GameObject::Create("Border")->AddComponent<WorldBorder>();
    // The border registers itself as soon as it is added; no frame has run yet.
    EXPECT_EQ(WorldBorder::instance(), border);
    struct Case {
        Vector3 pos;
        bool outside;
        Vector3 corrected;
    };
    // The default ellipse has its centre at x -75, z -50 and radii of 1875 and 1650: -75 + 1875 =
    // 1800, -50 + 1650 = 1600 and -50 - 1650 = -1700. The edge itself counts as inside. Height
    // plays no part in the check, and a corrected point comes back with y = 0.
    const Case cases[] = {
        {{1800, 40, -50}, false, {}},                    // exactly on the ellipse
        {{-75, 0, 1600}, false, {}},                     // on the z radius (squared length 1)
        {{0, 0, 0}, false, {}},
        {{2000, 12, -50}, true, {1800, 0, -50}},
        {{-75, 0, -5000}, true, {-75, 0, -1700}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, because a point inside must leave it empty.
        std::optional<Vector3> corrected;
        EXPECT_EQ(border->CheckCoordinates(c.pos, corrected), c.outside) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(corrected.has_value(), c.outside);
        if (corrected) {
            EXPECT_NEAR(corrected->x, c.corrected.x, 1e-2f);
            EXPECT_FLOAT_EQ(corrected->y, 0.0f);
            EXPECT_NEAR(corrected->z, c.corrected.z, 1e-2f);
        }
    }
    DestroyImmediate(&border->gameObject());
    EXPECT_EQ(WorldBorder::instance(), nullptr);
}

TEST(WorldBorderTest, RingMeshJoinsItsLastSegmentToTheFirst) {
    WorldBorder border;  // the mesh needs no scene
    auto mesh = border.BuildMesh();
    // 100 steps round the ring with an inner and an outer vertex each; every step adds a quad of
    // two triangles, 100 * 6 = 600 indices.
    ASSERT_EQ(mesh->vertexCount(), 200u);
    ASSERT_EQ(mesh->triangles.size(), 600u);
    const std::vector<uint32_t> last(mesh->triangles.end() - 6, mesh->triangles.end());
    // The last pair is 198 and 199, and its quad goes on to 0 and 1 instead of 200 and 201, which
    // do not exist.
    EXPECT_EQ(last, (std::vector<uint32_t>{198, 0, 1, 198, 1, 199}));
    EXPECT_TRUE(mesh->Valid());
    EXPECT_NEAR(mesh->positions[0].x, 1800.0f, 1e-3f);
    EXPECT_NEAR(mesh->positions[1].x, 1805.0f, 1e-3f);
    // The texture repeats five times along the ring, and the last pair sits 99 hundredths of the
    // way round: 4.95.
    EXPECT_NEAR(mesh->uvs[198].x, 5.0f * 99.0f / 100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mesh->uvs[199].y, 1.0f);
}

TEST(CameraFollowTest, SwingsBehindAtItsSpeedAndResetsAtOnce) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetRotation(Quat::Euler(30, 0, 0));
    auto* follow = cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = ship;
        f.offset = Vector3(0, 10, -20);
    });
    world.Advance(1);
    EXPECT_NEAR(glm::distance(cam->transform().position(), Vector3(0, 10, -20)), 0.0f, 1e-3f);
    ship->transform().SetRotation(Quat::Euler(0, 90, 0));  // a quarter turn at once
    // 45° in 45 s: the camera swings at 1°/s however suddenly the ship turned.
    world.AdvanceSeconds(45);
    EXPECT_NEAR(Quat::ToEuler(cam->transform().rotation()).y, 45.0f, 0.1f);
    EXPECT_NEAR(Quat::ToEuler(cam->transform().rotation()).x, 30.0f, 0.01f);  // its own tilt kept
    world.AdvanceSeconds(45.5);
    EXPECT_NEAR(Quat::ToEuler(cam->transform().rotation()).y, 90.0f, 1e-3f);
    // The offset turns with the camera's yaw: 20 behind a ship facing +x is x = -20, and the
    // height of 10 stays.
    EXPECT_NEAR(glm::distance(cam->transform().position(), Vector3(-20, 10, 0)), 0.0f, 1e-2f);

    ship->transform().SetRotation(Quat::Euler(0, 180, 0));
    follow->ResetCamera();
    EXPECT_NEAR(glm::distance(cam->transform().position(), Vector3(0, 10, 20)), 0.0f, 1e-2f);
    // Places the camera as for heading 0, although the ship still faces 180.
    follow->ResetCameraNoRotation();
    EXPECT_NEAR(glm::distance(cam->transform().position(), Vector3(0, 10, -20)), 0.0f, 1e-2f);

    follow->target = nullptr;
    Vector3 before = cam->transform().position();
    ship->transform().SetPosition(Vector3(100, 0, 0));
    world.Advance(5);
    EXPECT_EQ(cam->transform().position(), before);
}

}  // namespace
}  // namespace gw

#include "game/islands/IslandCapturable.h"

namespace gw {
namespace {

TEST(ShipTeleportTest, StopsAndStandsAtTheParkingPoint) {
    TestWorld world;
    GameObject* isle = GameObject::Create("Isle");
    isle->transform().SetPosition(Vector3(100, 0, 0));
    GameObject* park = GameObject::Create("Parking", &isle->transform());
    park->transform().SetLocalPosition(Vector3(0, 0, -30));
    park->transform().SetLocalRotation(Quat::Euler(0, 180, 0));
    auto* island = isle->AddComponent<IslandCapturable>([&](IslandCapturable& i) { i.parkingPos = park; });
    GameObject* root = GameObject::Create("Ship");
    auto* rb = root->AddComponent<Rigidbody>();
    root->AddComponent<CircleCollider>();
    auto* ship = root->AddComponent<Ship>();
    // Gives the ship way before the teleport. If it were kept, the two frames afterwards would
    // carry the ship off the parking point, which is at 100 + 0, 0 - 30 in the world.
    rb->SetVelocity(Vector3(5, 0, 5));
    world.Advance(2);
    ship->TeleportToIsland(island);
    world.Advance(2);
    EXPECT_NEAR(glm::distance(root->transform().position(), Vector3(100, 0, -30)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vec::Yaw(root->transform().forward()), 180.0f, 1e-2f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-4f);
    ship->TeleportToIsland(static_cast<IslandCapturable*>(nullptr));  // nothing happens
    EXPECT_NEAR(root->transform().position().x, 100.0f, 1e-3f);
}

}  // namespace
}  // namespace gw

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/ship/SwitchCamera.h"

namespace gw {
namespace {

TEST(SwitchCameraTest, KeysTwoAndOneSwapCamerasAndTheInterface) {
    TestWorld world;
    auto* c1 = GameObject::Create("Cam1")->AddComponent<Camera>();
    auto* c2 = GameObject::Create("Cam2")->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("Switch")->AddComponent<SwitchCamera>([&](SwitchCamera& s) {
        s.camera1 = c1;
        s.camera2 = c2;
        s.MyCanvas = canvas;
    });
    world.Advance(1);
    EXPECT_TRUE(c1->enabled());
    EXPECT_FALSE(c2->enabled());
    struct Step {
        Key key;
        bool first;
    };
    // Camera 1 starts out active, so key 2 comes first; key 1 would show no change.
    for (Step s : {Step{Key::Num2, false}, Step{Key::Num1, true}}) {
        Input::QueueKey(s.key, true);
        world.Advance(1);
        // The release gets a frame of its own, so the key is up before the next step, and the
        // checks after it also show that letting go does not switch back.
        Input::QueueKey(s.key, false);
        world.Advance(1);
        EXPECT_EQ(c1->enabled(), s.first);
        EXPECT_EQ(c2->enabled(), !s.first);
        EXPECT_EQ(canvas->activeSelf(), s.first);
    }
}

}  // namespace
}  // namespace gw
