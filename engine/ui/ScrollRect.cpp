/*
 * Scrolls by writing the content's anchoredPosition, whether the move comes from a drag, the
 * wheel, code or leftover velocity. Bounds measures view and content in one space, CalculateOffset
 * turns a planned move into the correction it needs, and SetContentPosition applies the result and
 * raises the event. OnDrag does nothing until OnBeginDrag has recorded its start points.
 * LateUpdate samples velocity during a drag and spends it after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
// How far an over-stretched rubber band is allowed to follow the finger.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly and stays below viewSize: 100 units of over-stretch in a
    // 400 unit view give about 48.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::view() {
    if (viewport) return viewport.get();
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::Bounds(Rect& viewBounds, Rect& contentBounds) {
    RectTransform* v = view();
    viewBounds = v ? v->rect() : Rect{};
    if (!content) {
        contentBounds = viewBounds;
        return;
    }
    // rect() comes first because it runs the layout that writes the local position read next.
    Rect cr = content->rect();
    Vector2 pos(content->transform().localPosition());
    Vector2 scale(content->transform().localScale());
    Vector2 lo = pos + cr.min() * scale, size = cr.size() * scale;
    // Content smaller than the view behaves as if it filled the view around its pivot.
    for (int i = 0; i < 2; ++i) {
        // A 200 unit column in a 300 unit view with pivot.y 1 has an excess of 100: its low edge
        // drops by 100 and its top stays put.
        float excess = viewBounds.size()[i] - size[i];
        if (excess > 0) {
            lo[i] -= excess * content->pivot[i];
            size[i] = viewBounds.size()[i];
        }
    }
    contentBounds = {lo.x, lo.y, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect vb, cb;
    Bounds(vb, cb);
    // The move is tested before it is made. With the view from 0 to 300 and content from -50 to
    // 550, a delta of 80 puts the low edge at 30, so the offset is -30.
    Vector2 lo = cb.min() + delta, hi = cb.max() + delta;
    for (int i = 0; i < 2; ++i) {
        if (i == 0 && !horizontal) continue;
        if (i == 1 && !vertical) continue;
        if (lo[i] > vb.min()[i]) offset[i] = vb.min()[i] - lo[i];
        else if (hi[i] < vb.max()[i]) offset[i] = vb.max()[i] - hi[i];
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    // An unchanged position raises no event.
    if (p != content->anchoredPosition) {
        content->anchoredPosition = p;
        content->EnsureLayout();
        onValueChanged.Raise(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() {
    Rect vb, cb;
    Bounds(vb, cb);
    Vector2 out{0.0f};
    for (int i = 0; i < 2; ++i) {
        float room = cb.size()[i] - vb.size()[i];
        // Bounds widens small content to the view, so there is no room to divide by; the answer is
        // then 0 or 1 by which way the content is displaced.
        if (room <= 0.0f) out[i] = vb.min()[i] > cb.min()[i] ? 1.0f : 0.0f;
        else out[i] = (vb.min()[i] - cb.min()[i]) / room;
    }
    return out;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    if (!content) return;
    Rect vb, cb;
    Bounds(vb, cb);
    float room = cb.size()[axis] - vb.size()[axis];
    // Inverse of normalizedPosition: view 0 to 300, content 900 high and value 1 give room 600 and
    // a low edge at -600, so the top edges meet at 300. Velocity is left alone, so a glide in
    // progress carries on.
    float wantedMin = vb.min()[axis] - value * room;
    float shift = wantedMin - cb.min()[axis];
    Vector2 p = content->anchoredPosition;
    p[axis] += shift;
    bool h = horizontal, v = vertical;
    horizontal = vertical = true;  // setting a position by code works on either axis
    SetContentPosition(p);
    horizontal = h;
    vertical = v;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // The axes move one after the other, so listeners can be called twice.
    SetAxisNormalized(0, p.x);
    SetAxisNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetAxisNormalized(1, v); }

// Pressing catches a gliding list, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) { velocity = {0.0f, 0.0f}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || !isActiveAndEnabled()) return;
    // Measured from where the finger went down, so the content stays under the finger
    // (the movement before the drag threshold is not lost).
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view(), e.pressPosition, nullptr, local)) return;
    pointerStartLocal_ = local;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view(), e.position, nullptr, local)) return;
    // Computed from the start of the drag rather than added up per event, so the rubber band's
    // damping does not accumulate.
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The offset has already put the content at the edge; subtracting the damped stretch lets it
    // out again. Pulled 100 too far in a 400 unit view, it rests about 48 past the edge.
    if (movementType == MovementType::Elastic) {
        Rect vb, cb;
        Bounds(vb, cb);
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0.0f) position[i] -= RubberDelta(offset[i], vb.size()[i]);
    }
    SetContentPosition(position);
}

// Velocity is kept, for LateUpdate to continue from.
void ScrollRect::OnEndDrag(PointerEventData& /*e*/) { dragging_ = false; }

void ScrollRect::OnScroll(float steps, Vector2 /*screenPoint*/) {
    if (!content || dragging_) return;
    // Away from the player shows what lies above (or, for a row, to the left), as desktop lists do.
    Vector2 delta{0.0f};
    // Vertical wins when both axes are enabled.
    if (vertical) delta.y = -steps * scrollSensitivity;
    else if (horizontal) delta.x = steps * scrollSensitivity;
    else return;
    Vector2 position = content->anchoredPosition + delta;
    position += CalculateOffset(position - content->anchoredPosition);   // no rubber band for the wheel: inside the bounds
    // Otherwise an earlier glide would carry on from the new place.
    StopMovement();
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {0.0f, 0.0f};
    // Keeps the first velocity sample after enabling from spanning the time spent disabled.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // The velocity sample below divides by dt.
    if (dt <= 0.0f) return;
    Vector2 offset = CalculateOffset({0.0f, 0.0f});
    Vector2 pos = content->anchoredPosition;
    if (!dragging_ && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
                float speed = velocity[i];
                // The target is the edge itself, since offset is the distance back to it; speed is
                // updated by the call and carried to the next frame.
                pos[i] = Mathf::SmoothDamp(pos[i], pos[i] + offset[i], speed, elasticity, 1e9f, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity[i] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // is about 135 after one second.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1.0f) velocity[i] = 0.0f;
                pos[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(pos - content->anchoredPosition);
            // An axis that hits its bound loses its speed, so it does not keep pushing against the
            // edge.
            pos += o;
            for (int i = 0; i < 2; ++i)
                if (o[i] != 0.0f) velocity[i] = 0.0f;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        Vector2 now = content->anchoredPosition;
        if (hasPrev_) {
            Vector2 v = (now - prevPosition_) / dt;
            // Blends towards the newest sample, by a sixth at 60 frames per second and fully from
            // 0.1 s up. Holding the finger still before release therefore drains the speed.
            velocity = glm::mix(velocity, v, std::min(1.0f, dt * 10.0f));
        }
    }
    // Recorded outside drags too, so a drag's first sample has a recent position to compare with.
    prevPosition_ = content->anchoredPosition;
    hasPrev_ = true;
}

}  // namespace gw
