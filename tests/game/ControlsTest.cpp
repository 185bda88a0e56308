// The player's actions on keys and on a game controller, fed as SDL's own events through the
// backend's translation (keys) and SDL's virtual game controller (pads), then read as actions.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlPads.h"
#include "engine/core/Input.h"
#include "game/ui/Controls.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The actions that went down this frame.
std::vector<GameAction> PressedNow() {
    std::vector<GameAction> out;
    for (int i = 0; i < static_cast<int>(GameAction::Count); ++i)
        if (Controls::Pressed(static_cast<GameAction>(i))) out.push_back(static_cast<GameAction>(i));
    return out;
}

void SendKey(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event got{};
    while (SDL_PollEvent(&got)) SdlInput::QueueKeyEvent(got);
}

struct SdlEvents {
    SdlEvents() { ok = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }
    ~SdlEvents() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    bool ok = false;
};

TEST(ControlsTest, DefaultKeysDoTheirActions) {
    TestWorld world;
    SdlEvents sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    struct Case {
        SDL_Keycode key;
        std::vector<GameAction> actions;
    };
    const Case cases[] = {
        {SDLK_q, {GameAction::FireLeft}},   {SDLK_e, {GameAction::FireRight}},   {SDLK_z, {GameAction::FireBow}},
        {SDLK_c, {GameAction::FireStern}},  {SDLK_r, {GameAction::Ammo}},        {SDLK_f, {GameAction::Action}},
        {SDLK_m, {GameAction::Map}},        {SDLK_p, {GameAction::Pause}},       {SDLK_TAB, {GameAction::NextTab}},
        {SDLK_RETURN, {GameAction::Press}}, {SDLK_KP_ENTER, {GameAction::Press}}, {SDLK_UP, {GameAction::FocusUp}},
        {SDLK_DOWN, {GameAction::FocusDown}}, {SDLK_LEFT, {GameAction::FocusLeft}}, {SDLK_RIGHT, {GameAction::FocusRight}},
        {SDLK_2, {}},   // the camera switch is a debug tool, no action
    };
    for (const Case& c : cases) {
        SendKey(c.key, true);
        Input::BeginFrame();
        EXPECT_EQ(PressedNow(), c.actions) << SDL_GetKeyName(c.key);
        SendKey(c.key, false);
        Input::BeginFrame();
        EXPECT_TRUE(PressedNow().empty());
    }
    // Escape is the back key.
    SendKey(SDLK_ESCAPE, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());
    SendKey(SDLK_ESCAPE, false);
}

TEST(ControlsTest, PadButtonsDoTheirActionsAndAPulledPadLetsGo) {
    TestWorld world;
    SdlPads pads;
    if (!pads.Start()) GTEST_SKIP() << "no SDL game controller subsystem: " << SDL_GetError();
    struct Case {
        PadButton button;
        std::vector<GameAction> actions;
    };
    const Case cases[] = {
        {PadButton::LeftShoulder, {GameAction::FireLeft}},
        {PadButton::RightShoulder, {GameAction::FireRight, GameAction::NextTab}},   // in a window it turns the tab
        {PadButton::RightTrigger, {GameAction::FireBow}},
        {PadButton::LeftTrigger, {GameAction::FireStern}},
        {PadButton::X, {GameAction::Ammo}},
        {PadButton::Y, {GameAction::Action}},
        {PadButton::Back, {GameAction::Map}},
        {PadButton::Start, {GameAction::Pause}},
        {PadButton::A, {GameAction::Press}},
        {PadButton::DpadUp, {GameAction::FocusUp}},
        {PadButton::DpadDown, {GameAction::FocusDown}},
        {PadButton::DpadLeft, {GameAction::FocusLeft}},
        {PadButton::DpadRight, {GameAction::FocusRight}},
        {PadButton::B, {}},   // the back key, below
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pads.SetVirtualButton(c.button, true)) << SDL_GetError();
        pads.PollEvents();
        Input::BeginFrame();
        EXPECT_EQ(PressedNow(), c.actions) << Input::PadButtonName(c.button);
        ASSERT_TRUE(pads.SetVirtualButton(c.button, false));
        pads.PollEvents();
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetPadButton(c.button)) << Input::PadButtonName(c.button);
    }
    EXPECT_TRUE(Input::PadConnected());
    pads.SetVirtualButton(PadButton::B, true);
    pads.PollEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());

    // The left stick steers; pulled out while held, the pad lets go of the stick and its buttons.
    pads.SetVirtualButton(PadButton::B, false);
    pads.SetVirtualAxis(PadAxis::LeftX, 1.0f);
    pads.SetVirtualButton(PadButton::A, true);
    pads.PollEvents();
    Input::BeginFrame();
    EXPECT_NEAR(Input::SteerAxis().x, 1.0f, 1e-3f);
    EXPECT_TRUE(Input::GetPadButton(PadButton::A));
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
        if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    pads.PollEvents();
    Input::BeginFrame();
    EXPECT_FALSE(Input::PadConnected());
    EXPECT_FALSE(Input::GetPadButton(PadButton::A));
    EXPECT_EQ(Input::SteerAxis(), Vector2(0.0f));
    // Plugged in again, it works again.
    ASSERT_TRUE(pads.SetVirtualButton(PadButton::Y, true));
    pads.PollEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::PadConnected());
    EXPECT_TRUE(Controls::Pressed(GameAction::Action));
}

TEST(ControlsTest, StickDeadZoneAndResponse) {
    TestWorld world;
    struct Case {
        float dead, exponent, x, want;
    };
    const Case cases[] = {
        {0.15f, 1.0f, 0.1f, 0.0f},    // inside the dead zone
        {0.15f, 1.0f, 1.0f, 1.0f},    // full stays full
        {0.2f, 1.0f, 0.6f, 0.5f},     // rescaled past the dead zone
        {0.2f, 2.0f, 0.6f, 0.25f},    // finer near the centre
        {0.0f, 0.5f, 0.25f, 0.5f},    // quicker near the centre
    };
    for (const Case& c : cases) {
        Input::SetStickResponse(c.dead, c.exponent);
        Input::QueuePadAxis(PadAxis::LeftX, c.x);
        Input::QueuePadAxis(PadAxis::LeftY, 0.0f);
        Input::BeginFrame();
        EXPECT_NEAR(Input::PadStick().x, c.want, 1e-4f) << c.dead << " " << c.exponent << " " << c.x;
    }
}

TEST(ControlsTest, KeysAreRebindableStoredAndRestorable) {
    TestWorld world;
    EXPECT_TRUE(Controls::Bind(GameAction::FireLeft, Key::G));
    EXPECT_EQ(world.store().GetString("key_fire_left", ""), "g");
    Input::QueueKey(Key::G, true);
    Input::BeginFrame();
    EXPECT_TRUE(Controls::Pressed(GameAction::FireLeft));
    Input::QueueKey(Key::G, false);
    // A key taken by another action changes places with the old one.
    EXPECT_TRUE(Controls::Bind(GameAction::FireRight, Key::G));
    EXPECT_EQ(Controls::KeyFor(GameAction::FireRight), Key::G);
    EXPECT_EQ(Controls::KeyFor(GameAction::FireLeft), Key::E);
    // The game's own keys and the fixed actions stay.
    for (Key k : {Key::W, Key::Escape, Key::Up, Key::Enter, Key::F3, Key::Unknown})
        EXPECT_FALSE(Controls::Bind(GameAction::Map, k)) << Input::KeyName(k);
    EXPECT_FALSE(Controls::Bind(GameAction::Press, Key::K));
    Controls::RestoreDefaults();
    EXPECT_EQ(Controls::KeyFor(GameAction::FireLeft), Key::Q);
    EXPECT_EQ(Controls::KeyFor(GameAction::FireRight), Key::E);
    EXPECT_FALSE(world.store().HasKey("key_fire_left"));
}

TEST(ControlsTest, StoredKeysAreReadBackAndBadOnesFallBack) {
    TestWorld world;
    world.store().SetString("key_ammo", "k");
    world.store().SetString("key_map", "k");      // a later action on the same key
    world.store().SetString("key_action", "w");   // a steering key
    world.store().SetString("key_pause", "nonsense");
    EXPECT_EQ(Controls::KeyFor(GameAction::Ammo), Key::K);
    EXPECT_EQ(Controls::KeyFor(GameAction::Map), Key::M);
    EXPECT_EQ(Controls::KeyFor(GameAction::Action), Key::F);
    EXPECT_EQ(Controls::KeyFor(GameAction::Pause), Key::P);
}

}  // namespace
}  // namespace gw
