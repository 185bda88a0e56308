// The back key casts the most important registered back button.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/BackButton.h"
#include "game/ui/BackButtonProcessor.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A world with one processor and a list of the names cast so far. The world is declared first
// because the processor's object is created in it. The subscriptions capture this, so a rig must
// stay where it was built.
struct BackRig {
    TestWorld world;
    BackButtonProcessor* processor = GameObject::Create("Processor")->AddComponent<BackButtonProcessor>();
    std::vector<std::string> cast;

    // By default a button leaves the list after one cast and ignores a loss of focus. The name is
    // captured by value because the handler runs long after Make has returned.
    BackButton* Make(const std::string& name, int priority, bool once = true, bool onMinimized = false) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<BackButton>([&](BackButton& b) {
            b.priority = priority;
            b.castEventOnce = once;
            b.castOnMinimized = onMinimized;
            b.onBack.Subscribe([this, name] { cast.push_back(name); });
        });
    }
    // Press and release each get a step of their own, so a following call counts as a new press.
    void Back() {
        Input::QueueKey(Key::Escape, true);
        world.Advance(1);
        Input::QueueKey(Key::Escape, false);
        world.Advance(1);
    }
};
struct BackFixture : ::testing::Test, BackRig {};

TEST_F(BackFixture, CastsByPriorityThenByRegistrationOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> buttons;   // in registration order, all cast once
        std::vector<std::string> order;                     // what four back keys cast
    };
    const Case cases[] = {
        {{{"low", 1}, {"high", 5}}, {"high", "low"}},
        {{{"first", 3}, {"second", 3}}, {"first", "second"}},
        {{{"a", 1}, {"b", 7}, {"c", 7}, {"d", -2}}, {"b", "c", "a", "d"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // A new rig for each case starts with an empty cast list. In the third case b and c tie at
        // 7 and go in registration order, then a at 1 and d at -2. With two buttons, the third and
        // fourth presses cast nothing.
        BackRig f;
        for (auto& [name, p] : c.buttons) f.Make(name, p);
        for (int i = 0; i < 4; ++i) f.Back();
        EXPECT_EQ(f.cast, c.order);
    }
}

TEST_F(BackFixture, ARepeatingButtonStaysAndADisabledOneLeaves) {
    BackButton* pause = Make("pause", 0, false);
    BackButton* window = Make("window", 20, false);
    Back();
    Back();
    EXPECT_EQ(cast, (std::vector<std::string>{"window", "window"}));
    EXPECT_TRUE(Log::Contains("Button found. window:20"));
    // Disabling the window takes it out of the list, so the next press falls to pause; enabled
    // again, its priority of 20 puts it back on top.
    window->gameObject().SetActive(false);
    Back();
    window->gameObject().SetActive(true);   // back in the list
    Back();
    EXPECT_EQ(cast, (std::vector<std::string>{"window", "window", "pause", "window"}));
    EXPECT_EQ(BackButtonProcessor::buttons().size(), 2u);
    (void)pause;
}

TEST_F(BackFixture, CastingClicksAUsableButtonOnTheSameObject) {
    BackButton* b = Make("b", 1, false);
    Button* button = b->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Back();
    // The second press still raises onBack but no longer clicks, hence one click against two
    // casts.
    button->interactable = false;
    Back();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cast.size(), 2u) << "onBack is raised either way";
}

TEST_F(BackFixture, LosingFocusCastsOnlyAButtonThatAsksForIt) {
    Make("pause", 0, false, true);
    Input::QueueFocus(false);
    world.Advance(1);
    EXPECT_EQ(cast, (std::vector<std::string>{"pause"}));
    // Only the top button is asked: the loss of focus does not pass on to pause below it, so the
    // list stays at one entry.
    Make("window", 20);   // the active one now, and it does not ask
    Input::QueueFocus(false);
    world.Advance(1);
    processor->pauseOnMinimized = false;
    Input::QueueFocus(false);
    world.Advance(1);
    EXPECT_EQ(cast, (std::vector<std::string>{"pause"}));
}

TEST_F(BackFixture, ASecondProcessorDoesNotCastTwice) {
    GameObject::Create("Another")->AddComponent<BackButtonProcessor>();
    Make("a", 1);
    // A second button is needed to see a double cast: if both processors handled the press, the
    // list would read a, b.
    Make("b", 1);
    Back();
    EXPECT_EQ(cast, (std::vector<std::string>{"a"}));
}

TEST_F(BackFixture, QuitApplicationEndsTheGameLoop) {
    // The request must reach both the device and the engine, whose flags are separate.
    processor->QuitApplication();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_TRUE(world.engine().quitRequested);
    EXPECT_TRUE(Log::Contains("!!QuitApplication!!"));
}

}  // namespace
}  // namespace gw
