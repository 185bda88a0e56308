#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gw {
namespace {
// The first component of `go` with this role: what GetComponent<T> finds, without a dynamic
// cast per component (only the class itself sets its role). Laying out walks up to the
// canvas and asks this twice per level, for each of the scene's hundreds of elements.
template <typename T>
T* FirstOfRole(const GameObject& go, Component::UiRole role) {
    for (const auto& c : go.components())
        if (c->uiRole() == role) return static_cast<T*>(c.get());
    return nullptr;
}
}  // namespace

Rect Rect::Intersect(const Rect& o) const {
    Vector2 lo = glm::max(min(), o.min());
    Vector2 hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
}

void RectTransform::LayoutIn(const Rect& parentRect) {
    Vector2 ps = parentRect.size();
    Vector2 amin = parentRect.min() + anchorMin * ps;
    Vector2 amax = parentRect.min() + anchorMax * ps;
    Vector2 size = (amax - amin) + sizeDelta;
    Vector2 anchorRef = amin + (amax - amin) * pivot;

    Transform& t = transform();
    Vector3 lp = t.localPosition();
    // Someone moved the element through its Transform since the last layout: keep that place.
    if (hasWritten_ && (lp.x != written_.x || lp.y != written_.y)) anchoredPosition = Vector2(lp.x, lp.y) - anchorRef_;

    Vector2 pos = anchorRef + anchoredPosition;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (lp.x != pos.x || lp.y != pos.y) t.SetLocalPosition({pos.x, pos.y, lp.z});
    written_ = {pos.x, pos.y, lp.z};
    hasWritten_ = true;
    anchorRef_ = anchorRef;
}

void RectTransform::Awake() { EnsureLayout(); }

void RectTransform::LayoutAsRoot(Vector2 size) {
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    sizeDelta = size;
    hasWritten_ = false;
}

void RectTransform::EnsureLayout() const {
    auto* self = const_cast<RectTransform*>(this);
    if (Canvas* c = FirstOfRole<Canvas>(gameObject(), UiRole::Canvas); c && c->isRootCanvas()) {
        c->LayoutRoot();
        return;
    }
    Transform* p = transform().parent();
    RectTransform* prt = p ? FirstOfRole<RectTransform>(p->gameObject(), UiRole::RectTransform) : nullptr;
    if (prt) {
        prt->EnsureLayout();
        self->LayoutIn(prt->rect_);
    } else {
        // A loose element outside any canvas: laid out in a screen-sized parent.
        self->LayoutIn(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    }
}

Rect RectTransform::rect() const {
    EnsureLayout();
    return rect_;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    EnsureLayout();
    const Matrix4& m = transform().localToWorldMatrix();
    const Rect& r = rect_;
    Vector2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(c[i].x, c[i].y, 0.0f, 1.0f));
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, Vector2(c[i]));
        hi = glm::max(hi, Vector2(c[i]));
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Transform* p = transform().parent();
    RectTransform* prt = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
    float parentSize = prt ? prt->rect().size()[i] : 0.0f;
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits at pivot * size from the inset bottom-left corner.
    anchoredPosition = {left - pivot.x * (left + right), bottom - pivot.y * (bottom + top)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* /*cam*/, Vector2& localPoint) {
    rect.EnsureLayout();
    const Matrix4& m = rect.transform().localToWorldMatrix();
    Vector3 origin = Vector3(m[3]);
    Vector3 normal = glm::normalize(Vector3(m * Vector4(0, 0, 1, 0)));
    // An overlay canvas is seen straight along +z: the ray through the screen point.
    Vector3 ro(screenPoint.x, screenPoint.y, -1e4f);
    Vector3 rd(0, 0, 1);
    float denom = glm::dot(rd, normal);
    if (std::abs(denom) < 1e-6f) return false;
    float t = glm::dot(origin - ro, normal) / denom;
    Vector3 hit = ro + rd * t;
    Vector4 local = glm::inverse(m) * Vector4(hit, 1.0f);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect.rect_.Contains(local);
}

}  // namespace gw
