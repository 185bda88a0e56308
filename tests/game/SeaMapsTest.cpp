// The maps of the sea scene, headless, from the shipped content: what a player does with
// the minimap, the world map, the trace and a raid.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/maps/FOWVoronoi.h"
#include "game/maps/MinimapDisplay.h"
#include "game/maps/PathMarkerRotation.h"
#include "game/maps/WorldMap.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

template <typename T>
T* FindInScene() {
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        if (T* c = root->GetComponentInChildren<T>(true)) return c;
    return nullptr;
}

void PressKey(TestWorld& w, Key k) {
    Input::QueueKey(k, true);
    w.Advance(1);
    Input::QueueKey(k, false);
    w.Advance(1);
}

// Ten islands held and three seen in an earlier run; the ship at home.
TEST(SeaMaps, MapsOfTheSeaFromTheMinimapToARaid) {
    TestWorld world{21};
    for (int i = 2; i <= 11; ++i) world.store().SetInt("island_i" + std::to_string(i), 1);
    for (int i : {2, 3, 9}) world.store().SetInt("vi_i" + std::to_string(i), 1);
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);

    // The explored sea: the stored islands and home, where the ship starts.
    EXPECT_EQ(ScriptRunner::StateLine()["explored"], 4);
    FOWVoronoi* fog = FindInScene<FOWVoronoi>();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->islands.size(), 24u);
    EXPECT_EQ(fog->exploredCount(), 4);
    MinimapDisplay* minimap = MinimapDisplay::display();
    ASSERT_NE(minimap, nullptr);
    // Islands and the teleports by them are island-style markers; an island's marker sits on a
    // child of the island.
    auto islandOf = [](MinimapMarker* m) -> IslandCapturable* {
        Transform* parent = m->target ? m->target->transform().parent() : nullptr;
        return parent ? parent->gameObject().GetComponent<IslandCapturable>() : nullptr;
    };
    int onWorldMap = 0;
    for (MinimapMarker* m : MinimapDisplay::GetWorldMapMarkers(minimap)) onWorldMap += islandOf(m) ? 1 : 0;
    EXPECT_EQ(onWorldMap, 24);

    // M opens the world map with the explored islands only; M closes it again.
    PressKey(world, Key::M);
    WorldMap* map = FindInScene<WorldMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ScriptRunner::StateLine()["windows"], nlohmann::json::array({"WorldMap"}));
    int islandCopies = 0;
    for (const auto& m : map->markers) islandCopies += islandOf(m.get()) ? 1 : 0;
    EXPECT_EQ(islandCopies, 4);
    EXPECT_EQ(map->markers.size(), 4u + 3u);   // and the teleports of home, i2 and i3

    // A tap on an explored island sets the course: the arrow by the ship shows.
    MinimapMarker* target = nullptr;
    for (const auto& m : map->markers)
        if (IslandCapturable* i = islandOf(m.get()); i && i->id == "i9") target = m.get();
    ASSERT_NE(target, nullptr);
    target->OnClicked();
    ASSERT_TRUE(WorldMap::targetPos().has_value());
    PathMarkerRotation* arrow = FindInScene<PathMarkerRotation>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->arrowObject->activeSelf());
    PressKey(world, Key::M);
    world.AdvanceSeconds(0.5);
    EXPECT_TRUE(ScriptRunner::StateLine()["windows"].empty());

    // A raid on a held island shows on the next opening of the map.
    ReCaptureIsland* raids = FindInScene<ReCaptureIsland>();
    ASSERT_NE(raids, nullptr);
    world.AdvanceSeconds(0.2);   // the arming wait
    ASSERT_GT(raids->timeBeforeCapture, 0.0f);
    raids->timeBeforeCapture = 0.05f;
    world.AdvanceSeconds(0.2);
    ASSERT_NE(raids->GetTargetIsland(), nullptr);
    ASSERT_TRUE(map->recapturePos.has_value());
    EXPECT_EQ(*map->recapturePos, raids->GetTargetIsland()->GetZoneCenter());
    map->ShowMapAtRecapturePos(raids);
    world.Advance(2);
    EXPECT_TRUE(map->recaptureMarker->activeSelf());
}

// The M key opens the map only over the open sea: over the pause window or its quit dialog
// the back key would close them under the map and leave it on top of a waiting game.
TEST(SeaMaps, TheMapKeyOpensTheMapOverNoOtherWindow) {
    TestWorld world{21};
    world.store().SetInt("isStartSceneShowed", 1);   // the introduction would take the back key
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(5);
    using nlohmann::json;
    auto windows = [] { return ScriptRunner::StateLine()["windows"]; };
    PressKey(world, Key::Escape);
    PressKey(world, Key::M);
    EXPECT_EQ(windows(), json::array({"PausePanel"}));
    GameObject::Find("Windows/PausePanel/Box/Body/Quit")->GetComponent<Button>()->Click();
    world.AdvanceSeconds(0.6);
    PressKey(world, Key::M);
    EXPECT_EQ(windows(), json::array({"PausePanel", "QuitDialog"}));
    PressKey(world, Key::Escape);   // the quit dialog closes, then the pause window
    PressKey(world, Key::Escape);
    ASSERT_TRUE(windows().empty());
    PressKey(world, Key::M);
    EXPECT_EQ(windows(), json::array({"WorldMap"}));
}

}  // namespace
}  // namespace gw
