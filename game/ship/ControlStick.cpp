/*
 * Turns touches and steering keys into one helm record, inputInfo, and moves the knob to match.
 * Pointer events go through UpdateAngle, which measures the touch in the stick's rectangle; keys
 * are polled by StepKeyboard from Update. Both end in UpdateInputAngle and raise the begin, drag
 * and end events with the record. pointerHeld_ and keyboardHeld_ tell who holds the stick, and a
 * finger takes precedence.
 */
#include "game/ship/ControlStick.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {
namespace {
constexpr float kRadToDeg = 57.29578f;
Vector3 Polar(float degrees, float length) {
    float r = degrees * Mathf::Deg2Rad;
    return Vector3(std::cos(r) * length, std::sin(r) * length, 0.0f);
}
}  // namespace

void MoveLocal(RectTransform* rt, const Vector3& p) {
    rt->EnsureLayout();
    rt->transform().SetLocalPosition(p);
}

Vector3 LocalOf(RectTransform* rt) {
    rt->EnsureLayout();
    return rt->transform().localPosition();
}

RectTransform* ControlStick::measureRect() const {
    if (RectTransform* r = rect_transform.get()) return r;
    return GetComponent<RectTransform>();
}

void ControlStick::Awake() {
    if (RectTransform* w = wheel_obj.get()) startPos = LocalOf(w);
}

void ControlStick::Start() {
    // A finger that came down in this first frame (input runs before Start) keeps its hold.
    if (!inited && !pointerHeld_) ResetState();
    inited = true;
}

void ControlStick::ResetState() {
    inputInfo.angle = 0.0f;
    inputInfo.active = false;
    SetKnobPos(Vector3(0.0f));
    inited = true;
}

void ControlStick::OnPointerDown(PointerEventData& e) {
    pointerHeld_ = true;
    // The finger takes over from the keys. Keys still down when it lifts count as a new hold and
    // raise onControlBegin again.
    keyboardHeld_ = false;
    inputInfo.active = true;
    UpdateAngle(e.position, operating_mode);
    onControlBegin.Raise(inputInfo);
}

void ControlStick::OnDrag(PointerEventData& e) {
    UpdateAngle(e.position, operating_mode);
    inputInfo.active = true;
    onControlDrag.Raise(inputInfo);
}

// idle_mode decides what the released stick still says. EDGE keeps the last direction at full
// push, CENTER sets the push to 0 but leaves the angle, and STAY changes neither; `active` is
// false in all three.
void ControlStick::OnPointerUp(PointerEventData& e) {
    pointerHeld_ = false;
    inputInfo.active = false;
    switch (idle_mode) {
        case IdleMode::EDGE:
            UpdateAngle(e.position, OperatingMode::SNAP_EDGE);
            inputInfo.dist = 1.0f;
            break;
        case IdleMode::CENTER:
            SetKnobPos(Vector3(0.0f));
            inputInfo.dist = 0.0f;
            break;
        case IdleMode::STAY: break;
    }
    if (RectTransform* w = wheel_obj.get()) MoveLocal(w, startPos);
    onControlEnd.Raise(inputInfo);
}

void ControlStick::OnDisable() {
    pointerHeld_ = keyboardHeld_ = false;
    inputInfo.active = false;
    inputInfo.dist = 0.0f;
    SetKnobPos(Vector3(0.0f));
}

void ControlStick::Update() {
    if (Time::timeScale() < 0.1f) {
        if (RectTransform* w = wheel_obj.get(); w && !w->gameObject().activeSelf()) w->gameObject().SetActive(true);
    }
    StepKeyboard();
}

void ControlStick::StepKeyboard() {
    if (pointerHeld_) return;
    Vector2 axis = Input::SteerAxis();
    // The length is capped at 1, so a diagonal axis of (1, 1), 1.41 long, pushes no harder than a
    // straight one.
    float m = std::min(1.0f, std::sqrt(axis.x * axis.x + axis.y * axis.y));
    if (m > 0.01f) {
        // Keys push the stick as a finger would: right is x, forward is up.
        float a = std::atan2(axis.y, axis.x) * kRadToDeg;
        bool began = !keyboardHeld_;
        keyboardHeld_ = true;
        inputInfo.active = true;
        inputInfo.dist = m;
        UpdateInputAngle(a);
        SetKnobPos(Polar(a, m * control_width));
        if (began) onControlBegin.Raise(inputInfo);
        else onControlDrag.Raise(inputInfo);
    } else if (keyboardHeld_) {
        keyboardHeld_ = false;
        inputInfo.active = false;
        inputInfo.dist = 0.0f;
        SetKnobPos(Vector3(0.0f));
        onControlEnd.Raise(inputInfo);
    }
}

void ControlStick::UpdateAngle(Vector2 screenPos, OperatingMode mode) {
    RectTransform* rt = measureRect();
    if (!rt) return;
    Vector2 p(0.0f);
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*rt, screenPos, nullptr, p)) return;
    float a = std::atan2(p.y, p.x) * kRadToDeg;
    if (mode == OperatingMode::SNAP_EDGE) {
        SetKnobPos(Polar(a, control_width));
    } else {
        float m = std::sqrt(p.x * p.x + p.y * p.y);
        float c = Mathf::Clamp(m, 0.0f, control_width);
        inputInfo.dist = control_width > 0.0f ? c / control_width : 0.0f;
        // The wheel follows by the part of the touch beyond the edge, with one unit of slack. With
        // control_width 46 and a touch at (60, 0), the knob stops at (46, 0), dist is 1 and the
        // wheel moves 14 to the right.
        if (moveControlOnEdge && m > control_width + 1.0f) {
            if (RectTransform* w = wheel_obj.get()) {
                Vector3 edge = Polar(a, c);
                MoveLocal(w, LocalOf(w) + Vector3(p.x, p.y, 0.0f) - edge);
            }
        }
        SetKnobPos(Polar(a, c));
    }
    UpdateInputAngle(a);
}

// Shifts the zero from right to up: a push straight up, a = 90, gives angle 0 plus the offset, and
// one to the right gives -90 plus the offset. The raw direction is kept so that SetAngleOffset can
// work the angle out again without a new touch.
void ControlStick::UpdateInputAngle(float a) {
    direction_ = a;
    inputInfo.angle = a - 90.0f + angle_offset;
}

void ControlStick::SetAngleOffset(float offset) {
    angle_offset = offset;
    // A finger (or key) held still keeps its direction on the screen while the view turns.
    if (pointerHeld_ || keyboardHeld_) inputInfo.angle = direction_ - 90.0f + angle_offset;
}

void ControlStick::SetKnobPos(const Vector3& local) {
    if (RectTransform* k = knob.get())
        MoveLocal(k, 
            Vector3(local.x * localKnobPosMultiplier.x, local.y * localKnobPosMultiplier.y, local.z));
}

void ControlStick::DisableWheel() {
    if (RectTransform* w = wheel_obj.get()) w->gameObject().SetActive(false);
}

}  // namespace gw
