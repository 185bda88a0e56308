// A run killed while a locked colour or emblem was tried on leaves the unpaid choice stored;
// the next start puts back the last owned choice before the ship is built, so the player
// never sails with an item not paid for. The shipped catalogues, the real sea scene.
#include <gtest/gtest.h>

#include <optional>

#include "game/GameSetup.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/ShipSailsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(OwnedLooks, AnUnpaidChoiceLeftStoredGoesBackToTheLastOwnedOneOnStart) {
    struct Case {
        const char* key;             // the look's stored choice
        int stored;
        std::optional<int> lastOwned;   // remembered under key + "_owned"
        const char* boughtKey;       // an item bought earlier, or null
        int expected;
    };
    const Case cases[] = {
        {"sclr_sails", 2, 4, "shsails_4", 4},   // back to the bought one remembered
        {"sclr_hull1", 3, std::nullopt, "shhull_3", 3},   // bought: kept
        {"sclr_hull2", 5, 2, nullptr, 0},       // the remembered one is not owned either: the first owned
        {"flag_icon", 3, std::nullopt, nullptr, 0},   // nothing remembered: the first owned emblem
        {"flag_clr", 1, 3, nullptr, 1},         // a free colour: kept
    };
    TestWorld world{3};
    for (const Case& c : cases) {
        world.store().SetInt(c.key, c.stored);
        if (c.lastOwned) world.store().SetInt(std::string(c.key) + "_owned", *c.lastOwned);
        if (c.boughtKey) world.store().SetInt(c.boughtKey, 1);
    }
    world.store().SetInt("isStartSceneShowed", 1);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(2);
    for (const Case& c : cases) EXPECT_EQ(PlayerData::GetInt(c.key, -1), c.expected) << c.key;

    // The ship at sea wears the owned sails, not the tried-on red.
    const Color bought = Catalogues::FindColors(Catalogues::kSailsPalette)->GetItemByIndex(4).item;
    int sails = 0;
    for (ShipSailsMaterial* s : SceneInfo::player()->GetComponentsInChildren<ShipSailsMaterial>(true)) {
        MeshRenderer* r = s->GetComponent<MeshRenderer>();
        ASSERT_TRUE(r && r->material);
        EXPECT_EQ(r->material->color, bought);
        ++sails;
    }
    EXPECT_GT(sails, 0);
}

}  // namespace
}  // namespace gw
