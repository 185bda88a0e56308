// The sea camera frames the fight: it pulls back with the hull level and never goes inside
// an island, a tower or a ship, checked over a circuit round the island of the island test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/Faction.h"
#include "game/combat/ShipFire.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/Texts.h"
#include "game/templates/SeaShips.h"
#include "game/ui/EnemyEdgeMarkers.h"
#include "game/ui/IslandNameBanner.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/CameraFraming.h"
#include "game/templates/Tunables.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr uint32_t kSolid = (1u << Layers::Islands) | (1u << Layers::Ships) | (1u << Layers::Monsters);

struct Circuit {
    int frames = 0, framesOverSomething = 0, inside = 0, belowTop = 0;
    float maxLift = 0.0f;
};

Circuit SailRound(int hullSteps) {
    Circuit c;
    TestWorld world{11};
    std::string error;
    RegisterGame();
    EXPECT_TRUE(LoadGameContent(error)) << error;
    world.store().SetInt("pp_hull", hullSteps);
    EXPECT_TRUE(world.LoadScene("island-test"));
    world.Advance(2);
    SceneInfo::player()->GetComponent<DamageReciever>()->invulnerabilityTime = 1e9f;   // the towers fire
    GameObject* cam = GameObject::Find("Main Camera");
    auto* framing = cam->GetComponent<CameraFraming>();
    // Round the island (radius 60, hills above the camera's height, towers on its beach): in to
    // its shore, then straight out to sea with the island behind, under the camera, at four bearings.
    const Vector2 points[] = {{0, -76}, {0, -170}, {78, -25}, {170, -55}, {25, 78}, {60, 170}, {-78, 12}, {-170, 30}};
    for (const Vector2& target : points) {
        double t = 0;
        bool done = false;
        while (!done && t < 40) {
            done = Hooks().sailTo(target, t);
            world.Advance();
            t += 1.0 / 60.0;
            ++c.frames;
            const Vector3 p = cam->transform().position();
            if (!Physics::OverlapSphere(p, 0.3f, kSolid).empty()) ++c.inside;
            std::vector<Collider*> under = Physics::OverlapSphere(Vector3(p.x, 0.5f, p.z), 0.3f, kSolid);
            if (!under.empty()) ++c.framesOverSomething;
            for (Collider* col : under)
                if (!col->isTrigger && p.y < CameraFraming::ObstacleTop(*col)) ++c.belowTop;
            c.maxLift = std::max(c.maxLift, framing->lift());
        }
    }
    return c;
}

TEST(CameraFraming, NeverInsideAnIslandOrATowerRoundTheIsland) {
    for (int hull : {0, 75}) {
        SCOPED_TRACE(hull);
        Circuit c = SailRound(hull);
        EXPECT_GT(c.framesOverSomething, 60) << "the circuit never took the camera over the island";
        EXPECT_EQ(c.inside, 0);
        EXPECT_EQ(c.belowTop, 0);
        if (hull == 0) {
            EXPECT_GT(c.maxLift, 0.0f) << "the camera never had to rise: the circuit proves nothing";
        }
    }
}

// Sailing out of a rock zone with the spires behind (under and past the camera): the camera
// comes in far enough to see the ship over them, at a sloop's offset and a first-rate's.
TEST(CameraFraming, KeepsTheShipInSightPastRockSpires) {
    for (int hull : {0, 75}) {
        SCOPED_TRACE(hull);
        TestWorld world{11};
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        world.store().SetInt("pp_hull", hull);
        ASSERT_TRUE(world.LoadScene("dangers-test"));
        world.Advance(2);
        GameObject* ship = SceneInfo::player();
        ship->GetComponent<DamageReciever>()->invulnerabilityTime = 1e9f;   // the crab guards its rocks
        GameObject* cam = GameObject::Find("Main Camera");
        auto* framing = cam->GetComponent<CameraFraming>();
        const Vector3 rocks(55.0f, 0.0f, 95.0f);   // the test scene's rock zone
        std::vector<Collider*> spires;
        for (Collider* c : Physics::OverlapSphere(rocks, 40.0f, 1u << Layers::Islands))
            if (!c->isTrigger) spires.push_back(c);
        ASSERT_GE(spires.size(), 5u);
        float rim = 0.0f;   // the cluster's outer edge
        for (Collider* c : spires)
            rim = std::max(rim, glm::length(Vector2(c->transform().position().x - rocks.x, c->transform().position().z - rocks.z)) +
                                    static_cast<CircleCollider*>(c)->radius);
        int hidden = 0, cameIn = 0;
        for (float bearing : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Just off the cluster, heading straight out: the camera hangs back over the rocks.
            const Vector3 dir = Quat::Euler(0.0f, bearing, 0.0f) * Vector3(0, 0, 1);
            ship->transform().SetPositionAndRotation(rocks + dir * (rim + 8.0f), Quat::Euler(0.0f, bearing, 0.0f));
            cam->GetComponent<CameraFollow3D>()->ResetCamera();
            world.AdvanceSeconds(1.0);
            cameIn += framing->boom() < 1.0f ? 1 : 0;
            const Vector3 eye = ship->transform().position() + Vector3(0, 2, 0), at = cam->transform().position();
            const Vector3 onScreen = cam->GetComponent<Camera>()->WorldToScreenPoint(eye);
            EXPECT_TRUE(onScreen.z > 0 && onScreen.x > 0 && onScreen.x < Screen::width() && onScreen.y > 0.1f * Screen::height() &&
                        onScreen.y < 0.9f * Screen::height())
                << "bearing " << bearing << ": the ship is at " << onScreen.x << "," << onScreen.y << " on the screen";
            for (int i = 1; i < 40; ++i) {
                const Vector3 p = eye + (at - eye) * (static_cast<float>(i) / 40.0f);
                for (Collider* c : spires)
                    if (c->ContainsPoint(Vector3(p.x, std::min(p.y, c->MaxY() - 0.01f), p.z)) && c->MaxY() > p.y) {
                        ++hidden;
                        break;
                    }
            }
        }
        EXPECT_GT(cameIn, 0) << "no bearing put a spire in the way: the case proves nothing";
        EXPECT_EQ(hidden, 0) << "points of the sight line inside a rock spire";
    }
}

TEST(CameraFraming, PullsBackWithTheHullLevel) {
    for (int hull : {0, 75}) {
        TestWorld world;
        RegisterGame();
        const CameraRig& rig = Tunables::Camera("sea");
        const Vector3 offset = hull ? rig.offsetTop : rig.offset;
        world.store().SetInt("pp_hull", hull);
        ASSERT_TRUE(world.LoadScene("sea-test"));
        world.Advance(3);
        GameObject* cam = GameObject::Find("Main Camera");
        EXPECT_NEAR(glm::distance(cam->GetComponent<CameraFollow3D>()->offset, offset), 0.0f, 0.01f) << hull;
        EXPECT_NEAR(glm::distance(cam->transform().position(), SceneInfo::player()->transform().position()),
                    glm::length(offset), 1.0f) << hull;
    }
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// An enemy off screen gets an arrow at the screen's edge, pointing its way, in its faction's
// colour; one in view gets none.
TEST(EdgeMarkers, PointAtEnemiesOffScreenInTheirColour) {
    TestWorld world;
    RegisterGame();
    ASSERT_TRUE(world.LoadScene("sea-test"));
    world.Advance(3);
    GameObject* me = SceneInfo::player();
    auto* markers = GameObject::Find("HUD/EdgeMarkers")->GetComponent<EnemyEdgeMarkers>();
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    auto still = [&](Vector3 at) {
        GameObject* go = Instantiate(*pirate, at, Quat::Identity());
        go->GetComponent<ControlledByAIShip>()->SetEnabled(false);
        go->GetComponent<ShipFire>()->SetEnabled(false);
        return go;
    };
    const Vector3 p = me->transform().position();
    still(p + Vector3(0, 0, 120));   // ahead, in view
    world.Advance(2);
    EXPECT_EQ(markers->shown(), 0);
    GameObject* behind = still(p + Vector3(-150, 0, -40));   // off to the left, behind
    world.Advance(2);
    ASSERT_EQ(markers->shown(), 1);
    Image* arrow = markers->arrows[0].get();
    ASSERT_TRUE(arrow->gameObject().activeSelf());
    const Vector2 at = arrow->GetComponent<RectTransform>()->ScreenRect().center();
    EXPECT_LT(at.x, 100.0f) << "not at the left edge";
    const float z = arrow->transform().localEulerAngles().z;
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(z, 0.0f)), 90.0f) << "not pointing left";
    EXPECT_EQ(arrow->color, behind->GetComponent<DamageReciever>()->faction()->GetBaseColor().WithAlpha(0.95f));
}

// Coming near an island its name shows at the top; far from every island it fades away.
TEST(IslandName, ShowsAsTheShipComesNear) {
    TestWorld world;
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));   // the start lies by the home island
    world.AdvanceSeconds(1.0);
    auto* banner = GameObject::Find("HUD/TopStack/IslandName")->GetComponent<IslandNameBanner>();
    ASSERT_NE(banner->island(), nullptr);
    EXPECT_EQ(banner->island()->id, "i1");
    EXPECT_EQ(banner->text->text, Texts::Get(banner->island()->IslandTitle));
    EXPECT_FLOAT_EQ(banner->group->alpha, 1.0f);
    SceneInfo::player()->transform().SetPosition(Vector3(-700, 0, -700));   // open sea
    world.AdvanceSeconds(1.0);
    EXPECT_EQ(banner->island(), nullptr);
    EXPECT_FLOAT_EQ(banner->group->alpha, 0.0f);
}

}  // namespace
}  // namespace gw
