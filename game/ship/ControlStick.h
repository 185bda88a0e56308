#pragma once
// ControlStick: the on-screen steering stick. A touch on its area sets the helm record
// (`inputInfo`): the direction of the touch from the stick's centre gives the heading,
// its distance (up to control_width) how hard to push. The keyboard and a gamepad
// write the same record while no finger holds the stick.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ship/ControlsInfo.h"

namespace gw {

class RectTransform;

// Interface elements are moved through their Transform only after their first layout, or
// the layout would put them back; these lay out first.
void MoveLocal(RectTransform* rt, const Vector3& localPos);
Vector3 LocalOf(RectTransform* rt);

class ControlStick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    enum class OperatingMode { FOLLOW_FINGER = 0, SNAP_EDGE = 1 };
    enum class IdleMode { CENTER = 0, EDGE = 1, STAY = 2 };

    // --- editor fields ---
    float control_width = 46.0f;              // radius in the control's local units
    Ref<RectTransform> rect_transform;        // where touches are measured; null: this object's
    Ref<RectTransform> knob;                  // the movable knob, may be null
    Ref<RectTransform> wheel_obj;             // the whole stick graphic, may be null
    bool moveControlOnEdge = false;           // follow a finger beyond the edge
    float angle_offset = 0.0f;                // added to the output angle
    Vector2 localKnobPosMultiplier{1.0f, 1.0f};
    OperatingMode operating_mode = OperatingMode::FOLLOW_FINGER;
    IdleMode idle_mode = IdleMode::CENTER;

    ControlsInfo inputInfo;                   // the helm record this stick writes
    bool inited = false;
    Vector3 startPos{0.0f};                   // the wheel's local position at creation

    Event<ControlsInfo&> onControlBegin, onControlEnd, onControlDrag;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    virtual void ResetState();
    virtual void UpdateAngle(Vector2 screenPos, OperatingMode mode);
    void UpdateInputAngle(float a);           // angle from a direction a (degrees, 0 = right, 90 = up)
    void SetAngleOffset(float offset);        // a new angle_offset, applied at once to a held stick
    float direction() const { return direction_; }   // the last direction a of the stick, degrees
    void SetKnobPos(const Vector3& local);    // scaled by localKnobPosMultiplier
    void DisableWheel();                      // hide the wheel

    bool heldByPointer() const { return pointerHeld_; }

protected:
    RectTransform* measureRect() const;
    void StepKeyboard();
    bool pointerHeld_ = false;
    bool keyboardHeld_ = false;
    float direction_ = 90.0f;                 // the a of the last UpdateInputAngle
};

}  // namespace gw
