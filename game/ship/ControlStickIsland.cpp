/*
 * Extends the stick with a wheel that has resting places to the left and right and can jump to the
 * finger. A press moves the wheel first, then runs the base handling and shows objs_controlled; a
 * release runs the base handling, hides them and parks the wheel on the side where it was let go.
 * Anchors and wheel are compared by local position, so they need a common parent frame.
 */
#include "game/ship/ControlStickIsland.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {

void ControlStickIsland::Start() {
    if (!inited) ResetState();
    PlaceWheel(leftPos.get());
}

void ControlStickIsland::PlaceWheel(GameObject* anchor) {
    RectTransform* w = wheel_obj.get();
    if (w && anchor) MoveLocal(w, anchor->transform().localPosition());
}

void ControlStickIsland::ShowControlled(bool show) {
    for (auto& o : objs_controlled)
        if (GameObject* g = o.get()) g->SetActive(show);
}

void ControlStickIsland::OnPointerDown(PointerEventData& e) {
    RectTransform* w = wheel_obj.get();
    RectTransform* own = GetComponent<RectTransform>();
    if (centerControlOnPointerDown && w && own && leftPos && rightPos && leftPosTop) {
        Vector2 p(0.0f);
        if (RectTransform::ScreenPointToLocalPointInRectangle(*own, e.position, nullptr, p)) {
            Vector3 l = leftPos->transform().localPosition();
            Vector3 r = rightPos->transform().localPosition();
            Vector3 top = leftPosTop->transform().localPosition();
            // Keeps the wheel inside the box spanned by the anchors; min and max let them stand in
            // either order. The move comes before the base call, which then measures the touch.
            float x = Mathf::Clamp(p.x, std::min(l.x, r.x), std::max(l.x, r.x));
            float y = Mathf::Clamp(p.y, std::min(l.y, top.y), std::max(l.y, top.y));
            MoveLocal(w, Vector3(x, y, LocalOf(w).z));
        }
    }
    ControlStick::OnPointerDown(e);
    ShowControlled(true);
}

void ControlStickIsland::OnPointerUp(PointerEventData& e) {
    // The side is chosen from where the wheel was let go, before the base puts it back.
    RectTransform* w = wheel_obj.get();
    float x = w ? LocalOf(w).x : 0.0f;
    ControlStick::OnPointerUp(e);
    Release(x);
}

void ControlStickIsland::Release(float wheelX) {
    ShowControlled(false);
    GameObject* centre = centerPos.get();
    // A wheel exactly on the centre line, or a missing centre anchor, counts as left.
    bool left = !centre || wheelX <= centre->transform().localPosition().x;
    PlaceWheel(left ? leftPos.get() : rightPos.get());
}

void ControlStickIsland::ResetState() {
    ControlStick::ResetState();
    ShowControlled(false);
}

void ControlStickIsland::OnEnable() {
    if (inited && inputInfo.active) {
        RectTransform* w = wheel_obj.get();
        Release(w ? LocalOf(w).x : 0.0f);
    }
}

void ControlStickIsland::OnDisable() {
    ControlStick::OnDisable();
    ResetState();
}

}  // namespace gw
