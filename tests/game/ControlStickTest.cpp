/*
 * Drives the on-screen stick with queued pointer and key events and checks the record it fills,
 * inputInfo (active, dist, angle), together with where the wheel and the knob end up. A test makes
 * a TestWorld, builds a stick with MakeStick, queues input, then advances a frame, because queued
 * events have no effect until a frame runs. Apart from the first test, a frame also passes before
 * the first input so that the stick has started. The wheel is 92 units wide, so full deflection is
 * 46 units from its centre. Angles are 0 for up, -90 for right and +90 for left, before any
 * offset.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ship/ControlStick.h"
#include "game/ship/ControlStickIsland.h"
#include "game/ship/ControlStickStateSwitcher.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// A 200 × 200 stick area in the middle of a 1280 × 720 screen: local = screen − (640, 360).
template <typename T = ControlStick>
T* MakeStick(float angleOffset = 0.0f, bool follow = false) {
    Canvas* canvas = UiFactory::MakeCanvas("HUD");
    // Area, wheel and knob are nested and anchored at their centres, so a local position of 0
    // means centred in the parent.
    Image* area = UiFactory::Panel(&canvas->transform(), "Stick", UiAnchors::Center(), {200, 200}, Color(0, 0, 0, 0.2f));
    Image* wheel = UiFactory::Panel(&area->transform(), "Wheel", UiAnchors::Center(), {92, 92}, Color::White());
    Image* knob = UiFactory::Panel(&wheel->transform(), "Knob", UiAnchors::Center(), {30, 30}, Color::Red());
    // The wheel and knob lie on top of the area that carries the stick, so they are taken out of
    // raycasts and the touch lands on the area.
    wheel->raycastTarget = false;
    knob->raycastTarget = false;
    return area->gameObject().AddComponent<T>([&](T& s) {
        s.rect_transform = area->GetComponent<RectTransform>();
        s.wheel_obj = wheel->GetComponent<RectTransform>();
        s.knob = knob->GetComponent<RectTransform>();
        s.angle_offset = angleOffset;
        s.moveControlOnEdge = follow;
    });
}

// Only queues the event; a world.Advance must follow. Local {0, 23} becomes screen (640, 383).
void Touch(PointerEvent::Type type, Vector2 local) {
    Input::QueuePointer(PointerEvent{type, 0, Vector2(640, 360) + local});
}

// Input runs before Start in a frame: a finger put down for the very first frame (a
// script's first line) is still held after the stick starts.
TEST(ControlStickTest, AHoldFromTheFirstFrameSurvivesStart) {
    TestWorld world;
    ControlStick* stick = MakeStick();
    // Queued before any frame has run. The first frame takes the press and starts the stick, the
    // second shows that starting did not drop the hold. 23 of 46 units gives dist 0.5.
    Touch(PointerEvent::Type::Down, {0, 23});
    world.Advance(2);
    EXPECT_TRUE(stick->inputInfo.active);
    EXPECT_NEAR(stick->inputInfo.dist, 0.5f, 1e-3);
}

TEST(ControlStickTest, TouchesGiveDistAndAngle) {
    struct Case {
        const char* name;
        Vector2 local;
        float offset;
        float dist, angle;
        Vector2 knob;
    };
    // The expected angle is atan2(y, x) in degrees, minus 90, plus the offset: left is 180 - 90 +
    // 10 = 100. At the exact centre atan2 gives 0, hence -90, or -60 with an offset of 30. A touch
    // 100 units out is cut to dist 1 and the knob stops at 46.
    const Case cases[] = {
        {"centre", {0, 0}, 0, 0.0f, -90.0f, {0, 0}},
        {"centre, offset", {0, 0}, 30, 0.0f, -60.0f, {0, 0}},
        {"half up", {0, 23}, 0, 0.5f, 0.0f, {0, 23}},
        {"right, beyond", {100, 0}, 0, 1.0f, -90.0f, {46, 0}},
        {"left", {-23, 0}, 10, 0.5f, 100.0f, {-23, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that no finger is still held from the case before.
        TestWorld world;
        ControlStick* stick = MakeStick(c.offset);
        world.Advance(1);
        Touch(PointerEvent::Type::Down, c.local);
        world.Advance(1);
        EXPECT_TRUE(stick->inputInfo.active);
        EXPECT_NEAR(stick->inputInfo.dist, c.dist, 1e-4f);
        EXPECT_NEAR(stick->inputInfo.angle, c.angle, 1e-3f);
        Vector3 k = stick->knob->transform().localPosition();
        EXPECT_NEAR(k.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(k.y, c.knob.y, 1e-3f);
    }
}

TEST(ControlStickTest, WheelFollowsAFingerBeyondTheEdge) {
    TestWorld world;
    ControlStick* stick = MakeStick(0, true);
    world.Advance(1);
    // The finger is 100 units out and the knob reaches 46, so the wheel moves the remaining 54 to
    // stay under it.
    Touch(PointerEvent::Type::Down, {100, 0});
    world.Advance(1);
    EXPECT_FLOAT_EQ(stick->inputInfo.dist, 1.0f);
    EXPECT_NEAR(stick->wheel_obj->transform().localPosition().x, 54.0f, 1e-3f);
    Touch(PointerEvent::Type::Up, {100, 0});
    world.Advance(1);
    EXPECT_NEAR(stick->wheel_obj->transform().localPosition().x, 0.0f, 1e-3f);  // back to its start
}

TEST(ControlStickTest, ReleaseFollowsTheIdleMode) {
    struct Case {
        ControlStick::IdleMode mode;
        float dist;
        float knobX;
    };
    // Each case lets go at {23, 0}, where dist is 0.5. EDGE pushes the knob on to the rim in the
    // same direction, CENTER brings it back to 0 and STAY leaves the last value.
    const Case cases[] = {
        {ControlStick::IdleMode::EDGE, 1.0f, 46.0f},
        {ControlStick::IdleMode::CENTER, 0.0f, 0.0f},
        {ControlStick::IdleMode::STAY, 0.5f, 23.0f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        ControlStick* stick = MakeStick();
        stick->idle_mode = c.mode;
        int begins = 0, drags = 0, ends = 0;
        stick->onControlBegin.Subscribe([&](ControlsInfo&) { ++begins; });
        stick->onControlDrag.Subscribe([&](ControlsInfo&) { ++drags; });
        stick->onControlEnd.Subscribe([&](ControlsInfo&) { ++ends; });
        world.Advance(1);
        Touch(PointerEvent::Type::Down, {0, 10});
        world.Advance(1);
        Touch(PointerEvent::Type::Move, {23, 0});  // a drag past the threshold
        world.Advance(1);
        // Shows that the move reached the record before the release, otherwise the idle modes
        // would start from the press at {0, 10}.
        EXPECT_NEAR(stick->inputInfo.angle, -90.0f, 1e-3f);
        Touch(PointerEvent::Type::Up, {23, 0});
        world.Advance(1);
        EXPECT_FALSE(stick->inputInfo.active);
        EXPECT_NEAR(stick->inputInfo.dist, c.dist, 1e-4f);
        EXPECT_NEAR(stick->knob->transform().localPosition().x, c.knobX, 1e-3f);
        EXPECT_EQ(begins, 1);
        // One gesture may raise several drag events, so only a minimum is checked; begin and end
        // must come exactly once.
        EXPECT_GE(drags, 1);
        EXPECT_EQ(ends, 1);
    }
}

TEST(ControlStickTest, KeysSteerThroughTheSameRecord) {
    TestWorld world;
    ControlStick* stick = MakeStick(0);
    auto* switcher = stick->gameObject().AddComponent<ControlStickStateSwitcher>();
    GameObject* normal = GameObject::Create("Normal");
    GameObject* active = GameObject::Create("Active");
    // The null entry is part of the test: the switcher has to cope with an empty slot in its list.
    switcher->stateNormal = {normal, nullptr};
    switcher->stateActive = {active};
    world.Advance(1);
    // The key counts as held until the matching event with false is queued below.
    Input::QueueKey(Key::D, true);
    world.Advance(1);
    EXPECT_TRUE(stick->inputInfo.active);
    EXPECT_FLOAT_EQ(stick->inputInfo.dist, 1.0f);
    EXPECT_NEAR(stick->inputInfo.angle, -90.0f, 1e-3f);  // right: the ship heads for +90
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(active->activeSelf());
    Input::QueueKey(Key::D, false);
    world.Advance(1);
    EXPECT_FALSE(stick->inputInfo.active);
    EXPECT_FLOAT_EQ(stick->inputInfo.dist, 0.0f);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(active->activeSelf());
}

TEST(ControlStickTest, PauseShowsAHiddenWheelAndDisableResets) {
    TestWorld world;
    ControlStick* stick = MakeStick();
    world.Advance(1);
    stick->DisableWheel();
    world.Advance(1);
    EXPECT_FALSE(stick->wheel_obj->gameObject().activeSelf());
    // Frames still run at time scale 0, and the wheel hidden by DisableWheel has to reappear
    // during the pause.
    Time::SetTimeScale(0.0f);
    world.Advance(1);
    EXPECT_TRUE(stick->wheel_obj->gameObject().activeSelf());
    Time::SetTimeScale(1.0f);
    Touch(PointerEvent::Type::Down, {23, 0});
    world.Advance(1);
    // Disabled in the middle of a hold. No frame follows, so the record and the knob must be reset
    // within the call itself.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->inputInfo.active);
    EXPECT_FLOAT_EQ(stick->inputInfo.dist, 0.0f);
    EXPECT_FLOAT_EQ(stick->knob->transform().localPosition().x, 0.0f);
}

TEST(ControlStickTest, IslandStickJumpsToTheTouchAndRestsOnTheNearerSide) {
    TestWorld world;
    auto* stick = MakeStick<ControlStickIsland>();
    Transform* area = &stick->transform();
    // The anchors are children of the stick's area, so their local positions are in the same space
    // as the touches.
    auto anchor = [&](const char* n, Vector3 p) {
        GameObject* g = GameObject::Create(n, area);
        g->transform().SetLocalPosition(p);
        return g;
    };
    stick->leftPos = anchor("Left", {-60, -60, 0});
    stick->leftPosTop = anchor("LeftTop", {-60, 60, 0});
    stick->rightPos = anchor("Right", {60, -60, 0});
    stick->centerPos = anchor("Centre", {0, 0, 0});
    GameObject* extra = GameObject::Create("Extra");
    stick->objs_controlled = {extra};
    stick->centerControlOnPointerDown = true;
    world.Advance(1);
    // Before any touch the wheel rests at the left anchor and the controlled objects are hidden.
    EXPECT_NEAR(stick->wheel_obj->transform().localPosition().x, -60.0f, 1e-3f);
    EXPECT_FALSE(extra->activeSelf());
    // At y = 90 the touch is still inside the area, which reaches 100 from its centre, but above
    // the top anchor. x = 40 is within the side anchors and is kept.
    Touch(PointerEvent::Type::Down, {40, 90});  // y beyond the top: clamped to 60
    world.Advance(1);
    Vector3 w = stick->wheel_obj->transform().localPosition();
    EXPECT_NEAR(w.x, 40.0f, 1e-3f);
    EXPECT_NEAR(w.y, 60.0f, 1e-3f);
    EXPECT_TRUE(extra->activeSelf());
    // On release x = 40 is compared with the centre anchor at 0; being greater, it sends the wheel
    // to the right anchor at 60.
    Touch(PointerEvent::Type::Up, {40, 90});
    world.Advance(1);
    EXPECT_NEAR(stick->wheel_obj->transform().localPosition().x, 60.0f, 1e-3f);  // released right of centre
    EXPECT_FALSE(extra->activeSelf());
}

}  // namespace
}  // namespace gw
