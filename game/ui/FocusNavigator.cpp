/*
 * Lets keys and pad work the buttons of the top popup window. Update finds that window, lists its
 * usable buttons in reading order, repairs the focus if it no longer fits, and then applies
 * direction steps, the tab action and the press, in that order. LateUpdate then puts the ring on
 * the focused button or hides it. The focus, its window and the ring are per-run state shared by
 * all navigators, and only the first Update of a frame acts. WindowTabs remembers which tab was
 * clicked last and clicks the next usable one on request.
 */
#include "game/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/Controls.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {
struct FocusState {
    Ref<Button> focused;
    Ref<PopupWindow> window;      // the top window the focus belongs to
    Ref<Image> ring;
    int64_t handledFrame = -1;    // one navigator acts per frame
};
FocusState& FocusSt() { return RunState<FocusState>(); }

const Color kRingColour{1.0f, 0.86f, 0.25f, 1.0f};   // gold, with a dark edge round it for light buttons
constexpr float kRingOut = 6.0f;                      // canvas units outside the button

// The last window in the open list counts as the top one.
PopupWindow* TopWindow() {
    auto open = PopupWindow::OpenWindows();
    return open.empty() ? nullptr : open.back();
}

// Accepts null, so callers can pass a reference's content straight in.
bool Usable(const Button* b) { return b && b->gameObject().activeInHierarchy() && b->IsInteractable(); }

// A button's centre in its window's own frame: a window still growing in (or shrinking)
// keeps its buttons' order and directions.
Vector2 Centre(const Button& b) {
    const RectTransform* rt = b.GetComponent<RectTransform>();
    if (!rt) return Vector2(0.0f);
    const Vector2 c = rt->ScreenRect().center();
    const PopupWindow* w = b.gameObject().GetComponentInParent<PopupWindow>();
    const RectTransform* box = w ? w->window.get() : nullptr;
    // Without a window box the centre stays in screen coordinates.
    if (!box) return c;
    return Vector2(box->transform().InverseTransformPoint(Vector3(c.x, c.y, 0.0f)));
}

// The cross is known by its object's name alone; under another name it would be sorted among the
// other buttons.
bool IsClose(const Button& b) { return b.gameObject().name == "Close"; }

// Moves a scrolled list so the button shows inside its viewport.
void ScrollIntoView(Button& b) {
    ScrollRect* scroll = b.GetComponentInParent<ScrollRect>();
    const RectTransform* item = b.GetComponent<RectTransform>();
    if (!scroll || !item || !scroll->content) return;
    const RectTransform* view = scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<RectTransform>();
    if (!view) return;
    const Rect v = view->ScreenRect(), c = scroll->content->ScreenRect(), i = item->ScreenRect();
    // Works out the scroll position for one axis and returns false when nothing needs to move: the
    // content hardly exceeds the view, or the item is already inside.
    auto axis = [](float vLo, float vSize, float cLo, float cSize, float iLo, float iSize, float& out) {
        const float range = cSize - vSize;
        if (range <= 0.5f) return false;
        float shift = 0.0f;
        // The low edge is tested first, so for an item that sticks out on both sides it is the one
        // brought into view.
        if (iLo < vLo) shift = iLo - vLo;
        else if (iLo + iSize > vLo + vSize) shift = iLo + iSize - (vLo + vSize);
        if (shift == 0.0f) return false;
        // With a view from 0 to 100, content from 0 to 300 and an item from 120 to 150, shift is
        // 50 and the range 200, so the position becomes 0.25 and the item ends at the view's edge.
        out = std::clamp((vLo - cLo + shift) / range, 0.0f, 1.0f);
        return true;
    };
    float n = 0.0f;
    if (scroll->horizontal && axis(v.x, v.width, c.x, c.width, i.x, i.width, n)) scroll->SetHorizontalNormalizedPosition(n);
    if (scroll->vertical && axis(v.y, v.height, c.y, c.height, i.y, i.height, n)) scroll->SetVerticalNormalizedPosition(n);
    // Stops any movement left from a drag, which would carry the button away again.
    scroll->StopMovement();
}

Button* Nearest(const std::vector<Button*>& order, const Button& from, Vector2 dir) {
    const Vector2 c = Centre(from);
    // The nearest button inside a quarter turn round the direction; only when there is none,
    // the best one anywhere ahead (a button off to the side counts as farther).
    Button* best = nullptr;
    bool bestInCone = false;
    float bestScore = 0.0f;
    for (Button* b : order) {
        if (b == &from) continue;
        const Vector2 d = Centre(*b) - c;
        // With dir of length 1, along is the distance ahead and across the distance to the side.
        const float along = d.x * dir.x + d.y * dir.y;
        // Drops buttons behind or level with the starting one.
        if (along <= 1.0f) continue;
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        const bool inCone = across <= along;
        // Distance to the side is charged extra. Going up, a button 100 ahead and 30 aside scores
        // 104.4 + 30 = 134.4 and loses to one 130 straight ahead, which scores 130.
        const float score = inCone ? std::hypot(along, across) + across : along + 2.0f * across;
        // A button inside the cone beats one outside whatever their scores; on equal scores the
        // earlier one in the order stays.
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = b;
            bestInCone = inCone;
            bestScore = score;
        }
    }
    return best;
}

void PlaceRing(Button* b) {
    FocusState& s = FocusSt();
    if (!b) {
        if (Image* r = s.ring.get()) r->gameObject().SetActive(false);
        return;
    }
    Image* ring = s.ring.get();
    if (!ring) {
        ring = UiFactory::Panel(&b->transform(), "FocusRing", UiAnchors::Stretch(), {0, 0}, kRingColour,
                                ProceduralSprites::RoundedOutline(14, 5));
        // The ring lies over the button and would otherwise catch the pointer itself.
        ring->raycastTarget = false;
        s.ring = ring;
    }
    // LateUpdate calls this every frame, so the ring is moved only when the button has changed.
    if (ring->transform().parent() != &b->transform()) {
        ring->transform().SetParent(&b->transform(), false);
        ring->transform().SetAsLastSibling();   // over the button's own picture and label
        if (auto* rt = ring->GetComponent<RectTransform>()) rt->Stretch(-kRingOut, -kRingOut, -kRingOut, -kRingOut);
    }
    if (!ring->gameObject().activeSelf()) ring->gameObject().SetActive(true);
}
}  // namespace

// Lists the usable buttons that belong to this window itself; those of another popup nested inside
// it are left out.
std::vector<Button*> FocusNavigator::FocusOrder(PopupWindow& window) {
    std::vector<Button*> out;
    for (Button* b : window.gameObject().GetComponentsInChildren<Button>())
        if (Usable(b) && b->gameObject().GetComponentInParent<PopupWindow>() == &window) out.push_back(b);
    // Reading order: rows from the top (a row is within a third of a button's height), each
    // from the left; the cross last.
    std::vector<std::pair<Vector2, Button*>> placed;
    for (Button* b : out) placed.emplace_back(Centre(*b), b);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const bool ca = IsClose(*a.second), cb = IsClose(*b.second);
        // Exactly one of the two is the cross here: a goes first when b is the cross.
        if (ca != cb) return cb;
        // Greater y is higher up. Centres at 300 and 292 share a row, so x decides; 300 and 280
        // are separate rows.
        if (std::abs(a.first.y - b.first.y) > 12.0f) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    out.clear();
    for (auto& [p, b] : placed) out.push_back(b);
    return out;
}

// Returns null when nothing lies that way or the action is no direction; Update then leaves the
// focus where it is.
Button* FocusNavigator::Neighbour(const std::vector<Button*>& order, const Button& from, GameAction direction) {
    switch (direction) {
        case GameAction::FocusUp: return Nearest(order, from, {0, 1});
        case GameAction::FocusDown: return Nearest(order, from, {0, -1});
        case GameAction::FocusLeft: return Nearest(order, from, {-1, 0});
        case GameAction::FocusRight: return Nearest(order, from, {1, 0});
        default: return nullptr;
    }
}

// The stored button may have been hidden or disabled since it was focused, so it is tested on each
// request.
Button* FocusNavigator::Focused() {
    Button* b = FocusSt().focused.get();
    return Usable(b) ? b : nullptr;
}

std::string FocusNavigator::FocusedPath() {
    Button* b = Focused();
    if (!b) return {};
    std::string path;
    // Climbs from the button to the root and puts each name in front, which gives a path such as
    // "Root/Window/Play".
    for (const Transform* t = &b->transform(); t; t = t->parent())
        path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
}

GameObject* FocusNavigator::Ring() {
    Image* r = FocusSt().ring.get();
    return r && r->gameObject().activeInHierarchy() ? &r->gameObject() : nullptr;
}

// Null clears the focus. The scrolling comes before the ring is placed, and a button that cannot
// be used gets no ring.
void FocusNavigator::Focus(Button* b) {
    FocusState& s = FocusSt();
    s.focused = b;
    if (b) ScrollIntoView(*b);
    PlaceRing(Usable(b) ? b : nullptr);
}

void FocusNavigator::Update() {
    FocusState& s = FocusSt();
    if (s.handledFrame == Time::frameCount()) return;
    s.handledFrame = Time::frameCount();
    PopupWindow* top = TopWindow();
    // Set before the early return, so it is brought up to date with or without an open window.
    Device::SetScreenSleep(top != nullptr || Time::timeScale() == 0.0f);
    if (!top) {
        if (s.focused || s.window) Focus(nullptr);
        s.window = nullptr;
        return;
    }
    std::vector<Button*> order = FocusOrder(*top);
    Button* f = Focused();
    // The focus is kept only if the window is the same and the button is still usable and in its
    // list.
    if (s.window.get() != top || !f || std::find(order.begin(), order.end(), f) == order.end()) {
        // A window just opened (or its focused button went away): its first button.
        s.window = top;
        f = order.empty() ? nullptr : order.front();
        Focus(f);
    }
    if (!f) return;
    for (GameAction dir : {GameAction::FocusUp, GameAction::FocusDown, GameAction::FocusLeft, GameAction::FocusRight}) {
        if (!Controls::FocusStep(dir)) continue;
        // f moves with each step, so up and right in one frame go on from each other.
        if (Button* n = Neighbour(order, *f, dir)) Focus(f = n);
    }
    if (Controls::Pressed(GameAction::NextTab)) {
        if (WindowTabs* tabs = top->GetComponentInChildren<WindowTabs>()) {
            tabs->Next();
        } else {
            // A window without tabs uses the action to walk the reading order, from the last
            // button back to the first.
            auto it = std::find(order.begin(), order.end(), f);
            Focus(f = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1));
        }
    }
    // Comes after the direction steps, so a step and a press in the same frame click the newly
    // focused button. The click may change the window, and nothing after it uses order or f.
    if (Controls::Pressed(GameAction::Press)) f->Click();
}

void FocusNavigator::LateUpdate() {
    // The focused button may have gone (a row rebuilt, a tab switched): the ring goes with it.
    Button* f = Focused();
    if (f && FocusSt().window && FocusSt().window.get() == TopWindow()) PlaceRing(f);
    else PlaceRing(nullptr);
}

void FocusNavigator::OnDisable() {
    // The ring is kept in the run's state, which cannot be asked for when no run is current.
    if (!RunContext::HasCurrent()) return;
    PlaceRing(nullptr);
}

void WindowTabs::OnEnable() {
    // One token for each tab at the same index; empty entries keep 0.
    tokens_.assign(tabs.size(), 0);
    // Listening to the buttons keeps current right for pointer clicks as well as for Next.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (Button* b = tabs[i].get()) tokens_[i] = b->onClick.Subscribe([this, i] { current = static_cast<int>(i); });
}

void WindowTabs::OnDisable() {
    // Both sizes are checked because tabs is public and may have changed length since OnEnable.
    for (size_t i = 0; i < tabs.size() && i < tokens_.size(); ++i)
        if (Button* b = tabs[i].get()) b->onClick.Unsubscribe(tokens_[i]);
    tokens_.clear();
}

void WindowTabs::Next() {
    if (tabs.empty()) return;
    // Starts after the current tab and tries that tab itself last: with three tabs and current 2
    // the order is 0, 1, 2. A negative current counts as 0. If no tab is usable, nothing happens.
    for (size_t step = 1; step <= tabs.size(); ++step) {
        Button* b = tabs[(static_cast<size_t>(std::max(0, current)) + step) % tabs.size()].get();
        if (Usable(b)) {
            // The handler from OnEnable updates current, so it is not set here.
            b->Click();
            FocusNavigator::Focus(b);
            return;
        }
    }
}

}  // namespace gw
