#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

void Pointer(PointerEvent::Type type, Vector2 pos, int finger = 0) { Input::QueuePointer({type, finger, pos}); }
// Down and up go into separate frames, so the press has been handled before the release arrives.
// The two positions may differ, which lets a test release somewhere other than where it pressed.
void Tap(TestWorld& world, Vector2 down, Vector2 up, int finger = 0) {
    Pointer(PointerEvent::Type::Down, down, finger);
    world.Advance(1);
    Pointer(PointerEvent::Type::Up, up, finger);
    world.Advance(1);
}

// Canvas at 1280 x 720 with scale 1, so canvas units are screen pixels from the centre.
Canvas* PixelCanvas(const std::string& name = "HUD", int order = 0) {
    return UiFactory::MakeCanvas(name, {1280, 720}, 0.0f, order);
}

TEST(EventSystem, TopmostTargetIsHitAndGroupsCanLetPointersThrough) {
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    Image* below = UiFactory::Panel(&canvas->transform(), "Below", UiAnchors::Center(), {200, 200}, Color::Red());
    Image* above = UiFactory::Panel(&canvas->transform(), "Above", UiAnchors::Center({50, 0}), {200, 200}, Color::Green());
    world.Advance(1);
    // Below covers x 540 to 740 and Above, shifted by 50, covers 590 to 790, so the centre lies in
    // both. Moving 80 to the left gives x = 560, which is in Below alone, and (10, 10) is outside
    // both.
    const Vector2 centre{640, 360};
    EXPECT_EQ(EventSystem::RaycastAll(centre), &above->gameObject());          // later sibling is on top
    EXPECT_EQ(EventSystem::RaycastAll(centre - Vector2(80, 0)), &below->gameObject());
    EXPECT_EQ(EventSystem::RaycastAll({10, 10}), nullptr);

    auto* group = above->gameObject().AddComponent<CanvasGroup>();
    // Both switches are read at the time of the raycast: no frame is advanced between setting one
    // and testing it. Each is put back before the next step, so that it alone explains the result.
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastAll(centre), &below->gameObject());
    group->blocksRaycasts = true;
    above->raycastTarget = false;
    EXPECT_EQ(EventSystem::RaycastAll(centre), &below->gameObject());
    above->raycastTarget = true;

    // A canvas of higher sorting order is on top, whatever the order of creation.
    Canvas* popup = PixelCanvas("Popup", 5);
    Image* sheet = UiFactory::Panel(&popup->transform(), "Sheet", UiAnchors::Center(), {50, 50}, Color::White());
    // Late is created after Popup but has order 1 against 5, so creation order and sorting order
    // disagree and Sheet has to win by its canvas order.
    Canvas* late = PixelCanvas("Late", 1);
    UiFactory::Panel(&late->transform(), "Under", UiAnchors::Center(), {50, 50}, Color::White());
    world.Advance(1);
    EXPECT_EQ(EventSystem::RaycastAll(centre), &sheet->gameObject());

    Pointer(PointerEvent::Type::Down, centre);
    world.Advance(1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    // The finger is still down here. It has moved off the panels, so the answer follows its
    // current position and not the element it pressed.
    Pointer(PointerEvent::Type::Move, {5, 5});
    world.Advance(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST(Button, ClickNeedsDownAndUpOnTheSameButton) {
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    Button* a = UiFactory::MakeButton(&canvas->transform(), "A", "A", UiAnchors::Center({-200, 0}), {100, 60});
    Button* b = UiFactory::MakeButton(&canvas->transform(), "B", "B", UiAnchors::Center({200, 0}), {100, 60});
    int clicksA = 0, clicksB = 0;
    a->onClick.Subscribe([&] { ++clicksA; });
    b->onClick.Subscribe([&] { ++clicksB; });
    world.Advance(1);
    // The button centres on screen: 640 - 200 = 440 for A and 640 + 200 = 840 for B. Each button
    // is 100 wide, so the two are far apart.
    const Vector2 pa{440, 360}, pb{840, 360};

    Pointer(PointerEvent::Type::Down, pa);
    world.Advance(1);
    EXPECT_TRUE(a->isPressed());
    // The pressed tint is expected in full after a single frame, with no fade towards it.
    EXPECT_EQ(a->targetGraphic->tint, a->pressedColor);
    Pointer(PointerEvent::Type::Up, pa + Vector2(5, 3));  // a small wobble is still a click
    world.Advance(1);
    EXPECT_EQ(clicksA, 1);
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(a->targetGraphic->tint, a->normalColor);

    Tap(world, pa, pb);  // down on A, up on B
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // Two fingers at once each click their own button.
    Pointer(PointerEvent::Type::Down, pa, 1);
    Pointer(PointerEvent::Type::Down, pb, 2);
    world.Advance(1);
    // The fingers lift in the opposite order to their presses, so the pressed button has to be
    // remembered per finger. A single shared press would lose one of the two clicks.
    Pointer(PointerEvent::Type::Up, pb, 2);
    Pointer(PointerEvent::Type::Up, pa, 1);
    world.Advance(1);
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(clicksB, 1);

    // Not interactable, on its own or through a group: no click, disabled tint; Click() obeys too.
    b->interactable = false;
    Tap(world, pb, pb);
    b->Click();
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(b->targetGraphic->tint, b->disabledColor);
    b->interactable = true;
    // The group sits on the canvas object, an ancestor of the button, so the button has to look up
    // its parents as well as at its own flag.
    canvas->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Tap(world, pb, pb);
    EXPECT_EQ(clicksB, 1);
    canvas->gameObject().GetComponent<CanvasGroup>()->interactable = true;
    // Click() raises onClick during the call, without a pointer or a frame, and the group's
    // restored flag already counts.
    b->Click();
    EXPECT_EQ(clicksB, 2);
}

// Records the drag calls it gets.
class DragProbe : public Component,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    bool noThreshold = false;
    // Runs for a press, before any drag has begun, which is the moment a handler can still opt out
    // of the threshold.
    void OnInitializePotentialDrag(PointerEventData& e) override {
        if (noThreshold) e.useDragThreshold = false;
    }
    std::vector<Vector2> deltas;
    int begins = 0, ends = 0;
    Vector2 pressPosition{0.0f};
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        pressPosition = e.pressPosition;
    }
    // Keeps one entry for each call, so several moves queued in one frame can be told apart.
    void OnDrag(PointerEventData& e) override { deltas.push_back(e.delta); }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

TEST(EventSystem, DragReachesTheHandlerAboveTheHitElementWithDeltas) {
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    Image* area = UiFactory::Panel(&canvas->transform(), "Stick", UiAnchors::Center(), {300, 300}, Color::White());
    auto* probe = area->gameObject().AddComponent<DragProbe>();
    // Knob covers x 615 to 665, so a press at (640, 360) hits it. The drag calls must then climb
    // to its parent, which holds the probe.
    UiFactory::Panel(&area->transform(), "Knob", UiAnchors::Center(), {50, 50}, Color::Red());  // hit first, no handler
    world.Advance(1);

    Pointer(PointerEvent::Type::Down, {640, 360});
    world.Advance(1);
    Pointer(PointerEvent::Type::Move, {644, 360});  // under the threshold: no drag yet
    world.Advance(1);
    EXPECT_EQ(probe->begins, 0);
    // Two moves in one frame give two OnDrag calls. Each delta is measured from the previous
    // pointer position: (660, 370) - (644, 360) = (16, 10), then (40, 30). The 4 pixels moved
    // below the threshold are not in any delta, though pressPosition still reports the original
    // press.
    Pointer(PointerEvent::Type::Move, {660, 370});
    Pointer(PointerEvent::Type::Move, {700, 400});
    world.Advance(1);
    Pointer(PointerEvent::Type::Up, {700, 400});
    world.Advance(1);
    EXPECT_EQ(probe->begins, 1);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(probe->pressPosition, Vector2(640, 360));
    ASSERT_EQ(probe->deltas.size(), 2u);
    EXPECT_EQ(probe->deltas[0], Vector2(16, 10));
    EXPECT_EQ(probe->deltas[1], Vector2(40, 30));

    // A handler that turns the threshold off (as a stick does) drags from the first pixel.
    probe->deltas.clear();
    probe->noThreshold = true;
    Pointer(PointerEvent::Type::Down, {640, 360});
    Pointer(PointerEvent::Type::Move, {642, 361});
    world.Advance(1);
    // The begin count carries on from the first drag, as only the deltas were cleared. Press and
    // move share a frame, and the delta is taken from the press point.
    EXPECT_EQ(probe->begins, 2);
    ASSERT_EQ(probe->deltas.size(), 1u);
    EXPECT_EQ(probe->deltas[0], Vector2(2, 1));
}

// A finger that went down on a window's dimmer while the window was closing holds what lies
// under it once the window has gone: it is pressed there, and its drags reach it.
TEST(EventSystem, AFingerHeldOnSomethingThatGoesPressesWhatIsUnderItNow) {
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    Image* area = UiFactory::Panel(&canvas->transform(), "Stick", UiAnchors::Center(), {300, 300}, Color::White());
    auto* probe = area->gameObject().AddComponent<DragProbe>();
    probe->noThreshold = true;
    Image* dimmer = UiFactory::Panel(&canvas->transform(), "Dimmer", UiAnchors::Stretch(), {0, 0}, Color::Black());
    world.Advance(1);
    Pointer(PointerEvent::Type::Down, {640, 360});
    Pointer(PointerEvent::Type::Move, {650, 360});
    world.Advance(1);
    EXPECT_EQ(probe->begins, 0) << "the dimmer takes the finger while it is there";
    dimmer->gameObject().SetActive(false);
    world.Advance(1);
    Pointer(PointerEvent::Type::Move, {670, 380});
    world.Advance(1);
    EXPECT_EQ(probe->begins, 1);
    ASSERT_FALSE(probe->deltas.empty());
    EXPECT_EQ(probe->deltas.back(), Vector2(20, 20));
    const PointerEventData* held = EventSystem::current()->pointer(0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->pointerDrag.get(), &area->gameObject());
    Pointer(PointerEvent::Type::Up, {670, 380});
    world.Advance(1);
    EXPECT_EQ(probe->ends, 1);

    // A finger down on nothing stays on nothing: nothing went away under it.
    area->gameObject().SetActive(false);
    Pointer(PointerEvent::Type::Down, {640, 360});
    world.Advance(1);
    area->gameObject().SetActive(true);
    Pointer(PointerEvent::Type::Move, {660, 360});
    world.Advance(2);
    EXPECT_EQ(probe->begins, 1);
}

struct ScrollCase {
    ScrollRect::MovementType type;
    float dragY;            // finger movement in pixels, up is positive
    // 1 is the top of the content and 0 the bottom; a value below 0 means the content was pulled
    // past its bottom end.
    float expectedDuring;   // vertical normalised position right after the drag
    float expectedSettled;  // after release and a few seconds
};

class ScrollDrag : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollDrag, NormalisedPositionFollowsTheFinger) {
    const ScrollCase c = GetParam();
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    ScrollRect* list = UiFactory::ScrollList(&canvas->transform(), "List", UiAnchors::Center(), {300, 200});
    list->movementType = c.type;
    // Without inertia the list does not coast after release, so any change while settling comes
    // from the elastic spring.
    list->inertia = false;
    list->content->sizeDelta = {0, 1000};   // 1000 high in a 200-high view: 800 of room
    int clicks = 0;
    // The item's centre is 50 below the top of the view, which is at 360 + 100 on screen. That
    // puts it at y = 410, where the drag starts.
    Button* item = UiFactory::MakeButton(&list->content->transform(), "Item", "Item", UiAnchors::Top({0, -50}), {200, 60});
    item->onClick.Subscribe([&] { ++clicks; });
    world.Advance(1);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-4f);   // starts at the top

    // The drag starts on a button inside the list: the list moves, the button does not click.
    const Vector2 start{640, 360 + 100 - 50};
    Pointer(PointerEvent::Type::Down, start);
    world.Advance(1);
    // The drag is split into four equal moves, one per frame. A drag of 400 moves 100 pixels each
    // time, well beyond the threshold from the first step on.
    for (int i = 1; i <= 4; ++i) {
        Pointer(PointerEvent::Type::Move, start + Vector2(0, c.dragY * static_cast<float>(i) / 4.0f));
        world.Advance(1);
    }
    EXPECT_NEAR(list->verticalNormalizedPosition(), c.expectedDuring, 1e-3f);
    // The release is at the point of the last move, so it adds no scrolling of its own.
    Pointer(PointerEvent::Type::Up, start + Vector2(0, c.dragY));
    world.Advance(1);
    world.AdvanceSeconds(3.0);
    EXPECT_NEAR(list->verticalNormalizedPosition(), c.expectedSettled, 1e-3f);
    EXPECT_EQ(clicks, 0);
}

// With 800 of room, a drag of 400 scrolls half of it: 1 - 400 / 800 = 0.5. A drag of 1200 asks for
// 400 beyond the bottom. Clamped stops at 0, while Elastic shows about 0.1309 x 800 = 105 pixels
// of overshoot, so the excess is damped rather than followed one to one.
INSTANTIATE_TEST_SUITE_P(
    Movement, ScrollDrag,
    ::testing::Values(ScrollCase{ScrollRect::MovementType::Clamped, 400, 0.5f, 0.5f},
                      ScrollCase{ScrollRect::MovementType::Elastic, 400, 0.5f, 0.5f},
                      ScrollCase{ScrollRect::MovementType::Clamped, 1200, 0.0f, 0.0f},    // held at the bottom
                      ScrollCase{ScrollRect::MovementType::Clamped, -300, 1.0f, 1.0f},    // held at the top
                      // Elastic over-drag goes past the end, then springs back.
                      ScrollCase{ScrollRect::MovementType::Elastic, 1200, -0.1309f, 0.0f}));

TEST(ScrollRect, SettingTheNormalisedPositionMovesTheContent) {
    TestWorld world;
    Canvas* canvas = PixelCanvas();
    ScrollRect* list = UiFactory::ScrollList(&canvas->transform(), "List", UiAnchors::Center(), {300, 200});
    list->content->sizeDelta = {0, 600};
    world.Advance(1);
    list->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(list->content->anchoredPosition.y, 300.0f, 1e-3f);   // 0.75 of the 400 of room scrolled
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // Further frames must not pull the content away from a position set by code.
    world.Advance(5);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST(EventSystem, ASceneBuiltInTheBackgroundBringsItsOwnAndTakesOver) {
    TestWorld world;
    int oldClicks = 0, newClicks = 0;
    SceneManager::Register("menu", [&](Scene&) {
        Canvas* c = PixelCanvas("Menu");
        UiFactory::MakeButton(&c->transform(), "Go", "Go", UiAnchors::Center(), {200, 100})->onClick.Subscribe([&] { ++oldClicks; });
    });
    // The build is split into two steps, the first of them empty, so the background load has more
    // than one piece of work to go through.
    SceneManager::RegisterSteps("sea", {[](Scene&) {},
                                        [&](Scene&) {
                                            Canvas* c = PixelCanvas("HUD");
                                            UiFactory::MakeButton(&c->transform(), "Fire", "Fire", UiAnchors::Center(), {200, 100})
                                                ->onClick.Subscribe([&] { ++newClicks; });
                                        }});
    world.LoadScene("menu");
    world.Advance(1);
    Tap(world, {640, 360}, {640, 360});
    EXPECT_EQ(oldClicks, 1);

    auto op = SceneManager::LoadSceneAsync("sea");
    while (!op->isDone) world.Advance(1);
    EXPECT_EQ(world.scene().name(), "sea");
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->gameObject().scene(), &world.scene());
    // Fire sits exactly where Go was. A leftover menu or a second EventSystem would show up as a
    // wrong count on one of the two counters.
    Tap(world, {640, 360}, {640, 360});
    EXPECT_EQ(newClicks, 1);   // exactly once: one system routes the pointer
    EXPECT_EQ(oldClicks, 1);
}

}  // namespace
}  // namespace gw
