#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localisation/Texts.h"
#include "game/templates/StoreNoticeTemplate.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/StoreNoticeView.h"
#include "support/TestWorld.h"

using namespace gw;

// Each notice about the store comes once a run, in the player's language, in a window that
// leaves the game running; OK or the back key closes it and the next one follows.
TEST(StoreNotice, EachNoticeShowsOnceInTurnAndClosesByButtonOrBackKey) {
    TestWorld world;
    Texts::Load();
    StoreNoticeView* view = StoreNoticeTemplate::Build(*GameObject::Create("HUD"));
    PopupWindow* window = view->window.get();
    Text* text = view->text.get();
    world.Advance(2);
    EXPECT_FALSE(window->IsOpen()) << "nothing to tell";

    Storage::Notify(Storage::Notice::SetAside);
    Storage::Notify(Storage::Notice::CannotStore);
    Storage::Notify(Storage::Notice::SetAside);   // told already
    world.Advance(1);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(text->text, Texts::Get("store_set_aside"));
    EXPECT_NE(text->text, "store_set_aside") << "the text comes from the language table";
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the game goes on";
    world.AdvanceSeconds(1.0);
    GameObject::Find("Windows/StoreNotice/Box/Body/Ok")->GetComponent<Button>()->onClick.Raise();
    world.AdvanceSeconds(1.0);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(text->text, Texts::Get("store_cannot_store"));
    world.AdvanceSeconds(1.0);
    Input::QueueKey(Key::Escape, true);
    world.Advance(1);
    Input::QueueKey(Key::Escape, false);
    world.AdvanceSeconds(1.0);
    EXPECT_FALSE(window->IsOpen());
    Storage::Notify(Storage::Notice::CannotStore);
    world.Advance(2);
    EXPECT_FALSE(window->IsOpen()) << "a notice is given once a run";
}
