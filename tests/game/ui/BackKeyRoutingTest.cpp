// The sea scene's windows and the back key: the top window closes, with none open the
// pause window opens; the back key in the pause window resumes, its Quit button asks to leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptRunner.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(BackKeyRoutingTest, WalksBackThroughTheSeaScenesWindows) {
    TestWorld world(5);
    world.store().SetInt("isStartSceneShowed", 1);   // the introduction would take the first back key
    world.store().SetInt("dailyTimer", INT32_MAX);   // no daily offer opening in between
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);

    using Names = std::vector<std::string>;
    struct Step {
        std::string action;   // "back", a button path to click, or "sink" (the player's ship)
        Names open;           // the open windows after it, in the order they were built
        bool paused;
    };
    const Step steps[] = {
        {"back", {"PausePanel"}, true},
        {"back", {}, false},
        {"back", {"PausePanel"}, true},
        {"Windows/PausePanel/Box/Body/Quit", {"PausePanel", "QuitDialog"}, true},
        {"back", {"PausePanel"}, true},
        {"Windows/PausePanel/Box/Body/Quit", {"PausePanel", "QuitDialog"}, true},
        {"Windows/QuitDialog/Box/Body/No", {"PausePanel"}, true},
        {"Windows/PausePanel/Box/Body/Resume", {}, false},
        {"HUD/Pause", {"PausePanel"}, true},
        {"Windows/PausePanel/Box/Close", {}, false},
        {"sink", {"DeathPanel"}, false},
        {"back", {"DeathPanel", "PausePanel"}, true},
        {"back", {"DeathPanel"}, false},
        {"back", {"DeathPanel", "PausePanel"}, true},
        {"Windows/PausePanel/Box/Body/Quit", {"DeathPanel", "PausePanel", "QuitDialog"}, true},
    };
    for (const Step& s : steps) {
        if (s.action == "back") {
            Input::QueueKey(Key::Escape, true);
            world.Advance(1);
            Input::QueueKey(Key::Escape, false);
        } else if (s.action == "sink") {
            SceneInfo::player()->GetComponent<DamageReciever>()->RecieveDamage(1e6f, true);
        } else {
            GameObject* b = GameObject::Find(s.action);
            ASSERT_NE(b, nullptr) << s.action;
            b->GetComponent<Button>()->Click();
        }
        world.AdvanceSeconds(0.6);   // the windows' animations are done
        nlohmann::json st = ScriptRunner::StateLine();
        EXPECT_EQ(st["windows"].get<Names>(), s.open) << "after " << s.action;
        EXPECT_EQ(st["paused"].get<bool>(), s.paused) << "after " << s.action;
    }
    GameObject::Find("Windows/QuitDialog/Box/Body/Yes")->GetComponent<Button>()->Click();
    EXPECT_TRUE(Device::quitRequested());
}

// Every window of the sea scene, opened on its own, closes on the back key, and so does its
// cross where it has one; only the death window waits for an answer (the key pauses instead).
TEST(BackKeyRoutingTest, EveryWindowClosesOnTheBackKey) {
    TestWorld world(5);
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("dailyTimer", INT32_MAX);   // no daily offer opening in between
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);
    std::vector<PopupWindow*> windows(PopupWindow::All().begin(), PopupWindow::All().end());
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        for (PopupWindow* w : root->GetComponentsInChildren<PopupWindow>(true))
            if (std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
    ASSERT_GE(windows.size(), 10u);
    auto closeAll = [&] {
        for (PopupWindow* w : PopupWindow::OpenWindows()) w->HideWindow();
        world.AdvanceSeconds(0.6);
    };
    closeAll();
    for (PopupWindow* w : windows) {
        const std::string name = w->gameObject().name;
        if (name == "IslandMenu") continue;   // opened by docking; its back key sets sail (IslandMenuSceneTest)
        for (const char* how : {"back", "cross"}) {
            w->Show();
            world.AdvanceSeconds(0.6);
            ASSERT_TRUE(w->IsOpen()) << name;
            if (std::string(how) == "back") {
                Input::QueueKey(Key::Escape, true);
                world.Advance(1);
                Input::QueueKey(Key::Escape, false);
            } else if (Transform* cross = w->transform().Find("Box/Close")) {
                cross->gameObject().GetComponent<Button>()->Click();
            } else {
                closeAll();   // no cross: its own buttons answer it
                continue;
            }
            world.AdvanceSeconds(0.6);
            if (name == "DeathPanel") {
                EXPECT_TRUE(w->IsOpen()) << "the death window waits for an answer";
            } else {
                EXPECT_FALSE(w->IsOpen()) << name << " stays open after the " << how;
            }
            closeAll();
        }
    }
}

// With every window open, every button a player can see answers a press: none is left
// without a handler (the click sound alone is not an answer).
TEST(BackKeyRoutingTest, EveryShownButtonAnswersAPress) {
    TestWorld world(5);
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("dailyTimer", INT32_MAX);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        for (PopupWindow* w : root->GetComponentsInChildren<PopupWindow>(true)) w->Show();
    world.AdvanceSeconds(0.7);
    int shown = 0;
    for (GameObject* root : SceneManager::GetActiveScene().roots())
        for (Button* b : root->GetComponentsInChildren<Button>(false)) {
            ++shown;
            std::string path = b->gameObject().name;
            for (Transform* t = b->transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
            EXPECT_GT(b->onClick.Count(), 0u) << path << " does nothing when pressed";
        }
    EXPECT_GE(shown, 60);
}

}  // namespace
}  // namespace gw
