// The developers' debug panel in the sea scene: only with the debug tools allowed, F10 opens
// it, and its buttons do what they say.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/PlayersResources.h"
#include "game/debug/DebugTools.h"
#include "game/debug/ScriptRunner.h"
#include "game/economy/CargoKinds.h"
#include "game/environment/WeatherRain.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The debug settings and the stored key are set before the scene is loaded, so they already hold
// while it is being built.
struct DebugScene {
    TestWorld world{9};
    explicit DebugScene(bool option) {
        DebugTools::TreatAsReleaseBuild(true);   // as a player's build: only the option opens it
        DebugTools::Configure(option, "");
        world.store().SetInt("isStartSceneShowed", 1);
        std::string error;
        RegisterGame();
        EXPECT_TRUE(LoadGameContent(error)) << error;
        EXPECT_TRUE(world.LoadScene("main"));
        world.Advance(3);
    }
    // Holds the key for one frame, then gives a window 0.6 s to open.
    void PressF10() {
        Input::QueueKey(Key::F10, true);
        world.Advance(1);
        Input::QueueKey(Key::F10, false);
        world.AdvanceSeconds(0.6);
    }
    // Looks for the exact name in the windows list of the state line.
    bool Open(const std::string& name) {
        nlohmann::json line = ScriptRunner::StateLine();
        for (const auto& w : line["windows"])
            if (w == name) return true;
        return false;
    }
    // Finds the button by its full path and raises its click event directly, without a pointer. A
    // failed ASSERT here leaves only Press; the calling test goes on.
    void Press(const std::string& button) {
        GameObject* go = GameObject::Find("Windows/DebugPanel/Box/Body/" + button);
        ASSERT_NE(go, nullptr) << button;
        go->GetComponent<Button>()->onClick.Raise();
        world.Advance(1);
    }
};

TEST(DebugPanel, APlayerWithoutTheOptionNeverMeetsIt) {
    DebugScene s(false);
    // Without the option the DebugTools object is not created at all, so F10 has nothing to reach.
    EXPECT_EQ(GameObject::Find("DebugTools"), nullptr);
    s.PressF10();
    EXPECT_FALSE(s.Open("DebugPanel"));
}

TEST(DebugPanel, F10OpensItAndItsButtonsAddGoldCargoEnemiesWeatherAndWipe) {
    DebugScene s(true);
    s.PressF10();
    ASSERT_TRUE(s.Open("DebugPanel"));

    int gold = PlayersResources::gold().value();
    s.Press("Gold");
    EXPECT_EQ(PlayersResources::gold().value(), gold + 1000);
    s.Press("Cargo");
    // Checks for at least 10 of each kind, which also holds if some cargo was already aboard.
    for (CargoResource* r : CargoKinds::All()) EXPECT_GE(r->count(), 10) << r->id;
    // Enemies may already be alive in the scene, so the three new ones are counted against this
    // number.
    int enemies = ScriptRunner::StateLine()["enemies_alive"];
    s.Press("Battle");
    EXPECT_EQ(ScriptRunner::StateLine()["enemies_alive"].get<int>(), enemies + 3);
    s.Press("Weather");
    GameObject* showers = GameObject::Find("Weather/Showers");
    ASSERT_NE(showers, nullptr);
    EXPECT_TRUE(showers->GetComponent<WeatherRain>()->raining());
    s.Press("Previews");   // headless: no window to take pictures with, said so
    EXPECT_TRUE(Log::Contains("Debug: Island previews need the game window"));

    // Wiping takes a second window: until Yes is pressed no quit is requested.
    s.Press("Wipe");
    s.world.AdvanceSeconds(0.6);
    ASSERT_TRUE(s.Open("DebugWipe"));
    EXPECT_FALSE(Device::quitRequested());
    GameObject* yes = GameObject::Find("Windows/DebugWipe/Box/Body/Yes");
    ASSERT_NE(yes, nullptr);
    // Yes only requests the quit; the stored keys are still there until StoreOnQuit removes them.
    yes->GetComponent<Button>()->onClick.Raise();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_FALSE(s.world.store().Keys().empty());
    StoreOnQuit();   // as the game closes: nothing is stored again, everything goes
    EXPECT_TRUE(s.world.store().Keys().empty());

}

}  // namespace
}  // namespace gw
