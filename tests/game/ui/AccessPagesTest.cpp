// The settings window's controls page and access options, worked with the keys alone in the
// sea scene: each option is stored at once and takes effect, and stored ones apply at start.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/core/AccessSettings.h"
#include "game/ui/Controls.h"
#include "game/ui/FocusNavigator.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Values a test wants applied at start must be in the store before this call, since the stored
// settings are applied ahead of the scene load. A failed ASSERT leaves just this helper, so
// callers check HasFatalFailure afterwards.
void LoadSeaForAccess(TestWorld& world) {
    // These two values keep the introduction and the daily offer from opening and taking the keys.
    world.store().SetInt("isStartSceneShowed", 1);
    world.store().SetInt("dailyTimer", 2147483647);
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ApplyStoredSettings();
    ASSERT_TRUE(world.LoadScene("main"));
    world.Advance(3);
}

// Press and release fall in separate frames, so pressing the same key twice counts as two presses.
void PressKey(TestWorld& world, Key k) {
    Input::QueueKey(k, true);
    world.Advance(1);
    Input::QueueKey(k, false);
    world.Advance(1);
}

// Moves the focus ring to a button of the top window with the arrows, then presses Enter.
void PressWithKeys(TestWorld& world, const std::string& path) {
    // Focus is read again after each key, so the route follows wherever the ring really went. The
    // limit of 40 ends the walk if the ring circles without reaching the button.
    for (int step = 0; step < 40 && FocusNavigator::FocusedPath() != path; ++step) {
        GameObject* target = GameObject::Find(path);
        Button* at = FocusNavigator::Focused();
        ASSERT_TRUE(target && at) << path;
        const Vector2 d = target->transform().position() - at->transform().position();
        // Rows come first: the ring moves up or down until the heights differ by 2 or less, then
        // sideways. A target at (120, -50) from the focus is sought with Down, then Right.
        PressKey(world, std::abs(d.y) > 2.0f ? (d.y > 0 ? Key::Up : Key::Down) : (d.x > 0 ? Key::Right : Key::Left));
    }
    ASSERT_EQ(FocusNavigator::FocusedPath(), path);
    PressKey(world, Key::Enter);
    world.AdvanceSeconds(0.8);   // a window it opens has grown in
}

// A smaller reference resolution draws the HUD larger: at 125 % a width of 1280 becomes 1024.
Vector2 AccessHudReference() { return GameObject::Find("HUD")->GetComponent<Canvas>()->referenceResolution; }

TEST(AccessPages, EveryOptionIsStoredAndTakesEffect) {
    TestWorld world;
    LoadSeaForAccess(world);
    if (HasFatalFailure()) return;
    // Taken before the scale is changed, as the base for the comparison below.
    const Vector2 normal = AccessHudReference();
    PressKey(world, Key::P);   // pause
    world.AdvanceSeconds(0.8);
    ASSERT_EQ(FocusNavigator::FocusedPath(), "Windows/PausePanel/Box/Body/Resume");
    PressWithKeys(world, "Windows/PausePanel/Box/Body/SettingsButton");
    PressWithKeys(world, "Windows/Settings/Box/Body/PagesRow/Access");
    ASSERT_EQ(FocusNavigator::FocusedPath(), "Windows/AccessWindow/Box/Body/Scale/Value");

    PressKey(world, Key::Enter);   // 100 -> 125 %
    world.Advance(2);
    EXPECT_EQ(world.store().GetInt("ui_scale", 0), 125);
    EXPECT_NEAR(AccessHudReference().y, normal.y / 1.25f, 0.5f);   // everything drawn a quarter larger
    PressWithKeys(world, "Windows/AccessWindow/Box/Body/Motion/Value");
    EXPECT_EQ(world.store().GetInt("reduced_motion", 0), 1);
    EXPECT_TRUE(AccessSettings::ReducedMotion());
    PressWithKeys(world, "Windows/AccessWindow/Box/Body/DeadZone/Value");   // 15 -> 20 %
    EXPECT_EQ(world.store().GetInt("stick_dead", 0), 20);
    // 0.18 lies between the old dead zone of 0.15 and the new one of 0.20, so it would still move
    // the stick if the change had not taken effect.
    Input::QueuePadAxis(PadAxis::LeftX, 0.18f);
    world.Advance(1);
    EXPECT_EQ(Input::PadStick().x, 0.0f);   // inside the wider dead zone
    PressWithKeys(world, "Windows/AccessWindow/Box/Body/Response/Value");   // 100 -> 150 %
    EXPECT_EQ(world.store().GetInt("stick_response", 0), 150);
    Input::QueuePadAxis(PadAxis::LeftX, 0.6f);
    world.Advance(1);
    // The range beyond the dead zone is stretched to 0..1 first: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    // The response of 150 % is then the exponent, giving about 0.354.
    EXPECT_NEAR(Input::PadStick().x, std::pow(0.5f, 1.5f), 1e-3f);
    GameObject* value = GameObject::Find("Windows/AccessWindow/Box/Body/Response/Value");
    ASSERT_NE(value, nullptr);
    Text* shown = value->GetComponentInChildren<Text>(true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "150 %");
}

TEST(AccessPages, TheControlsPageTakesANewKeyAndRestoresTheDefaults) {
    TestWorld world;
    LoadSeaForAccess(world);
    if (HasFatalFailure()) return;
    PressKey(world, Key::P);
    world.AdvanceSeconds(0.8);
    PressWithKeys(world, "Windows/PausePanel/Box/Body/SettingsButton");
    PressWithKeys(world, "Windows/Settings/Box/Body/PagesRow/Controls");
    const std::string key = "Windows/ControlsWindow/Box/Body/Action_fire_left/Key";
    PressWithKeys(world, key);
    Text* shown = GameObject::Find(key)->GetComponentInChildren<Text>(true);
    ASSERT_NE(shown, nullptr);
    PressKey(world, Key::W);   // the game's own steering key: not taken
    // The refused key leaves the page waiting, so this one is taken without pressing the button
    // again.
    PressKey(world, Key::G);
    EXPECT_EQ(world.store().GetString("key_fire_left", ""), "g");
    EXPECT_EQ(shown->text, "G");
    EXPECT_EQ(Controls::KeyFor(GameAction::FireLeft), Key::G);
    PressWithKeys(world, "Windows/ControlsWindow/Box/Body/Defaults");
    EXPECT_EQ(shown->text, "Q");
    // Restoring removes the stored entry instead of writing the default key into it.
    EXPECT_FALSE(world.store().HasKey("key_fire_left"));
}

TEST(AccessPages, StoredOptionsApplyAtStart) {
    TestWorld world;
    world.store().SetInt("ui_scale", 75);
    world.store().SetInt("stick_dead", 40);
    LoadSeaForAccess(world);
    if (HasFatalFailure()) return;
    // At 75 % the reference grows to about 1706.7, so the HUD is drawn smaller.
    EXPECT_NEAR(AccessHudReference().x, 1280.0f / 0.75f, 0.5f);
    // 0.35 is well outside the default dead zone of 15 % but inside the stored 40 %.
    Input::QueuePadAxis(PadAxis::LeftX, 0.35f);
    world.Advance(1);
    EXPECT_EQ(Input::PadStick().x, 0.0f);
}

}  // namespace
}  // namespace gw
