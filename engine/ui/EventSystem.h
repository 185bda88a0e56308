#pragma once
// EventSystem: routes the frame's pointer events to the interface, one per scene.
//
// At the input step of the frame it reads Input::PointerEvents() and, per finger (the
// mouse is finger 0), sends pointer down to the topmost raycast target under the finger
// (canvases by sorting order, then drawing order: later siblings are on top), drags to the
// nearest drag handler once the finger moved past pixelDragThreshold, and pointer up and
// click on release. A drag that starts on another object than the pressed one (a list
// dragged from one of its buttons) releases the press, so the button does not click.
#include <map>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gw {

class EventSystem : public Component {
public:
    float pixelDragThreshold = 10.0f;   // screen pixels a finger moves before a drag begins

    void OnEnable() override;
    void OnDisable() override;

    static EventSystem* current();                         // the active scene's enabled event system, may be null
    static EventSystem& EnsureExists();                    // the event system of the scene being built (else the
                                                           // active one), made there if it has none
    static bool IsPointerOverUI(int finger = 0);           // a raycast target lies under that finger's last position
    static GameObject* RaycastAll(Vector2 screenPoint);    // the topmost raycast target of every canvas, may be null

    void Process();                                        // route this frame's pointer events (called at the input step)
    const PointerEventData* pointer(int finger) const;     // a finger that is down, or null

private:
    void Down(int finger, Vector2 pos);
    void Move(int finger, Vector2 pos);
    void Up(int finger, Vector2 pos);
    void PressAgainWhereTheTargetWent();

    std::map<int, PointerEventData> pointers_;
    EventToken token_ = 0;
};

}  // namespace gw
