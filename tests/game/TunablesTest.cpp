/*
 * Checks that the numbers in the JSON data files reach the game and that bad ones are refused.
 * Data is edited through EditedData inside a TestWorld, and then either Tunables::Load must throw
 * a ContentError or the registered templates are instantiated and their components compared with
 * the edited values. The edits have to come before loading or registration, because those steps
 * read the data. The last test leaves the data alone and loads four sea scenes, comparing the
 * player's ship, controls and camera in them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/core/Content.h"
#include "game/core/SceneInfo.h"
#include "game/debug/GameProbe.h"
#include "game/scenes/Scenes.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/templates/SeaShips.h"
#include "game/templates/ShipModels.h"
#include "game/templates/Tunables.h"
#include "support/EditedData.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

using nlohmann::json;

using testing::EditedData;

TEST(Tunables, AValueOutOfItsRangeNamesTheFileAndTheField) {
    // One edit that spoils a valid file, with the path the error must carry. Paths use dots for
    // keys and brackets for list positions counted from zero.
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        const char* field;
    };
    // The edits cover different kinds of mistake: a number too low or too high, a fraction where a
    // whole number is needed, text in place of a number, a list that is too short, and an absent
    // key. A short list is reported as the list itself ("levels"), an absent key by the full path
    // it should have had ("agroRadius.boss").
    const Case cases[] = {
        {"ships.json", [](json& j) { j["levels"][3]["broadsideRange"] = -5; }, "levels[3].broadsideRange"},
        {"ships.json", [](json& j) { j["levels"][0]["gunsPerSide"] = 2.5; }, "levels[0].gunsPerSide"},
        {"ships.json", [](json& j) { j["levels"][15]["bowGuns"] = 100000; }, "levels[15].bowGuns"},
        {"ships.json", [](json& j) { j["levels"].erase(15); }, "levels"},
        {"ships.json", [](json& j) { j["hulls"]["player"]["size"][1] = 0; }, "hulls.player.size[1]"},
        {"ships.json", [](json& j) { j["ball"]["speed"] = "fast"; }, "ball.speed"},
        {"ships.json", [](json& j) { j["tower"]["reload"] = 1e9; }, "tower.reload"},
        {"ships.json", [](json& j) { j["agroRadius"].erase("boss"); }, "agroRadius.boss"},
        {"cameras.json", [](json& j) { j["sea"]["fieldOfView"] = 500; }, "sea.fieldOfView"},
        {"cameras.json", [](json& j) { j = json{{"other", j["sea"]}}; }, "sea"},
        {"spawners.json", [](json& j) { j["pirates"]["zoneRadius"] = 100; }, "pirates.zoneRadius"},
        {"spawners.json", [](json& j) { j["pirates"]["probPirate"] = 2; }, "pirates.probPirate"},
    };
    for (const Case& c : cases) {
        // A new world and new edited data for each case keep one bad value from hiding or causing
        // the error of the next. The data object is declared second, so it is torn down while the
        // world still exists.
        TestWorld world;
        EditedData data("tunables_bad");
        data.Edit(c.file, c.edit);
        try {
            Tunables::Load();
            // ADD_FAILURE records the problem without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded with a bad " << c.field;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), c.file) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// The templates build what the data says: the guns, reach and reload of a hull level, the
// ball's speed and the hulls' bodies.
TEST(Tunables, TemplatesBuildWhatTheDataSays) {
    TestWorld world;
    EditedData data("tunables_good");
    // The edited values differ from one another (5 guns and 2, range 81 and 44), so a template
    // that mixed up broadside and bow settings would be caught.
    data.Edit("ships.json", [](json& j) {
        json& l = j["levels"][4];
        l["gunsPerSide"] = 5;
        l["bowGuns"] = 2;
        l["broadsideRange"] = 81;
        l["broadsideReload"] = 2.5;
        l["chaserRange"] = 44;
        j["ball"]["speed"] = 27;
        j["hulls"]["computer"]["mass"] = 3;
    });
    // Registered after the edit, and the model is asked for by the same level index, 4, that was
    // changed.
    SeaShips::Register();
    GameObject* model = Instantiate(*Templates::Find(ShipModels::ModelName(4)), nullptr);
    ASSERT_NE(model, nullptr);
    int broadsides = 0, bows = 0;
    // Passing true includes inactive children, so groups that are switched off in the model are
    // checked as well.
    for (ShipCannonGroup* g : model->GetComponentsInChildren<ShipCannonGroup>(true)) {
        const std::string& name = g->gameObject().name;
        if (name == "CannonsBow") {
            ++bows;
            EXPECT_FLOAT_EQ(g->fireDist, 44.0f);
            EXPECT_EQ(g->GetCannonsCount(), 2);
        } else {
            // Whatever is not named "CannonsBow" is taken as a broadside, so a renamed bow group
            // would fail both here and in the totals.
            ++broadsides;
            EXPECT_FLOAT_EQ(g->fireDist, 81.0f) << name;
            EXPECT_FLOAT_EQ(g->reloadTimeout, 2.5f) << name;
            EXPECT_EQ(g->GetCannonsCount(), 5) << name;
        }
    }
    // Without these totals a model that has no cannon groups would pass, since the loop body would
    // not run.
    EXPECT_EQ(broadsides, 2);
    EXPECT_EQ(bows, 1);
    GameObject* ball = Instantiate(*Templates::Find(SeaShips::kBall), nullptr);
    EXPECT_FLOAT_EQ(ball->GetComponent<ShipCannonBullet>()->flySpeed, 27.0f);
    GameObject* pirate = Instantiate(*Templates::Find(SeaShips::kPirate), nullptr);
    // The pirate takes its body from the "computer" hull entry, which is where the mass of 3 was
    // written.
    EXPECT_FLOAT_EQ(pirate->GetComponent<Rigidbody>()->mass, 3.0f);
}

// Every sea scene is put together by the one builder: the same ship, fire buttons, camera
// rig and scripted-play probe.
TEST(Tunables, EverySeaSceneHasTheSameShipCameraAndHud) {
    for (const char* scene : {"main", "sea-test", "battle-test", "island-test"}) {
        TestWorld world;
        RegisterScenes();
        ASSERT_TRUE(world.LoadScene(scene)) << scene;
        // Two frames let the scene's objects start before the ship, HUD and camera links are
        // looked up.
        world.Advance(2);
        GameObject* ship = SceneInfo::player();
        ASSERT_NE(ship, nullptr) << scene;
        EXPECT_NE(ship->GetComponent<ShipFireManualButtons>(), nullptr) << scene;
        EXPECT_NE(ship->GetComponent<ControlledByPlayerShip>()->control.get(), nullptr) << scene;
        EXPECT_NE(GameObject::Find("HUD/FireRight"), nullptr) << scene;
        EXPECT_NE(GameProbe::instance(), nullptr) << scene;
        GameObject* cam = GameObject::Find("Main Camera");
        // ASSERT rather than EXPECT because the next line dereferences the camera; a failure here
        // ends the test for the remaining scenes too.
        ASSERT_NE(cam, nullptr) << scene;
        auto* follow = cam->GetComponent<CameraFollow3D>();
        EXPECT_EQ(follow->target.get(), ship) << scene;
        // Compared with the loaded "sea" camera instead of a literal, so changing the offset in
        // the data does not break this test.
        EXPECT_EQ(follow->offset, Tunables::Camera("sea").offset) << scene;
    }
}

}  // namespace
}  // namespace gw
