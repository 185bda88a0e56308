#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace gw {
namespace {
// The scene's event system. Per scene, so that a scene built in the background gets its
// own and takes over when it becomes the active one.
struct EventSystemSlot : SceneSystem {
    Ref<EventSystem> system;
};

// The nearest object from go upwards with a live component implementing H; may be null.
template <typename H>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return &t->gameObject();
    }
    return nullptr;
}

// Call fn on every live handler of type H on the object. Returns whether one was called.
template <typename H, typename F>
bool Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (r && r->isActiveAndEnabled()) fn(*dynamic_cast<H*>(r.get()));
    return !targets.empty();
}
}  // namespace

void EventSystem::OnEnable() {
    auto& slot = scene().System<EventSystemSlot>();
    if (!slot.system || !slot.system->isActiveAndEnabled()) slot.system = this;
    token_ = Input::onDispatch().Subscribe([this] { Process(); });
}

void EventSystem::OnDisable() {
    Input::onDispatch().Unsubscribe(token_);
    token_ = 0;
    pointers_.clear();
    if (auto* slot = scene().FindSystem<EventSystemSlot>(); slot && slot->system.get() == this) slot->system = nullptr;
}

EventSystem* EventSystem::current() {
    if (!RunContext::HasCurrent()) return nullptr;
    auto* slot = SceneManager::GetActiveScene().FindSystem<EventSystemSlot>();
    return slot && slot->system && slot->system->isActiveAndEnabled() ? slot->system.get() : nullptr;
}

EventSystem& EventSystem::EnsureExists() {
    // The scene new objects go to: the one being built in the background, else the active one.
    auto& slot = SceneManager::TargetScene().System<EventSystemSlot>();
    if (slot.system) return *slot.system;
    EventSystem* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    slot.system = es;   // also while the scene is still being built and the system not yet enabled
    return *es;
}

GameObject* EventSystem::RaycastAll(Vector2 p) {
    std::vector<Canvas*> canvases = Canvas::SceneCanvases(SceneManager::GetActiveScene());
    // The persistent scene's canvases (the screen transition) cover the active scene's.
    if (Scene* keep = SceneManager::PersistentSceneIfAny())
        for (Canvas* c : Canvas::SceneCanvases(*keep)) canvases.push_back(c);
    // Top first: higher sorting order, and of equal orders the later one.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->UpdateLayout();
        if (GameObject* hit = (*it)->Raycast(p)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int finger) {
    if (!RunContext::HasCurrent()) return false;
    if (EventSystem* es = current())
        if (auto* d = es->pointer(finger); d && d->pointerCurrentRaycast) return true;
    return RaycastAll(Input::PointerPosition(finger)) != nullptr;
}

const PointerEventData* EventSystem::pointer(int finger) const {
    auto it = pointers_.find(finger);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (current() != this) return;   // only the active scene's system routes pointers
    // The event list may be replaced by a handler queueing input; walk a copy.
    std::vector<PointerEvent> events = Input::PointerEvents();
    Ref<EventSystem> self = this;   // a handler may destroy this system outright
    for (const PointerEvent& e : events) {
        if (!self || !isActiveAndEnabled()) return;
        switch (e.type) {
            case PointerEvent::Type::Down: Down(e.finger, e.position); break;
            case PointerEvent::Type::Move: Move(e.finger, e.position); break;
            case PointerEvent::Type::Up: Up(e.finger, e.position); break;
        }
    }
    // The wheel goes to the nearest scroll handler under the mouse (a list, the world map).
    if (const float steps = Input::WheelSteps(); steps != 0.0f && self && isActiveAndEnabled()) {
        const Vector2 at = Input::WheelPosition();
        if (GameObject* h = FindHandler<IScrollHandler>(RaycastAll(at)))
            Execute<IScrollHandler>(h, [&](IScrollHandler& s) { s.OnScroll(steps, at); });
    }
    if (self && isActiveAndEnabled()) PressAgainWhereTheTargetWent();
}

// A finger held down on something that has gone since (most often a window's dimmer, a
// window that was closing when the finger went down) would otherwise hold nothing until it
// is lifted. It goes down again, unseen by the gone target, on what lies under it now: the
// stick pressed while the daily reward closes steers once the window is gone.
void EventSystem::PressAgainWhereTheTargetWent() {
    auto gone = [](const Ref<GameObject>& g) { return !g || !g->activeInHierarchy(); };
    std::vector<std::pair<int, Vector2>> again;
    for (const auto& [finger, d] : pointers_)
        if (d.pressedOnTarget && gone(d.rawPointerPress) && gone(d.pointerPress) && gone(d.pointerDrag))
            again.emplace_back(finger, d.position);
    Ref<EventSystem> self = this;
    for (const auto& [finger, pos] : again) {
        if (!self || !isActiveAndEnabled()) return;
        pointers_.erase(finger);
        Down(finger, pos);
    }
}

void EventSystem::Down(int finger, Vector2 pos) {
    if (pointers_.count(finger)) Up(finger, pos);  // a lost release: finish the old press first
    // Handlers work on a local copy: one may disable this system, which forgets every finger.
    Ref<EventSystem> self = this;
    PointerEventData d;
    d.finger = finger;
    d.position = d.pressPosition = pos;
    GameObject* hit = RaycastAll(pos);
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;
    d.pressedOnTarget = hit != nullptr;
    d.eligibleForClick = true;
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    if (self && isActiveAndEnabled()) pointers_[finger] = d;
}

void EventSystem::Move(int finger, Vector2 pos) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;  // no hover events: only pressed fingers matter
    Ref<EventSystem> self = this;
    PointerEventData d = it->second;
    d.delta = pos - d.position;
    d.position = pos;
    if (d.delta == Vector2(0.0f)) return;
    d.pointerCurrentRaycast = RaycastAll(pos);
    if (d.pointerDrag && !d.dragging &&
        (!d.useDragThreshold || glm::length(pos - d.pressPosition) >= pixelDragThreshold)) {
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
            GameObject* press = d.pointerPress.get();
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
            d.eligibleForClick = false;
        }
    }
    if (d.dragging && d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    if (!self) return;
    if (auto again = pointers_.find(finger); again != pointers_.end()) again->second = d;
}

void EventSystem::Up(int finger, Vector2 pos) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    Ref<EventSystem> self = this;
    if (pos != it->second.position) Move(finger, pos);
    if (!self) return;
    it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    PointerEventData d = it->second;
    pointers_.erase(it);
    d.position = pos;
    GameObject* under = RaycastAll(pos);
    d.pointerCurrentRaycast = under;
    GameObject* press = d.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(under);
    if (d.pointerPress && d.eligibleForClick && clickTarget == d.pointerPress.get())
        Execute<IPointerClickHandler>(d.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

}  // namespace gw
