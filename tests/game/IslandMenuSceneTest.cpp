// Parking in the sea scene, headless, from the shipped content: the parking button, the
// island menu with its market and shipyard, and the way back to sea.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSetup.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/Ship.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

struct IslandMenuScene : ::testing::Test {
    TestWorld world{5};
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(5);
    }
    nlohmann::json State() { return ScriptRunner::StateLine(); }
    // Put the ship in the home island's parking zone, as sailing there would.
    void SailIntoHomePort() {
        IslandCapturable* home = IslandCapturable::GetIslandById("i1");
        SceneInfo::player()->GetComponent<Ship>()->TeleportToIsland(home);
        world.Advance(10);
    }
    void Tap(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto at = Hooks().screenPointOf(*go);
        ASSERT_TRUE(at) << path;
        GameObject* top = EventSystem::RaycastAll(*at);
        std::string chain;
        for (Transform* t = top ? &top->transform() : nullptr; t; t = t->parent()) chain = t->gameObject().name + "/" + chain;
        std::printf("tap %s at %f %f hits %s\n", path.c_str(), at->x, at->y, chain.c_str());
        Input::QueuePointer({PointerEvent::Type::Down, 9, *at});
        Input::QueuePointer({PointerEvent::Type::Up, 9, *at});
        world.Advance(1);
    }
};

TEST_F(IslandMenuScene, ParkOpensTheMenu) {
    SailIntoHomePort();
    ASSERT_TRUE(Hooks().parkButton);
    GameObject* button = Hooks().parkButton();
    ASSERT_NE(button, nullptr);
    Tap("HUD/ParkLayer/ParkButton");
    world.Advance(40);
    EXPECT_EQ(State()["parked"], "i1");
}

}  // namespace
}  // namespace gw
