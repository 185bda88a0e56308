#pragma once
// Pointer events of the interface: the data the event system hands to a handler, and the
// handler interfaces a component implements to receive them. A handler is found on the
// object under the pointer or on the nearest of its ancestors that implements it.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

struct PointerEventData {
    int finger = 0;                   // 0 is the mouse; touch fingers are 1 and up
    Vector2 position{0.0f};           // screen pixels, bottom-left origin
    Vector2 delta{0.0f};              // movement since the previous event of this finger
    Vector2 pressPosition{0.0f};      // where the finger went down
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer now; may be null
    Ref<GameObject> rawPointerPress;  // the raycast target the finger went down on; may be null
    Ref<GameObject> pointerPress;     // the object that received the pointer down (or the click); may be null
    Ref<GameObject> pointerDrag;      // the object that receives drags; may be null
    bool dragging = false;            // the drag threshold was passed
    bool eligibleForClick = false;    // the release will click pointerPress if it is still under the finger
    bool used = false;                // a handler may mark the event used
    bool useDragThreshold = true;     // a pointer-down or potential-drag handler may clear it to drag at once (a stick)
    bool pressedOnTarget = false;     // rawPointerPress was set at the press (so a null one now means it has gone)
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;     // a finger went down on the element
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;       // the finger that went down on it was lifted
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;    // down and up on the same element, without a drag away
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float steps, Vector2 screenPoint) = 0;   // the mouse wheel over the element (+ away from the player)
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;  // a finger went down; a drag may follow
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;       // the finger moved past the drag threshold
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;            // the finger moved while dragging
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;         // the dragging finger was lifted
};

}  // namespace gw
